// Users, their rights and the passwords, worked through the users and rights screen and the
// user and password dialogs as the program does.
#include "uzytkownicy/uzytkownicy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "komunikaty_rejestr.h"
#include "plik/plik_ustawien.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"

namespace {

// DODAJ opens the new-user dialog, HASLO_ADMINA opens the administrator-password dialog, and
// WYLOGOWANIE is the log-out time row, whose option 3 reads "30 secs".
constexpr std::uint32_t DODAJ = A(56, 0, 0, 8), HASLO_ADMINA = A(56, 0, 0, 6),
                        WYLOGOWANIE = A(56, 0, 0, 4);
// Dialog rows; the section byte is the dialog's kind.
constexpr std::uint32_t NAZWA = A(60, 0, 0, 3), HASLO = A(60, 0, 0, 4), POWTORZ = A(60, 0, 0, 5),
                        UWAGA = A(60, 0, 0, 6), OK = A(60, 0, 0, 7);

// Command k's line (0-8) and a user's cell: row in name order, column 0 the name.
constexpr std::uint32_t komenda_adm(std::uint8_t k) {
  // Commands are counted from 0, but their lines start at position 1: k = 0-8 gives 1-9.
  return A(56, 0, std::uint8_t(k + 1), 3);
}
constexpr std::uint32_t komorka(std::uint8_t wiersz, std::uint8_t kolumna) {
  // Row 0 stands for the whole grid, and users start at row 1. Column c (1-9) holds the right to
  // command c - 1, which is bit c - 1 of prawa. For example, column 8 sets 0x80.
  return A(56, wiersz, kolumna, 7);
}

// Returns the element's label. It also writes the flags when flagi is given, and it makes that
// element the one wartosc and lista_elementow report on.
std::string opisz(sett& s, std::uint32_t a, std::uint8_t* flagi = nullptr) {
  std::uint8_t f = 0;
  std::string t = s.opis_elementu(a, f);
  if (flagi) *flagi = f;
  return t;
}

std::uint8_t flagi(sett& s, std::uint32_t a) {
  std::uint8_t f = 0;
  opisz(s, a, &f);
  return f;
}

// Sets English before loading, so the expected messages and labels match, then returns a loaded
// type-6 set.
std::unique_ptr<sett> edytor() {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  return wczytany(6);
}

// Types the entries into the open dialog and confirms it.
std::uint8_t wypelnij(sett& s, const std::string& nazwa, const std::string& haslo,
                      const std::string& powtorz) {
  // An empty string leaves its field untouched. A case with no password therefore confirms the
  // dialog with nothing typed, and the admin dialog gets no name.
  if (!nazwa.empty()) s.wpisz(NAZWA, nazwa, 0, 0);
  if (!haslo.empty()) s.wpisz(HASLO, haslo, 0, 0);
  if (!powtorz.empty()) s.wpisz(POWTORZ, powtorz, 0, 0);
  // The OK press result tells the cases apart: the dialog closes, or it refreshes and stays open
  // after a refusal.
  return s.nacisnij(OK);
}

std::uint8_t dodaj(sett& s, const std::string& nazwa, const std::string& haslo = "1357") {
  // EXPECT rather than ASSERT, so the dialog entries are still typed and both failures are
  // reported.
  EXPECT_EQ(s.nacisnij(DODAJ), OKNO_NOWY_UZYTKOWNIK);
  return wypelnij(s, nazwa, haslo, haslo);
}

std::vector<std::string> nazwy_w_siatce(sett& s) {
  // Describing the grid makes lista_elementow return the user count in byte 0. Rows then follow in
  // name order, so the names come out sorted whatever slots they occupy.
  opisz(s, komorka(0, 0));
  const bajty ile = s.lista_elementow();
  std::vector<std::string> nazwy;
  for (std::uint8_t w = 1; !ile.empty() && w <= ile[0]; ++w)
    nazwy.push_back(opisz(s, komorka(w, 0)));
  return nazwy;
}

void chron(sett& s, std::initializer_list<std::uint8_t> komendy) {
  // Each click toggles protection, so naming a command twice leaves it as it was.
  for (std::uint8_t k : komendy) s.klik(komenda_adm(k), false);
}

TEST(Uzytkownicy, NewUserThroughTheDialog) {
  RejestrKomunikatow rejestr;
  auto s = edytor();
  sett_fp3& u = fp3(s);
  EXPECT_EQ(opisz(*s, DODAJ), "ADD A NEW USER");
  EXPECT_EQ(s->nacisnij(DODAJ), OKNO_NOWY_UZYTKOWNIK);

  EXPECT_EQ(opisz(*s, NAZWA), "Name");
  EXPECT_EQ(opisz(*s, HASLO), "Enter password:");
  EXPECT_EQ(opisz(*s, POWTORZ), "Re-enter password:");
  EXPECT_EQ(flagi(*s, UWAGA), 0);
  EXPECT_EQ(opisz(*s, OK), "ADD ON");

  // The first letter is raised, other capitals lowered, the blank and the digit dropped.
  EXPECT_EQ(s->wpisz(NAZWA, "jAN 5", 0, 0), cd_odswiez_pelne);
  s->wpisz(HASLO, "24681", 0, 0);
  s->wpisz(POWTORZ, "24681", 0, 0);
  // Only typing fills an entry: clicking one keeps what was typed.
  for (std::uint32_t a : {NAZWA, HASLO, POWTORZ}) EXPECT_EQ(s->klik(a, false), 0);
  // Selecting the name row makes wartosc show the stored, normalised text: "jAN 5" becomes "Jan".
  opisz(*s, NAZWA);
  EXPECT_EQ(s->wartosc(), "Jan");
  EXPECT_FALSE(s->zmieniony());  // nothing is stored while the dialog is open
  // Only the confirmation stores the user and closes the dialog. An empty stos_popup afterwards
  // shows no dialog is left open.
  EXPECT_EQ(s->nacisnij(OK), cd_zamknij_odswiez);

  EXPECT_TRUE(u.stos_popup.empty());
  EXPECT_STREQ(u.uzytkownicy[0].nazwa, "Jan");
  // The digits are kept as a number, 24681.
  EXPECT_EQ(u.uzytkownicy[0].kod, 24681u);
  EXPECT_EQ(nazwy_w_siatce(*s), std::vector<std::string>{"Jan"});
  EXPECT_TRUE(s->zmieniony());
  EXPECT_TRUE(rejestr.komunikaty.empty());  // a new user gets no notice
}

TEST(Uzytkownicy, ANewUserStartsWithoutRightsInTheFirstFreeSlot) {
  auto s = edytor();
  sett_fp3& u = fp3(s);
  // A removed user's slot keeps its rights until it is taken again.
  u.uzytkownicy[0].prawa = 0x1FF;
  // With a name in slot 1 only, slot 0 is the first free slot. Its leftover 0x1FF, all nine
  // rights, must be cleared when Ewa takes it.
  std::strcpy(u.uzytkownicy[1].nazwa, "Ola");
  EXPECT_EQ(dodaj(*s, "Ewa"), cd_zamknij_odswiez);
  EXPECT_STREQ(u.uzytkownicy[0].nazwa, "Ewa");
  EXPECT_EQ(u.uzytkownicy[0].prawa, 0u);
  // The grid lists by name, not by slot.
  EXPECT_EQ(nazwy_w_siatce(*s), (std::vector<std::string>{"Ewa", "Ola"}));
}

// co labels the trace. rodzaj is the dialog kind the opening press must return: 60 for a new user,
// 62 for the administrator password. komunikat is the exact text the refusal must post.
struct odmowa {
  const char* co;
  std::uint8_t rodzaj;  // the dialog
  const char *nazwa, *haslo, *powtorz;
  const char* komunikat;
};

// Each row breaks one rule. Names must have letters and be at most nine letters and not too wide,
// and "ADAM" clashes with the Adam added first once normalised. User passwords are 3-7 digits from
// 1 to 9, not all equal. Admin passwords are 5-7 digits. A missing repeat counts as a wrong
// repeat.
const odmowa odmowy[] = {
    {"no name", 60, "", "1357", "1357", "Enter user's name."},
    {"a name without letters", 60, "12 -", "1357", "1357", "Enter user's name."},
    {"ten letters", 60, "Abcdefghij", "1357", "1357", "The name is too long."},
    {"too wide for the display", 60, "Mmmmmmmmm", "1357", "1357",
     "The name is too wide to be displayed correctly."},
    {"a name in use", 60, "ADAM", "1357", "1357",
     "The name entered is already used by another user."},
    {"two digits", 60, "Ewa", "13", "13", "The password's length must range from 3 to 7 digits."},
    {"eight digits", 60, "Ewa", "12345678", "12345678",
     "The password's length must range from 3 to 7 digits."},
    {"a zero", 60, "Ewa", "10203", "10203", "Password may contain only digits from 1 to 9."},
    {"a letter", 60, "Ewa", "12a4", "12a4", "Password may contain only digits from 1 to 9."},
    {"five sevens", 60, "Ewa", "77777", "77777",
     "PASSWORD TOO SIMPLE\nAt least one digit must differ from the others."},
    {"a different repeat", 60, "Ewa", "12345", "12346",
     "The password has been re-entered incorrectly."},
    {"no password for a new user", 60, "Ewa", "", "", "No password entered."},
    {"no repeat", 60, "Ewa", "12345", "", "The password has been re-entered incorrectly."},
    {"a short admin password", 62, "", "1234", "1234",
     "The admin password's length must range from 5 to 7 digits."},
    {"a long admin password", 62, "", "12345678", "12345678",
     "The admin password's length must range from 5 to 7 digits."},
    {"no admin password", 62, "", "", "", "No password entered."},
    {"a simple admin password", 62, "", "111111", "111111",
     "PASSWORD TOO SIMPLE\nAt least one digit must differ from the others."},
};

TEST(Uzytkownicy, EveryRefusalShowsItsMessageAndKeepsTheDialogOpen) {
  for (const odmowa& o : odmowy) {
    SCOPED_TRACE(o.co);
    RejestrKomunikatow rejestr;
    auto s = edytor();
    sett_fp3& u = fp3(s);
    // Adam is added and then saved, so the final zmieniony check reflects only what the refused
    // dialog did. A save clears the change flag that the addition set.
    dodaj(*s, "Adam");
    s->zapisz();
    // A packed snapshot of all users, compared after the refusal and again after closing, to prove
    // neither stores anything.
    const auto przed = pakuj_uzytkownikow(u);

    EXPECT_EQ(s->nacisnij(o.rodzaj == 60 ? DODAJ : HASLO_ADMINA), o.rodzaj);
    // A refusal answers cd_odswiez with exactly one message and keeps the dialog on the popup
    // stack.
    EXPECT_EQ(wypelnij(*s, o.nazwa, o.haslo, o.powtorz), cd_odswiez);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, o.komunikat);
    EXPECT_EQ(u.stos_popup.size(), 1u);
    EXPECT_EQ(pakuj_uzytkownikow(u), przed);
    // Closing the dialog stores nothing either.
    s->komenda(KOM_ZAMKNIJ_OKNO);
    EXPECT_EQ(pakuj_uzytkownikow(u), przed);
    EXPECT_FALSE(s->zmieniony());
  }
}

