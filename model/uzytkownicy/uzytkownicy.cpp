/*
 * Administers the device's users and command protection. Par_MAdm groups the commands (Par_Czynn),
 * the users grid (Par_Uzyt) and two options. Its block in U().blok_adm is laid out by powiaz and
 * written back after a successful execute. Par_Czynn holds one yes/no item per command; "Main
 * settings" copies its value to the commands after it, and protecting any of those protects it.
 * The grid shows users as rows in name order and rights bits as columns. Its add row and per-user
 * context open popup6X, which also sets the administrator and port passwords; odmowa validates
 * input before zatwierdz stores anything.
 */
#include "uzytkownicy/uzytkownicy.h"

#include <algorithm>
#include <cstring>

#include "drzewo/stan_drzewa.h"
#include "lcd/lcd.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "teksty/liczby.h"
#include "teksty/napisy.h"
#include "wyjscia/ethernet.h"

namespace {

constexpr int TEKST_DANE_ADMINISTRACYJNE = 2, TEKST_KOMENDY = 661, TEKST_UZYTKOWNICY = 663,
              TEKST_WYLOGUJ = 665, TEKST_DLUGOSC_HASLA = 669, TEKST_DODAJ_UZYTKOWNIKA = 701,
              TEKST_DODAJ = 702, TEKST_NAZWA_I_HASLO = 703, TEKST_PODAJ_HASLO = 704,
              TEKST_POWTORZ_HASLO = 705, TEKST_PUSTE_HASLO_ZOSTAJE = 706,
              TEKST_HASLO_ZMIENIONE = 707, TEKST_ZLE_POWTORZONE = 708, TEKST_ZA_PROSTE = 709,
              TEKST_BRAK_HASLA = 710, TEKST_TYLKO_CYFRY = 711, TEKST_DLUGOSC = 712,
              TEKST_DLUGOSC_ADMINISTRATORA = 713, TEKST_25_UZYTKOWNIKOW = 714, TEKST_NAZWA = 715,
              TEKST_PODAJ_NAZWE = 716, TEKST_NAZWA_ZAJETA = 717, TEKST_NAZWA_ZA_DLUGA = 718,
              TEKST_CZY_USUNAC = 719, TEKST_USUNIETY = 720;
// Only the Polish table has it: names that differ only in Polish letters.
constexpr char NAZWA_ZA_PODOBNA[] =
    "Podana nazwa nie r`o`zni si`e wystarczaj`aco od nazwy zaj`etej przez innego u`zytkownika.";

// Option 1 is "yes", which TAK stands for.
const tekst_ref nie_tak[] = {T(TEKST_NIE), T(TEKST_TAK), {}};
const tekst_ref opcje_wylogowania[] = {T(TEKST_3_MIN), T(TEKST_5_MIN), T(667), T(668),
                                       T(TEKST_1_MIN), T(TEKST_2_MIN), {}};
const tekst_ref opcje_dlugosci[] = {T(670), T(671), T(672), {}};
const tekst_ref podpowiedzi_adm[] = {T(662), T(664), T(666), "", {}};

// One command name id per command, indexed by command number.
constexpr int nazwy_komend[LICZBA_KOMEND] = {674, 676, 678, 680, 681, 683, 685, 687, 689};
const tekst_ref podpowiedzi_komend[] = {T(675), T(677), T(679), "",     T(682),
                                        T(684), T(686), T(688), T(690), {}};
// The report's legend; "Main settings" is told as what it grants.
constexpr int opisy_komend[LICZBA_KOMEND] = {691, 692, 693, 694, 695, 700, 697, 698, 699};

// The option number of "yes" in nie_tak.
constexpr std::uint8_t TAK = 1;

// A protected command that only says whether it is protected.
class Komenda : public Par_Opcja {
 public:
  // A yes/no option that keeps its group so subclasses can set their siblings.
  Komenda(std::uint8_t k, Par_Czynn* grupa)
      : Par_Opcja(tekst(nazwy_komend[k]), nie_tak), grupa_(grupa) {}

