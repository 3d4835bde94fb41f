/*
 * Builds the main archive (two intervals, archived values, mode, file size) and the hourly archive
 * (totalisers and values, each capped at 15). Par_ArPola edits a bitfield it does not own,
 * pointing into bity or pola. Values take bit v of the first ROZMIAR bytes, and totalisers take
 * one nibble per group in the bytes after them. Par_ArWyn and Par_ArSum turn an edit mode into an
 * element code and toggle its bit on confirm. czysc_wartosci and czysc_pola drop the bits of
 * values and totalisers no longer in use.
 */
#include "wyjscia/archiwa.h"

#include <string>
#include <vector>

#include "drzewo/param.h"
#include "parametry/opcja.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"
#include "wyjscia/wartosci_aktywne.h"

namespace {
constexpr int TEKST_ARCHIWUM = 24, TEKST_ARCHIWUM_GODZ = 26, TEKST_INTERWAL_1 = 543,
              TEKST_INTERWAL_2 = 545, TEKST_ARCHIWIZOWANE = 547, TEKST_TRYB = 549,
              TEKST_ROZMIAR_PLIKU = 554, TEKST_ARCH_SUMATORY = 561, TEKST_ARCH_WARTOSCI = 563,
              TEKST_ZA_DUZO = 565, TEKST_ARCHIWIZUJ = 567, TEKST_ARCHIWIZUJ_GLOWNE = 560,
              TEKST_ARCHIWIZUJ_GODZINOWE = 566;
constexpr std::uint8_t NAJWIECEJ_GODZINOWYCH = 15;
// Edit modes 252-255: totaliser (mode & 3) of the value on the screen; 255 that value itself.
constexpr std::uint8_t TRYB_SUMATOR_WARTOSCI = 252, TRYB_WARTOSC_EKRANU = 255;
// Index 4 of the interval list is its fifth seconds entry, the 5-second interval.
constexpr std::uint8_t INTERWAL_5S = 4;

const tekst_ref PODPOWIEDZI_ARCH[] = {T(544), T(546), T(548), T(550), T(555), tekst_ref()};
const tekst_ref PODPOWIEDZI_ARCHS[] = {T(562), T(564), tekst_ref()};
const tekst_ref TRYBY[] = {T(551), T(552), T(553), tekst_ref()};
const tekst_ref ROZMIARY[] = {T(556),   "2 MB",   "4 MB", "8 MB", "16 MB", "32 MB",    "64 MB",
                              "128 MB", "256 MB", T(557), T(558), T(559),  tekst_ref()};

// The recording intervals are fixed texts of the language the set is created in.
const tekst_ref* interwaly() {
  struct jednostki_czasu {
    const char *przedrostek, *sekundy, *minuta, *minuty, *godziny, *przerwa;
  };
  static const jednostki_czasu JEZYKI[LICZBA_JEZYKOW] = {
      {"co ", " sek", " min", " min", " h", "PRZERWA"},
      {"", " s", " min", " mins", " h", "PAUSE"},
      {"", " s", " min", " min", " h", "PAUSE"},
      {"", " Sek.", " Min.", " Min.", " h", "PAUSE"},
      {"", " seg", " min", " min", " h", "PAUSA"},
      {"", " seg", " min", " min", " h", "PAUSA"},
  };
  // Built once per language on first use. Each list holds 11 seconds, 11 minutes and 8 hours
  // entries, then the pause text, which makes 31 entries and a terminator.
  static std::vector<std::string> teksty[LICZBA_JEZYKOW];
  static std::vector<tekst_ref> listy[LICZBA_JEZYKOW];
  // An unknown language falls back to index 1.
  const int j = jezyk_tekstow() >= 0 && jezyk_tekstow() < LICZBA_JEZYKOW ? jezyk_tekstow() : 1;
  if (listy[j].empty()) {
    const jednostki_czasu& c = JEZYKI[j];
    auto dodaj = [&](int n, const char* jednostka) {
      teksty[j].push_back(c.przedrostek + std::to_string(n) + jednostka);
    };
    for (int n : {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30}) dodaj(n, c.sekundy);
    for (int n : {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30}) dodaj(n, n == 1 ? c.minuta : c.minuty);
    for (int n : {1, 2, 3, 4, 6, 8, 12, 24}) dodaj(n, c.godziny);
    teksty[j].push_back(c.przerwa);
    // References are taken only after teksty is complete, because growing the vector can move the
    // strings they point into.
    for (const std::string& t : teksty[j]) listy[j].emplace_back(t.c_str());
    listy[j].emplace_back();
  }
  return listy[j].data();
}

// Clears the bits of the values no longer in use.
void czysc_wartosci(std::uint8_t* bity) {
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
    if (!wartosc_aktywna(v)) bity[v / 8] &= std::uint8_t(~(1u << (v % 8)));
}

}  // namespace