TEST(Uzytkownicy, PasswordsOfTheBoundaryLengthsAreAccepted) {
  // One digit fewer or more is refused above.
  const struct {
    std::uint8_t rodzaj;  // the dialog
    const char* haslo;
    std::uint8_t wynik;
  } przypadki[] = {
      {OKNO_NOWY_UZYTKOWNIK, "135", cd_zamknij_odswiez},
      {OKNO_NOWY_UZYTKOWNIK, "1234567", cd_zamknij_odswiez},
      {OKNO_HASLO_ADMINISTRATORA, "12345", cd_zamknij_przebuduj},
      {OKNO_HASLO_ADMINISTRATORA, "1234567", cd_zamknij_przebuduj},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.haslo);
    RejestrKomunikatow rejestr;
    auto s = edytor();
    sett_fp3& u = fp3(s);
    // The administrator dialog has no name row, so an empty name makes wypelnij skip it.
    const bool uzytkownik = p.rodzaj == OKNO_NOWY_UZYTKOWNIK;
    EXPECT_EQ(s->nacisnij(uzytkownik ? DODAJ : HASLO_ADMINA), p.rodzaj);
    EXPECT_EQ(wypelnij(*s, uzytkownik ? "Ewa" : "", p.haslo, p.haslo), p.wynik);
    EXPECT_TRUE(u.stos_popup.empty());
    // The one added user lands in slot 0. A successful administrator password closes with a
    // rebuild, while a user closes with a refresh.
    EXPECT_EQ(uzytkownik ? u.uzytkownicy[0].kod : u.kod_administratora, std::stoul(p.haslo));
  }
}