 protected:
  Par_Czynn* grupa_;
};

// "Main settings" carries the threshold, screen and archiving settings along.
class Par_Czynn1 final : public Komenda {
 public:
  using Komenda::Komenda;
  // Copies its new value to every command after "Main settings": turning it on protects all of
  // them, and turning it off unprotects all of them.
  void po_zmianie(std::uint8_t /*stara*/) override {
    for (std::uint8_t k = KOMENDA_USTAWIENIA_GLOWNE + 1; k < LICZBA_KOMEND; ++k)
      grupa_->ustaw(k, wybrana);
  }
};

// Protecting a part of the settings protects the main settings too.
class Par_Czynn2 final : public Komenda {
 public:
  using Komenda::Komenda;
  // Only turning protection on propagates; turning a later command off leaves "Main settings" as
  // it is.
  void po_zmianie(std::uint8_t /*stara*/) override {
    if (wybrana == TAK) grupa_->ustaw(KOMENDA_USTAWIENIA_GLOWNE, TAK);
  }
};

// Slots from 0 up to LICZBA_UZYTKOWNIKOW - 1; any other index gives null.
uzytkownik* uzytkownik_slotu(std::size_t n) {
  return n < LICZBA_UZYTKOWNIKOW ? &U().uzytkownicy[n] : nullptr;
}

// The user slot shown in row `wiersz` (1-based, in name order); none past the list.
uzytkownik* uzytkownik_wiersza(std::uint8_t wiersz, std::size_t& slot) {
  // The list holds 1-based slot numbers, and 0 marks an empty entry. Row 1 holding number 4, for
  // example, gives slot 3.
  const listy_silnika& l = U().listy;
  if (wiersz == 0 || wiersz > l.liczba_uzytkownikow()) return nullptr;
  const std::uint8_t numer = l.uzytkownicy[wiersz - 1];
  if (numer == 0) return nullptr;
  slot = numer - 1u;
  return uzytkownik_slotu(slot);
}

// A byte with bit 7 counts as a letter only when its low bits are one of the listed letters; 0x80
// by itself and 0x80|'b' do not count.
bool litera(unsigned char c) {
  if (c & 0x80) {
    // A national letter is marked by bit 7 on the plain letter it is based on.
    return c != 0x80 && std::strchr("acelnosxzACELNOSXZ", c & 0x7F) != nullptr;
  }
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Bit 7 is ignored, so a national lowercase letter counts as lowercase.
bool mala(unsigned char c) {
  c &= 0x7F;
  return c >= 'a' && c <= 'z';
}

// Measures in font 0 and then restores the caller's font, so the screen state is unchanged
// afterwards.
int szerokosc_nazwy(const std::string& nazwa) {
  const int poprzednia = lcd_numer_czcionki();
  lcd_czcionka(0);
  const int w = lcd_szerokosc(nazwa);
  lcd_czcionka(poprzednia);
  return w;
}

}  // namespace

// Drops every non-letter, raises the first letter and lowers the rest; "jan kowalski" becomes
// "Jankowalski". Shifting by 32 keeps bit 7, so national letters change case too. Text with no
// letters gives an empty name.
std::string normalizuj_nazwe(std::string_view tekst) {
  std::string wynik;
  for (const char z : tekst) {
    const auto c = static_cast<unsigned char>(z);
    if (!litera(c)) continue;
    const bool pierwsza = wynik.empty();
    if (pierwsza && mala(c))
      wynik += char(c - 32);
    else if (!pierwsza && !mala(c))
      wynik += char(c + 32);
    else
      wynik += char(c);
  }
  return wynik;
}

// The stored name need not be terminated; strnlen stops at the array's size. A slot out of range
// gives an empty name.
std::string nazwa_uzytkownika(std::size_t n) {
  const uzytkownik* u = uzytkownik_slotu(n);
  return u ? std::string(u->nazwa, strnlen(u->nazwa, sizeof u->nazwa)) : std::string();
}

// ---- The administration tree.

Par_MAdm::Par_MAdm()
    : Par_Gr(tekst(TEKST_DANE_ADMINISTRACYJNE), LICZBA_POZYCJI, podpowiedzi_adm),
      komendy(wstaw(KOMENDY, new Par_Czynn())) {
  // komendy is set from what wstaw returns for the commands, before the grid that reads it is
  // made.
  wstaw(UZYTKOWNICY, new Par_Uzyt(komendy));
  wstaw(WYLOGOWANIE, new Par_Opcja(tekst(TEKST_WYLOGUJ), opcje_wylogowania));
  wstaw(DLUGOSC_HASLA, new Par_Opcja(tekst(TEKST_DLUGOSC_HASLA), opcje_dlugosci));
}

// After an execute command that answered non-zero, the whole administrative block is written back
// into U().blok_adm.
std::uint8_t Par_MAdm::obsluz() {
  sett_fp3& u = U();
  const std::uint8_t polecenie = u.polecenie;
  const std::uint8_t wynik = Par_Gr::obsluz();
  if (wynik != 0 && polecenie == POLECENIE_WYKONAJ) {
    Kursor k(u.blok_adm.data(), u.blok_adm.size());
    przenies(k, PRZ_ZAPIS | 2);
  }
  return wynik;
}

// The block holds the commands first and the two settings after them, unlike the usual order
// of a group (its own values before its sub-groups).
void Par_MAdm::powiaz(Kursor& k, std::uint8_t flagi) {
  // Records where the block starts, so przenies can later return to it.
  poczatek_bloku = k.pozycja();
  komendy->powiaz(k, flagi);
  for (std::uint8_t i = UZYTKOWNICY; i < LICZBA_POZYCJI; ++i)
    if (Par* d = dziecko(i)) d->przenies(k, flagi);
}

// Always restarts at poczatek_bloku on a copy, so the caller's cursor does not move; powiaz must
// have run first to set that position.
int Par_MAdm::przenies(Kursor& k, std::uint8_t flagi) {
  Kursor lokalny = k;
  lokalny.ustaw(poczatek_bloku);
  powiaz(lokalny, flagi);
  return 0;
}

// Commands before "Main settings" are plain, the command itself is Par_Czynn1, and every later one
// is Par_Czynn2.
Par_Czynn::Par_Czynn() : Par_Gr(tekst(TEKST_KOMENDY), LICZBA_KOMEND, podpowiedzi_komend) {
  for (std::uint8_t k = 0; k < LICZBA_KOMEND; ++k) {
    if (k < KOMENDA_USTAWIENIA_GLOWNE)
      wstaw(k, new Komenda(k, this));
    else if (k == KOMENDA_USTAWIENIA_GLOWNE)
      wstaw(k, new Par_Czynn1(k, this));
    else
      wstaw(k, new Par_Czynn2(k, this));
  }
}

bool Par_Czynn::chroniona(std::uint8_t k) const {
  return opcja_dziecka(this, k) == TAK;
}

// Writes wybrana directly, so no po_zmianie runs and one rule cannot set off the other. A missing
// or non-option child is skipped.
void Par_Czynn::ustaw(std::uint8_t k, std::uint8_t wartosc) {
  if (auto* o = dynamic_cast<Par_Opcja*>(dziecko(k))) o->wybrana = wartosc;
}

// ---- The users grid.

Par_Uzyt::Par_Uzyt(const Par_Czynn* komendy)
    : Par_Poj(tekst(TEKST_UZYTKOWNICY)), komendy_(komendy) {}

// Column c stands for command c-1. A cell is active only for an existing user and a protected
// command. Columns after "Main settings" are inactive while the user holds the main right, which
// already carries them.
bool Par_Uzyt::komorka_aktywna(std::size_t n, std::uint8_t c) const {
  const uzytkownik* u = uzytkownik_slotu(n);
  if (!u || c < 1 || c > LICZBA_KOMEND || !komendy_->chroniona(std::uint8_t(c - 1))) return false;
  return c <= KOMENDA_USTAWIENIA_GLOWNE + 1 || !(u->prawa & (1u << KOMENDA_USTAWIENIA_GLOWNE));
}

// tryb_edycji 255 is the add row and wiersz_adm 0 is the header, which gives the user count.
// Column 0 shows the name; columns 1 to LICZBA_KOMEND show digits '1'..'9', ticked when the
// right's bit is set.
void Par_Uzyt::edycja() {
  sett_fp3& u = U();
  const std::uint8_t kolumna = u.tryb_edycji;
  if (kolumna == 255) {
    u.etykieta = tekst(TEKST_DODAJ_UZYTKOWNIKA);
    return;
  }
  if (u.wiersz_adm == 0) {
    u.elementy.push_back(std::uint8_t(u.listy.liczba_uzytkownikow()));
    return;
  }
  std::size_t slot = 0;
  const uzytkownik* uz = uzytkownik_wiersza(u.wiersz_adm, slot);
  if (!uz || kolumna > LICZBA_KOMEND) {
    // No such user or column: nothing to show.
    u.flagi_elm = 0;
    return;
  }
  if (kolumna == 0) {
    u.etykieta = nazwa_uzytkownika(slot);
    return;
  }
  u.etykieta = std::string(1, char('0' + kolumna));
  if (uz->prawa & (1u << (kolumna - 1))) u.flagi_elm |= FLAGA_ZAZNACZONY;
  if (!komorka_aktywna(slot, kolumna)) u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);
}