void Par_ArPola::domyslna() {
  std::fill(bity_, bity_ + ROZMIAR, 0);
}

int Par_ArPola::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_ArPola::przenies_rekord(Kursor& k, bool zapis) {
  k.przenies(bity_, ROZMIAR, zapis);
}

bool Par_ArPola::przelacz(std::uint8_t i) {
  // Codes past the bitfield are refused.
  if (i >= 8 * ROZMIAR) return false;
  int ustawione = 0;
  for (std::size_t b = 0; b < ROZMIAR; ++b)
    for (int k = 0; k < 8; ++k) ustawione += bity_[b] >> k & 1;
  // Clearing a bit is always allowed; setting one is refused with a device message once the cap is
  // reached. For example, with a cap of 15 and 15 bits set, a 16th is refused.
  if (!ustawiony(i) && ustawione >= najwiecej_) {
    komunikat_urzadzenia(tekst(TEKST_ZA_DUZO), 1);
    return false;
  }
  bity_[i / 8] ^= std::uint8_t(1u << (i % 8));
  return true;
}

bool Par_ArPola::raport(std::string& linia) {
  // Set elements are listed in elementy() order, separated by commas; with none set only the name
  // and arrow remain.
  linia = std::string(nazwa_linii) + " -> ";
  bool pierwszy = true;
  for (std::uint8_t i : elementy()) {
    if (!ustawiony(i)) continue;
    if (!pierwszy) linia += ", ";
    linia += tekst_elementu(i);
    pierwszy = false;
  }
  return true;
}

void Par_ArWyn::edycja() {
  sett_fp3& u = U();
  // In the wizard's list mode only the rows are filled.
  if (u.tryb_edycji == TRYB_LISTA_KREATORA) {
    u.elementy = wiersze_aktywnych();
    return;
  }
  const std::uint8_t v = pozycja_elementu(u.tryb_edycji);
  if (v == BRAK_WARTOSCI) {
    u.flagi_elm = 0;
    return;
  }
  if (u.tryb_edycji == TRYB_WARTOSC_EKRANU)
    u.etykieta = etykieta_wartosci;
  else
    opis_wartosci(v, OPIS_Z_LITERA, BEZ_SUMATORA, u.etykieta);
  if (ustawiony(v)) u.flagi_elm |= 4 | 8;
}

std::uint8_t Par_ArWyn::zatwierdz() {
  const std::uint8_t v = pozycja_elementu(U().tryb_edycji);
  return v != BRAK_WARTOSCI && przelacz(v) ? cd_odswiez_pelne : cd_odswiez;
}

std::uint8_t Par_ArWyn::pozycja_elementu(std::uint8_t m) const {
  if (m == TRYB_WARTOSC_EKRANU) {
    const std::uint8_t v = U().pozycja;
    // The screen value counts only when a label is configured and the value at the screen position
    // is active.
    return etykieta_wartosci && v < LICZBA_WARTOSCI && wartosc_aktywna(v) ? v : BRAK_WARTOSCI;
  }
  return aktywna_na_pozycji(m);
}

bajty Par_ArWyn::elementy() const {
  return wartosci_aktywne();
}

std::string Par_ArWyn::tekst_elementu(std::uint8_t v) const {
  return krotki_tekst(v, BEZ_SUMATORA);
}

void Par_ArSum::edycja() {
  sett_fp3& u = U();
  if (u.tryb_edycji == TRYB_LISTA_KREATORA) {
    u.elementy = wiersze_sumatorow();
    return;
  }
  const std::uint8_t kod = pozycja_elementu(u.tryb_edycji);
  // 255 means no totaliser is selected.
  if (kod == 255) {
    u.flagi_elm = 0;
    return;
  }
  // Wizard modes use one fixed label, while list positions describe the value of group kod / 4
  // with totaliser kod % 4.
  if (u.tryb_edycji >= TRYB_SUMATOR_WARTOSCI)
    u.etykieta = tekst(TEKST_ARCHIWIZUJ);
  else
    opis_wartosci(wartosc_grupy(std::uint8_t(kod / 4)), OPIS_Z_LITERA, std::uint8_t(kod % 4),
                  u.etykieta);
  if (ustawiony(kod)) u.flagi_elm |= 4 | 8;
}

std::uint8_t Par_ArSum::zatwierdz() {
  const std::uint8_t kod = pozycja_elementu(U().tryb_edycji);
  return kod != 255 && przelacz(kod) ? cd_odswiez_pelne : cd_odswiez;
}