TEST(Uzytkownicy, NamesDifferingOnlyInPolishLettersAreRefusedInPolish) {
  for (int jezyk : {JEZYK_POLSKI, JEZYK_ANGIELSKI}) {
    SCOPED_TRACE(jezyk);
    RejestrKomunikatow rejestr;
    ustaw_jezyk_tekstow(jezyk);
    auto s = wczytany(6);
    EXPECT_EQ(dodaj(*s, "Lukasz"), cd_zamknij_odswiez);
    // "łukasz" is normalised with a raised first letter. In Polish it is refused as not differing
    // from "Lukasz" except in a Polish letter. In English both names are kept, and the grid sorts
    // "Lukasz" before "Łukasz".
    const std::uint8_t wynik = dodaj(*s, "łukasz");
    if (jezyk == JEZYK_POLSKI) {
      EXPECT_EQ(wynik, cd_odswiez);
      ASSERT_EQ(rejestr.komunikaty.size(), 1u);
      EXPECT_EQ(rejestr.komunikaty[0].tekst.rfind("Podana nazwa nie różni się", 0), 0u);
    } else {
      EXPECT_EQ(wynik, cd_zamknij_odswiez);
      EXPECT_EQ(nazwy_w_siatce(*s), (std::vector<std::string>{"Lukasz", "Łukasz"}));
    }
  }
  // The language changed in the loop is set back to English.
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
}