std::uint8_t Par_Uzyt::zatwierdz() {
  sett_fp3& u = U();
  const std::uint8_t kolumna = u.tryb_edycji;
  // Takes the first slot whose name is empty; when none is free, the limit notice is shown and
  // nothing opens.
  if (kolumna == 255) {
    const auto wolny = std::find_if(u.uzytkownicy.begin(), u.uzytkownicy.end(),
                                    [](const uzytkownik& x) { return x.nazwa[0] == 0; });
    if (wolny == u.uzytkownicy.end()) {
      komunikat_urzadzenia(tekst(TEKST_25_UZYTKOWNIKOW), KOMUNIKAT_OK);
      return 0;
    }
    new popup6X(OKNO_NOWY_UZYTKOWNIK, std::size_t(wolny - u.uzytkownicy.begin()));
    return 0;
  }
  std::size_t slot = 0;
  uzytkownik* uz = uzytkownik_wiersza(u.wiersz_adm, slot);
  if (!uz) return 0;
  if (kolumna == 0) {
    new cont_user(slot);
    return 0;
  }
  // A cell shown disabled is not acted on: under "Main settings" the rights it carries, and
  // rights to unprotected commands, stay as they are.
  if (!komorka_aktywna(slot, kolumna)) return 0;
  // The "Main settings" column switches the whole PRAWA_USTAWIEN mask on or off, deciding by the
  // main bit alone. Any other column flips its single bit.
  if (kolumna == KOMENDA_USTAWIENIA_GLOWNE + 1) {
    if (uz->prawa & (1u << KOMENDA_USTAWIENIA_GLOWNE))
      uz->prawa &= ~PRAWA_USTAWIEN;
    else
      uz->prawa |= PRAWA_USTAWIEN;
    return cd_odswiez_ramke;
  }
  uz->prawa ^= 1u << (kolumna - 1);
  return cd_odswiez_pelne;
}

