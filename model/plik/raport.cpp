// The plain-text report saved beside every settings file.
#include "drzewo/instancje.h"
#include "drzewo/par.h"
#include "drzewo/param.h"
#include "drzewo/stan_drzewa.h"
#include "sett_fp3.h"
#include "teksty/znaki.h"

namespace {
constexpr int TEKST_NAGLOWEK_RAPORTU = 731;
// Room for the report of a configured set (about 20k characters) at once, and for a line.
constexpr std::size_t ROZMIAR_RAPORTU = 32 * 1024, ROZMIAR_LINII = 256;
}  // namespace

std::string sett_fp3::raport() {
  biezace_ustawienia = this;
  // The state of each current instance may have changed since it was read.
  for (Par_OpKan* g : instancje) g->rekord_jak_stan = false;
  std::string tekst_raportu;
  tekst_raportu.reserve(ROZMIAR_RAPORTU);
  tekst_raportu = tekst(TEKST_NAGLOWEK_RAPORTU);
  tekst_raportu += nazwa_wersji();
  tekst_raportu += "\r\n\r\n";

  std::string linia;
  linia.reserve(ROZMIAR_LINII);
  drzewo.raport_cel = &tekst_raportu;
  // Should the count ever wrap round to 0, that one report only gathers everything afresh.
  static std::uint32_t licznik_raportow = 0;
  drzewo.numer_raportu = ++licznik_raportow;
  drzewo.raport_wciecie = 0;
  korzen->raport(linia);
  tekst_raportu += "\r\n";
  if (drzewo_adm) {
    linia.clear();
    drzewo_adm->raport(linia);
    tekst_raportu += "\r\n";
  }
  drzewo.raport_cel = nullptr;
  drzewo.numer_raportu = 0;
  return tekst_windows(tekst_raportu, TK_RAPORT);
}