TEST(Uzytkownicy, NamesKeepLettersOnly) {
  struct przypadek {
    std::string wpisana, zapisana;
  };
  const przypadek przypadki[] = {
      {"jAN 5", "Jan"},
      {"  o'BRIEN", "Obrien"},
      {"\xEC"
       "UKASZ",
       "\xCC"
       "ukasz"},               // a small national letter is raised like a plain one
      {"Z\xCF\xE2", "Z\xEF"},  // a marked letter that is no national letter is dropped
      {"123", ""},
  };
  // normalizuj_nazwe raises the first letter, lowers the rest and drops what is no letter. For
  // example, "  o'BRIEN" loses the blanks and the apostrophe and becomes "Obrien". A text with no
  // letters becomes empty.
  for (const przypadek& p : przypadki) EXPECT_EQ(normalizuj_nazwe(p.wpisana), p.zapisana);
}

TEST(Uzytkownicy, The26thUserCannotBeAdded) {
  RejestrKomunikatow rejestr;
  auto s = edytor();
  sett_fp3& u = fp3(s);
  // Two-letter names "Aa", "Ab", … fill every slot, so no slot is free.
  for (std::size_t n = 0; n < LICZBA_UZYTKOWNIKOW; ++n) {
    u.uzytkownicy[n].nazwa[0] = 'A';
    u.uzytkownicy[n].nazwa[1] = char('a' + n);
  }
  // With no free slot, the press opens no dialog, answers 0 and posts the limit message instead.
  EXPECT_EQ(s->nacisnij(DODAJ), 0);
  EXPECT_TRUE(u.stos_popup.empty());
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, "Only up to 25 users can be defined.");
}