// Writes straight into the report target and answers false with an empty line, so the caller adds
// nothing of its own.
bool Par_Uzyt::raport(std::string& linia) {
  sett_fp3& u = U();
  std::string& cel = *drzewo.raport_cel;
  const std::string wciecie = "\r\n" + std::string(drzewo.raport_wciecie + 4u, ' ');

  // The protected commands are numbered in the order they are listed.
  std::uint8_t numery[LICZBA_KOMEND] = {};
  // Only protected commands get numbers, 1 upward; with commands 0, 2 and 5 protected they are
  // numbered 1, 2 and 3.
  std::uint8_t ile = 0;
  for (std::uint8_t k = 0; k < LICZBA_KOMEND; ++k)
    if (komendy_->chroniona(k)) numery[k] = ++ile;

  cel += nazwa_linii;
  const listy_silnika& l = u.listy;
  for (std::size_t w = 0; w < l.liczba_uzytkownikow(); ++w) {
    // An empty list entry (0) wraps to a huge slot, which uzytkownik_slotu rejects, so it is
    // skipped.
    const std::size_t slot = l.uzytkownicy[w] - 1u;
    const uzytkownik* uz = uzytkownik_slotu(slot);
    if (!uz) continue;
    cel += wciecie + nazwa_uzytkownika(slot) + " -> ";
    bool pierwszy = true;
    for (std::uint8_t k = 0; k < LICZBA_KOMEND; ++k) {
      if (!numery[k] || !(uz->prawa & (1u << k))) continue;
      if (!pierwszy) cel += ", ";
      pierwszy = false;
      cel += std::to_string(numery[k]);
      // The commands after it are granted with it.
      if (k == KOMENDA_USTAWIENIA_GLOWNE) break;
    }
  }
  // The legend lists each numbered command once, with line breaks in its text turned into spaces.
  for (std::uint8_t k = 0; k < LICZBA_KOMEND; ++k) {
    if (!numery[k]) continue;
    std::string opis = tekst(opisy_komend[k]);
    std::replace(opis.begin(), opis.end(), '\n', ' ');
    cel += wciecie + std::to_string(numery[k]) + " = " + opis;
  }
  linia.clear();
  return false;
}

// Any dialog opened from the grid closes it and refreshes, whatever its outcome.
std::uint8_t Par_Uzyt::wynik_popup(popup* /*p*/) {
  return cd_zamknij_odswiez;
}