std::uint8_t Par_ArSum::pozycja_elementu(std::uint8_t m) const {
  // The wizard's modes name a totaliser (the mode's low bits) of the value on the screen.
  if (m >= TRYB_SUMATOR_WARTOSCI) {
    const std::uint8_t g = grupa_wartosci(U().pozycja);
    // Mode 254 on group 3 gives 4 * 3 + (254 & 3) = 14.
    return g < LICZBA_GRUP_SUMATOROW ? std::uint8_t(4 * g + (m & 3)) : std::uint8_t(255);
  }
  return sumator_na_pozycji(m);
}

bajty Par_ArSum::elementy() const {
  bajty kody;
  // One code per list pair, in list order.
  for (std::uint8_t m = 0; m < U().listy.liczba_par(); ++m) kody.push_back(sumator_na_pozycji(m));
  return kody;
}

std::string Par_ArSum::tekst_elementu(std::uint8_t kod) const {
  return krotki_tekst(wartosc_grupy(std::uint8_t(kod / 4)), std::uint8_t(kod % 4));
}

void czysc_pola(pola_raportu& pola) {
  czysc_wartosci(pola.data());
  for (std::uint8_t g = 0; g < LICZBA_GRUP_SUMATOROW; ++g) {
    // Even groups use the low nibble and odd groups the high one, two groups per byte. For g = 3
    // the byte is ROZMIAR + 1, the other nibble (0x0F) is kept, and only the mask's totalisers
    // survive in the high nibble.
    const int przesuniecie = g % 2 ? 4 : 0;
    const auto zachowane = std::uint8_t((maska_sumatorow(wartosc_grupy(g)) & 0x0F) << przesuniecie);
    const auto inne = std::uint8_t(0xF0 >> przesuniecie);
    pola[Par_ArPola::ROZMIAR + g / 2] &= std::uint8_t(inne | zachowane);
  }
}

Par_Arch::Par_Arch() : Par_Gr(tekst(TEKST_ARCHIWUM), LICZBA_POZYCJI, PODPOWIEDZI_ARCH) {
  wstaw(INTERWAL_1, new Par_Opcja(tekst(TEKST_INTERWAL_1), interwaly()));
  wstaw(INTERWAL_2, new Par_Opcja(tekst(TEKST_INTERWAL_2), interwaly()));
  // Main archive values have no cap, while the hourly ones are capped at NAJWIECEJ_GODZINOWYCH.
  auto* wartosci = new Par_ArWyn(tekst(TEKST_ARCHIWIZOWANE), bity.data(), Par_ArPola::BEZ_LIMITU);
  wartosci->etykieta_wartosci = tekst(TEKST_ARCHIWIZUJ_GLOWNE);
  wstaw(WARTOSCI, wartosci);
  wstaw(TRYB, new Par_Opcja(tekst(TEKST_TRYB), TRYBY));
  wstaw(ROZMIAR_PLIKU, new Par_Opcja(tekst(TEKST_ROZMIAR_PLIKU), ROZMIARY));
}

void Par_Arch::domyslna() {
  Par_Gr::domyslna();
  for (std::uint8_t i : {INTERWAL_1, INTERWAL_2})
    static_cast<Par_Opcja*>(dziecko(i))->wybrana = INTERWAL_5S;
}

void Par_Arch::czysc() {
  czysc_wartosci(bity.data());
}

Par_ArchS::Par_ArchS() : Par_Gr(tekst(TEKST_ARCHIWUM_GODZ), LICZBA_POZYCJI, PODPOWIEDZI_ARCHS) {
  // The totaliser nibbles start right after the ROZMIAR bytes of value bits in the same pola.
  wstaw(SUMATORY, new Par_ArSum(tekst(TEKST_ARCH_SUMATORY), pola.data() + Par_ArPola::ROZMIAR,
                                NAJWIECEJ_GODZINOWYCH));
  auto* wartosci = new Par_ArWyn(tekst(TEKST_ARCH_WARTOSCI), pola.data(), NAJWIECEJ_GODZINOWYCH);
  wartosci->etykieta_wartosci = tekst(TEKST_ARCHIWIZUJ_GODZINOWE);
  wstaw(WARTOSCI, wartosci);
}

std::uint8_t Par_ArchS::obsluz() {
  // Clearing before each handling keeps unused entries out of the report and the count.
  czysc();
  return Par_Gr::obsluz();
}

void czysc_archiwa() {
  if (!biezace_ustawienia || !U().korzen) return;
  // A root child that is not the expected archive type is skipped.
  if (auto* a = dynamic_cast<Par_Arch*>(U().korzen->dziecko(Param::ARCHIWUM))) a->czysc();
  if (auto* a = dynamic_cast<Par_ArchS*>(U().korzen->dziecko(Param::ARCHIWUM_GODZ))) a->czysc();
}