TEST(Uzytkownicy, ChangingAUserThroughItsMenu) {
  RejestrKomunikatow rejestr;
  auto s = edytor();
  sett_fp3& u = fp3(s);
  dodaj(*s, "Jan", "2468");

  // The second argument true is a right-click. On a name cell it answers cd_menu, and the menu's
  // entries are chosen by KOM_KONTEKST plus their index.
  EXPECT_EQ(s->klik(komorka(1, 0), true), cd_menu);
  EXPECT_EQ(s->menu_kontekstowe(), (std::vector<std::string>{"Remove", "Name and password"}));
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 1), OKNO_EDYCJA_UZYTKOWNIKA);
  opisz(*s, NAZWA);
  EXPECT_EQ(s->wartosc(), "Jan");
  // The edit dialog stars both password labels and shows the note row, which the new-user dialog
  // leaves without flags.
  EXPECT_EQ(opisz(*s, HASLO), "Enter password:*");
  EXPECT_EQ(opisz(*s, POWTORZ), "Re-enter password:*");
  EXPECT_EQ(opisz(*s, UWAGA),
            "* If you don't want to change the password, leave these fields empty.");
  EXPECT_EQ(opisz(*s, OK), "OK");

  // Both password fields empty: the name changes, the password stays, no notice.
  EXPECT_EQ(wypelnij(*s, "janek", "", ""), cd_zamknij_odswiez);
  EXPECT_STREQ(u.uzytkownicy[0].nazwa, "Janek");
  EXPECT_EQ(u.uzytkownicy[0].kod, 2468u);
  EXPECT_TRUE(rejestr.komunikaty.empty());

  s->klik(komorka(1, 0), true);
  s->komenda(KOM_KONTEKST + 1);
  // An empty name keeps the current one. A new password replaces the code and, unlike a new user,
  // posts a notice.
  EXPECT_EQ(wypelnij(*s, "", "97531", "97531"), cd_zamknij_odswiez);
  EXPECT_STREQ(u.uzytkownicy[0].nazwa, "Janek");  // a user may keep its own name
  EXPECT_EQ(u.uzytkownicy[0].kod, 97531u);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, "The password has been changed.");
}

TEST(Uzytkownicy, RemovingAUserAsksFirst) {
  RejestrKomunikatow rejestr;
  auto s = edytor();
  sett_fp3& u = fp3(s);
  dodaj(*s, "Ewa");
  dodaj(*s, "Adam");

  // odpowiedz is the answer to the yes/no question. Declining makes the removal answer 0 and
  // leaves both users.
  rejestr.odpowiedz = false;
  s->klik(komorka(2, 0), true);  // Ewa, second by name
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 0), 0);
  EXPECT_EQ(nazwy_w_siatce(*s), (std::vector<std::string>{"Adam", "Ewa"}));

  rejestr.odpowiedz = true;
  rejestr.komunikaty.clear();
  s->klik(komorka(2, 0), true);
  // When accepted, the registry holds the question first and the confirmation second.
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 0), cd_odswiez_ramke);
  ASSERT_EQ(rejestr.komunikaty.size(), 2u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, "Do you want to remove this user?");
  EXPECT_EQ(rejestr.komunikaty[0].rodzaj, KOMUNIKAT_TAK_NIE);
  EXPECT_EQ(rejestr.komunikaty[1].tekst, "The user has been removed.");
  EXPECT_EQ(nazwy_w_siatce(*s), std::vector<std::string>{"Adam"});
  // Ewa, added first, held slot 0. Removal clears her name's first byte.
  EXPECT_EQ(u.uzytkownicy[0].nazwa[0], 0);
}