// ---- The context of a user.

cont_user::cont_user(std::size_t slot) : context(tekst(TEKST_USUN)), slot_(slot) {
  U().lista.push_back(tekst(TEKST_NAZWA_I_HASLO));
}

// A slot whose name is already empty does nothing. n 0 deletes after a yes/no confirmation, and n
// 1 opens the edit dialog.
std::uint8_t cont_user::wykonaj(std::uint8_t n) {
  uzytkownik* uz = uzytkownik_slotu(slot_);
  if (!uz || uz->nazwa[0] == 0) return 0;
  if (n == 0) {
    if (!komunikat_urzadzenia(tekst(TEKST_CZY_USUNAC), KOMUNIKAT_TAK_NIE)) return 0;
    // The slot is free again; its code and rights are replaced when it is taken.
    std::memset(uz->nazwa, 0, sizeof uz->nazwa);
    komunikat_urzadzenia(tekst(TEKST_USUNIETY), KOMUNIKAT_OK);
    return cd_odswiez_ramke;
  }
  if (n == 1) new popup6X(OKNO_EDYCJA_UZYTKOWNIKA, slot_);
  return 0;
}

// ---- The user and password dialog.

popup6X::popup6X(std::uint8_t rodzaj, std::size_t slot) : rodzaj_(rodzaj), slot_(slot) {
  // Editing starts from the stored name; both password fields start empty.
  if (rodzaj_ == OKNO_EDYCJA_UZYTKOWNIKA) nazwa_ = nazwa_uzytkownika(slot_);
}

// Rows 3 to 7: the name only for the two user kinds, password and repeat for every kind from
// OKNO_NOWY_UZYTKOWNIK through OKNO_HASLO_PORTU in numeric order, the hint only when editing, and
// row 7 to confirm.
bool popup6X::wiersz_istnieje(std::uint8_t w) const {
  switch (w) {
    case 3:
      return rodzaj_ == OKNO_NOWY_UZYTKOWNIK || rodzaj_ == OKNO_EDYCJA_UZYTKOWNIKA;
    case 4:
    case 5:
    case 7:
      return rodzaj_ >= OKNO_NOWY_UZYTKOWNIK && rodzaj_ <= OKNO_HASLO_PORTU;
    case 6:
      return rodzaj_ == OKNO_EDYCJA_UZYTKOWNIKA;
    default:
      return false;
  }
}

void popup6X::opis_wiersza(std::uint32_t wiersz) {
  sett_fp3& u = U();
  const auto w = std::uint8_t(wiersz);
  if (!wiersz_istnieje(w)) {
    u.flagi_elm = 0;
    return;
  }
  // When editing, the asterisk marks the password rows, which may stay empty to keep the old code.
  const char* gwiazdka = rodzaj_ == OKNO_EDYCJA_UZYTKOWNIKA ? "*" : "";
  switch (w) {
    case 3:
      u.etykieta = tekst(TEKST_NAZWA);
      u.wartosc_tekst = nazwa_;
      break;
    case 4:
      u.etykieta = std::string(tekst(TEKST_PODAJ_HASLO)) + gwiazdka;
      u.wartosc_tekst = haslo_;
      break;
    case 5:
      u.etykieta = std::string(tekst(TEKST_POWTORZ_HASLO)) + gwiazdka;
      u.wartosc_tekst = powtorzone_;
      break;
    case 6:
      u.etykieta = tekst(TEKST_PUSTE_HASLO_ZOSTAJE);
      break;
    default:
      u.etykieta = rodzaj_ == OKNO_NOWY_UZYTKOWNIK ? tekst(TEKST_DODAJ) : "OK";
      break;
  }
}

std::uint8_t popup6X::akcja(std::uint32_t wiersz) {
  const auto w = std::uint8_t(wiersz);
  if (!wiersz_istnieje(w)) return 0;
  if (w == 7) return zatwierdz();
  // The entry rows take typed text only; a click on one types nothing.
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return 0;
  switch (w) {
    case 3:
      // The name is normalized as it is typed, so the checks and the stored name see the same
      // form.
      nazwa_ = normalizuj_nazwe(wpisany);
      return cd_odswiez_pelne;
    case 4:
      haslo_ = wpisany;
      return cd_odswiez_pelne;
    case 5:
      powtorzone_ = wpisany;
      return cd_odswiez_pelne;
    default:
      return 0;
  }
}

