#include "drzewo/param.h"

#include "drzewo/hierarchia.h"
#include "drzewo/instancje.h"
#include "ekrany/menu_ekranow.h"
#include "formuly/par_form.h"
#include "parametry/korzen_pojedyncze.h"
#include "parametry/opis.h"
#include "progi/okres.h"
#include "progi/prog.h"
#include "progi/progi.h"
#include "progi/sumator.h"
#include "przekazniki/przekazniki.h"
#include "sett_fp3.h"
#include "uklady/uklad.h"
#include "wartosci/menu_dodatkowych.h"
#include "wejscia/menu_wejsc.h"
#include "wyjscia/archiwa.h"
#include "wyjscia/ethernet.h"
#include "wyjscia/gsm.h"
#include "wyjscia/port_rs.h"
#include "wyjscia/wyjscia_pradowe.h"

namespace {
// One hint per root item; the assignment lines and the unit-system line have none.
const tekst_ref podpowiedzi_korzenia[] = {
    T(3),  T(3),  T(5),  "",    T(11), T(13), T(15), T(15), T(17), T(17), T(19), T(19),      "",
    T(21), T(23), T(25), T(27), T(30), T(32), T(34), T(36), T(39), T(41), "",    tekst_ref()};
static_assert(std::size(podpowiedzi_korzenia) == Param::LICZBA_POZYCJI + 1);

// Values whose signal became a state, or stopped being one: thresholds apply only to the other
// signals, and only a state reads as a logical in a formula.
void po_zmianie_stanow(std::uint64_t zmienione) {
  if (!zmienione) return;
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
    if (zmienione >> v & 1) domyslne_progi(v);
  przelicz_formuly(U());
}
}  // namespace

Param::Param() : Par_Gr(tekst(0), LICZBA_POZYCJI, podpowiedzi_korzenia) {
  // Formulas take their places in the formula area in the order they are created, which is the
  // device's menu order: the relays' come before the values'.
  wstaw(WYJSCIA_PK, new Par_MPk());
  wstaw(HIERARCHIA_EKRANOW, new Par_HPlan(wstaw(EKRANY, new Par_MPlan())));
  wstaw(WARTOSCI_DOD, new Par_MKanD());
  wstaw(UKLADY_GLOWNE, new Par_MUkl(true));
  wstaw(UKLADY_POM, new Par_MUkl(false));
  wstaw(PRZYPISANIE, new Par_Przyp());
  wstaw(WEJSCIA, new Par_MWej());
  wstaw(HIERARCHIA_PROGOW, new Par_Hier(wstaw(PROGI, new Par_MMProg()), 6, 0));
  wstaw(HIERARCHIA_SUMATOROW, new Par_Hier(wstaw(SUMATORY, new Par_MMSum()), 6, 0));
  wstaw(PRZYPISANIE_SUM, new Par_PrzSum());
  wstaw(POCZATEK_MIESIACA, new Par_RSum());
  wstaw(WYJSCIA_PRADOWE, new Par_MWyj());
  wstaw(ARCHIWUM, new Par_Arch());
  wstaw(ARCHIWUM_GODZ, new Par_ArchS());
  wstaw(RS485, new Par_RS());
  wstaw(ETHERNET, new Par_Eth());
  wstaw(SMS, new Par_GSM());
  wstaw(OPIS, new Par_Opis("."));
  wstaw(CISNIENIE_NORM, new Par_CisnNorm());
  wstaw(CZAS_LETNI, new Par_CzasLetni());
  wstaw(JEDNOSTKI, new Par_UnitSet());
}

bool Param::widoczna(std::uint8_t i) {
  switch (i) {
    case JEDNOSTKI:
      return false;
    case UKLADY_POM:
      return U().czy_model(1);
    case SMS:
      // Only when the second RS-485 port drives the text-message modem.
      return port_sms();
    default:
      return true;
  }
}

std::uint8_t Param::obsluz() {
  const std::uint8_t polecenie = U().polecenie;
  const bool zmiana = polecenie == 3 || polecenie == 4;
  const std::uint64_t stany = zmiana ? wartosci_stanu() : 0;
  const std::uint8_t wynik = Par_Gr::obsluz();
  if (wynik != 0 && zmiana) {
    po_zmianie_stanow(stany ^ wartosci_stanu());
    odswiez_wejscia();
    czysc_archiwa();
    synchronizuj();
  }
  return wynik;
}

void Param::synchronizuj() {
  sett_fp3& u = U();
  Kursor k(u.obraz_ustawien.data(), u.obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU, poczatek_bloku);
  przenies(k, PRZ_ZAPIS | PRZ_ZMIENIONE | 2);
  for (Par_OpKan* g : u.instancje) g->zapisana_w_obrazie();
  zapisz_formuly(u);
}