TEST(Uzytkownicy, ProtectingMainSettingsCarriesThePartsAlong) {
  auto s = edytor();
  sett_fp3& u = fp3(s);
  // One character per command, Y where its line is selected: "-----YYYY" means commands 5-8 are
  // protected.
  auto chronione = [&] {
    std::string t;
    for (std::uint8_t k = 0; k < LICZBA_KOMEND; ++k)
      t += (flagi(*s, komenda_adm(k)) & FLAGA_ZAZNACZONY) ? 'Y' : '-';
    return t;
  };
  EXPECT_EQ(opisz(*s, komenda_adm(5)), "6. Main settings");
  // Protecting main settings protects its three parts 6-8 as well, and a second click withdraws
  // all four.
  EXPECT_EQ(s->klik(komenda_adm(5), false), cd_odswiez_ramke);
  EXPECT_EQ(chronione(), "-----YYYY");
  s->klik(komenda_adm(5), false);
  EXPECT_EQ(chronione(), "---------");
  // A part protected alone protects the main settings as well.
  s->klik(komenda_adm(7), false);
  // Command 7 alone drags in 5 but not 6 or 8.
  EXPECT_EQ(chronione(), "-----Y-Y-");
  s->klik(komenda_adm(0), false);
  // Log-out option 3 is the one that reads "30 secs".
  s->wybierz(WYLOGOWANIE, 3);
  opisz(*s, WYLOGOWANIE);
  EXPECT_EQ(s->wartosc(), "30 secs");
  // The administration block: the nine commands, the log-out time, the password length.
  EXPECT_EQ(u.blok_adm,
            (std::array<std::uint8_t, ROZMIAR_BLOKU_ADM>{1, 0, 0, 0, 0, 1, 0, 1, 0, 3, 0}));
}