// Answers the first reason for refusal, or an empty string when the input may be stored.
std::string popup6X::odmowa() const {
  const sett_fp3& u = U();
  // Name checks apply only to the user kinds. The slot being edited is skipped, so a user may keep
  // their own name. The Polish-only check treats names that match once bit 7 is stripped as too
  // close.
  if (rodzaj_ == OKNO_NOWY_UZYTKOWNIK || rodzaj_ == OKNO_EDYCJA_UZYTKOWNIKA) {
    if (nazwa_.empty()) return tekst(TEKST_PODAJ_NAZWE);
    if (nazwa_.size() > NAJDLUZSZA_NAZWA) return tekst(TEKST_NAZWA_ZA_DLUGA);
    if (szerokosc_nazwy(nazwa_) > NAJSZERSZA_NAZWA) return tekst(TEKST_NAZWA_ZA_SZEROKA);
    const std::string bez_znakow = usun_bit7(nazwa_);
    const bool polski = jezyk_tekstow() == JEZYK_POLSKI;
    for (std::size_t n = 0; n < u.uzytkownicy.size(); ++n) {
      if (n == slot_ || u.uzytkownicy[n].nazwa[0] == 0) continue;
      const std::string inna = nazwa_uzytkownika(n);
      if (inna == nazwa_) return tekst(TEKST_NAZWA_ZAJETA);
      if (polski && usun_bit7(inna) == bez_znakow) return NAZWA_ZA_PODOBNA;
    }
  }
  // Administrator codes need 5 to 7 digits and the others 3 to 7. Every digit must be 1 to 9, so
  // "1203" is refused. A code of one repeated digit such as "1111" is too simple, and the repeat
  // must match.
  if (!haslo_.empty()) {
    if (rodzaj_ == OKNO_HASLO_ADMINISTRATORA) {
      if (haslo_.size() < 5 || haslo_.size() > 7) return tekst(TEKST_DLUGOSC_ADMINISTRATORA);
    } else if (haslo_.size() < 3 || haslo_.size() > 7) {
      return tekst(TEKST_DLUGOSC);
    }
    if (!std::all_of(haslo_.begin(), haslo_.end(), [](char c) { return c >= '1' && c <= '9'; }))
      return tekst(TEKST_TYLKO_CYFRY);
    if (haslo_.find_first_not_of(haslo_[0]) == std::string::npos) return tekst(TEKST_ZA_PROSTE);
    if (haslo_ != powtorzone_) return tekst(TEKST_ZLE_POWTORZONE);
  } else if (rodzaj_ != OKNO_EDYCJA_UZYTKOWNIKA) {
    return tekst(TEKST_BRAK_HASLA);
  }
  return {};
}

std::uint8_t popup6X::zatwierdz() {
  sett_fp3& u = U();
  const std::string blad = odmowa();
  if (!blad.empty()) {
    komunikat_urzadzenia(blad, KOMUNIKAT_OK);
    return 0;
  }
  const bool nowe_haslo = !haslo_.empty();
  // For the administrator and port kinds, odmowa has already refused an empty password, so kod
  // comes from 3 to 7 digits there.
  const std::uint32_t kod = parsuj_calkowita(haslo_);
  if (rodzaj_ == OKNO_HASLO_ADMINISTRATORA) {
    u.kod_administratora = kod;
  } else if (rodzaj_ == OKNO_HASLO_PORTU) {
    ustaw_haslo_portu(kod);
  } else if (uzytkownik* uz = uzytkownik_slotu(slot_)) {
    // The name is cleared before copying, so a shorter new name leaves no tail of the old one. A
    // new user starts with no rights, while an edited user keeps theirs.
    std::memset(uz->nazwa, 0, sizeof uz->nazwa);
    std::memcpy(uz->nazwa, nazwa_.data(), std::min(nazwa_.size(), NAJDLUZSZA_NAZWA));
    if (nowe_haslo) uz->kod = kod;
    if (rodzaj_ == OKNO_NOWY_UZYTKOWNIK) uz->prawa = 0;
  }
  // The change notice appears only when a password was typed and the dialog was not adding a new
  // user.
  if (rodzaj_ != OKNO_NOWY_UZYTKOWNIK && nowe_haslo)
    komunikat_urzadzenia(tekst(TEKST_HASLO_ZMIENIONE), KOMUNIKAT_OK);
  return cd_zamknij;
}