TEST(Uzytkownicy, RightsFollowTheProtectedCommands) {
  auto s = edytor();
  sett_fp3& u = fp3(s);
  dodaj(*s, "Ewa");
  // Rights to a command nobody protects cannot be given.
  EXPECT_EQ(opisz(*s, komorka(1, 1)), "1");
  EXPECT_EQ(flagi(*s, komorka(1, 1)) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(s->klik(komorka(1, 1), false), 0);
  EXPECT_EQ(u.uzytkownicy[0].prawa, 0u);

  chron(*s, {0, 5});
  // Once command 0 is protected, its cell toggles bit 0 of the rights.
  EXPECT_EQ(s->klik(komorka(1, 1), false), cd_odswiez_pelne);
  EXPECT_EQ(u.uzytkownicy[0].prawa, 1u);
  EXPECT_NE(flagi(*s, komorka(1, 1)) & FLAGA_ZAZNACZONY, 0);

  // "Main settings" grants and withdraws the three parts with it and locks their cells.
  EXPECT_EQ(s->klik(komorka(1, 6), false), cd_odswiez_ramke);
  // 0x1E1 is bit 0 plus bits 5-8 (0x20 + 0x40 + 0x80 + 0x100).
  EXPECT_EQ(u.uzytkownicy[0].prawa, 0x1E1u);
  for (std::uint8_t c = 7; c <= 9; ++c) {
    // While main settings is granted, the part cells show as selected but inactive, and clicks on
    // them change nothing.
    EXPECT_EQ(flagi(*s, komorka(1, c)) & (FLAGA_AKTYWNY | FLAGA_ZAZNACZONY), FLAGA_ZAZNACZONY);
    EXPECT_EQ(s->klik(komorka(1, c), false), 0);
  }
  EXPECT_EQ(u.uzytkownicy[0].prawa, 0x1E1u);
  EXPECT_EQ(s->klik(komorka(1, 6), false), cd_odswiez_ramke);
  EXPECT_EQ(u.uzytkownicy[0].prawa, 1u);
  // Withdrawing main settings frees the part cells again. Column 8 alone adds bit 7, which gives
  // 0x81.
  EXPECT_NE(flagi(*s, komorka(1, 7)) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(s->klik(komorka(1, 8), false), cd_odswiez_pelne);
  EXPECT_EQ(u.uzytkownicy[0].prawa, 0x81u);

  // Rows and columns past the grid are no elements.
  EXPECT_EQ(flagi(*s, komorka(2, 1)), 0);
  EXPECT_EQ(flagi(*s, komorka(1, 10)), 0);
  EXPECT_EQ(s->klik(komorka(2, 0), true), 0);
}

TEST(Uzytkownicy, AdministratorPassword) {
  RejestrKomunikatow rejestr;
  auto s = edytor();
  sett_fp3& u = fp3(s);
  EXPECT_EQ(s->nacisnij(HASLO_ADMINA), OKNO_HASLO_ADMINISTRATORA);
  // The administrator dialog hides the name and note rows.
  EXPECT_EQ(flagi(*s, NAZWA), 0);
  EXPECT_EQ(flagi(*s, UWAGA), 0);
  EXPECT_EQ(opisz(*s, HASLO), "Enter password:");
  EXPECT_EQ(opisz(*s, OK), "OK");
  // Seven digits, the maximum, are accepted. The change posts a notice and marks the set as
  // changed.
  EXPECT_EQ(wypelnij(*s, "", "1234567", "1234567"), cd_zamknij_przebuduj);
  EXPECT_EQ(u.kod_administratora, 1234567u);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, "The password has been changed.");
  EXPECT_TRUE(s->zmieniony());
}

TEST(Uzytkownicy, ReportListsUsersAndALegend) {
  auto s = edytor();
  sett_fp3& u = fp3(s);
  // The users are added in reverse order, so the grid rows become Ala 1, Bob 2, Cyryl 3.
  for (const char* n : {"Cyryl", "Bob", "Ala"}) dodaj(*s, n);
  chron(*s, {0, 5});              // 5 brings 6-8 along: the listed commands are numbered 1-5
  s->klik(komorka(1, 1), false);  // Ala: archiving commands
  s->klik(komorka(2, 1), false);  // Bob: archiving commands and all settings
  s->klik(komorka(2, 6), false);
  // Bob took slot 1 as the second user added, and granting main settings gave him its parts too.
  EXPECT_EQ(u.uzytkownicy[1].prawa, 0x1E1u);

  // Only the report's tail is compared, since the administrative block closes it. The legend
  // numbers only protected commands, 1-5. Bob's part rights, carried by main settings, are not
  // listed apart from it: "1, 2". The last two lines show the defaults: 3 minutes and 3 digits.
  const std::string r = s->raport();
  const std::string oczekiwany =
      "\r\nAdministrative data"
      "\r\n  Protected commands"
      "\r\n    Archiving commands -> Yes"
      "\r\n    Copy files -> No"
      "\r\n    Resetting min,max -> No"
      "\r\n    Adjusting clock -> No"
      "\r\n    Resetting totalisers -> No"
      "\r\n    Main settings -> Yes"
      "\r\n    Threshold settings -> Yes"
      "\r\n    Screen settings -> Yes"
      "\r\n    Archiving settings -> Yes"
      "\r\n  Users and entitlements"
      "\r\n      Ala -> 1"
      "\r\n      Bob -> 1, 2"
      "\r\n      Cyryl -> "
      "\r\n      1 = Archiving commands"
      "\r\n      2 = Changing all settings"
      "\r\n      3 = Changing the levels and hystereses of thresholds"
      "\r\n      4 = Configuring screens and changing display settings"
      "\r\n      5 = Changing archive-related settings"
      "\r\n  Log out after -> 3 mins"
      "\r\n  Min pass length -> 3 digs"
      "\r\n";
  ASSERT_GE(r.size(), oczekiwany.size());
  EXPECT_EQ(r.substr(r.size() - oczekiwany.size()), oczekiwany);
}

TEST(Uzytkownicy, WithNothingProtectedTheReportHasNoLegend) {
  auto s = edytor();
  dodaj(*s, "Ewa");
  const std::string r = s->raport();
  // With no protected command, Ewa's rights are empty and the users block goes straight on to the
  // log-out line, with no legend.
  EXPECT_NE(r.find("\r\n  Users and entitlements\r\n      Ewa -> \r\n  Log out after"),
            std::string::npos);
}

TEST(Uzytkownicy, SavedAndLoadedWithTheSet) {
  auto s = edytor();
  dodaj(*s, "Ewa", "2468");
  dodaj(*s, "Adam", "97531");
  // Only command 2 is protected. Ewa is row 2 after Adam, and column 3 sets her bit 2, which gives
  // prawa 4.
  chron(*s, {2});
  s->klik(komorka(2, 3), false);  // Ewa
  s->wybierz(A(56, 0, 0, 5), 2);  // five digits
  s->nacisnij(HASLO_ADMINA);
  // The refused password leaves the dialog open, so the next call types into the same dialog. Five
  // digits meet the minimum set just before.
  wypelnij(*s, "", "86420", "86420");  // a zero: refused
  wypelnij(*s, "", "86421", "86421");

  auto w = wczytaj_ustawienia(s->zapisz());
  ASSERT_TRUE(w);
  sett_fp3& v = fp3(w);
  EXPECT_EQ(nazwy_w_siatce(*w), (std::vector<std::string>{"Adam", "Ewa"}));
  // Ewa, added first, is slot 0 after loading too.
  EXPECT_EQ(v.uzytkownicy[0].kod, 2468u);
  EXPECT_EQ(v.uzytkownicy[0].prawa, 4u);
  EXPECT_EQ(v.uzytkownicy[1].kod, 97531u);
  EXPECT_EQ(v.kod_administratora, 86421u);
  EXPECT_NE(flagi(*w, komenda_adm(2)) & FLAGA_ZAZNACZONY, 0);
  EXPECT_NE(flagi(*w, komorka(2, 3)) & FLAGA_ZAZNACZONY, 0);
  opisz(*w, A(56, 0, 0, 5));
  EXPECT_EQ(w->wartosc(), "5 digs");
  // An identical report shows that the save kept everything the report prints.
  EXPECT_EQ(w->raport(), s->raport());
}

TEST(Uzytkownicy, UserChangesAreUndone) {
  auto s = edytor();
  sett_fp3& u = fp3(s);
  dodaj(*s, "Ewa");
  chron(*s, {1});
  s->klik(komorka(1, 2), false);
  EXPECT_EQ(u.uzytkownicy[0].prawa, 2u);

  // Each undo reverses one step, newest first: the right, then the protection, then the whole
  // dialog addition as a single step. With all three undone, the set counts as unchanged. Redo
  // brings back only the addition.
  EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  EXPECT_EQ(u.uzytkownicy[0].prawa, 0u);
  EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  EXPECT_EQ(flagi(*s, komenda_adm(1)) & FLAGA_ZAZNACZONY, 0);
  EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  EXPECT_TRUE(nazwy_w_siatce(*s).empty());
  EXPECT_FALSE(s->zmieniony());
  EXPECT_EQ(s->komenda(KOM_PONOW), cd_przebuduj);
  EXPECT_EQ(nazwy_w_siatce(*s), std::vector<std::string>{"Ewa"});
}

}  // namespace
