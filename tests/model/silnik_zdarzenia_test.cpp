// Events on elements: device dialogs, context menus, import requests, the engine's own answers,
// text conversions and two sets worked on in turn.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "drzewo/param.h"
#include "komunikaty_rejestr.h"
#include "parametry/opcja.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"

namespace {

// Addresses of the barometric pressure, the device tag and the daylight saving check box, as the
// descriptions and hints below confirm.
constexpr std::uint32_t CISNIENIE = A(54, 0, 0, 48), OPIS = A(54, 0, 0, 49),
                        CZAS_LETNI = A(54, 0, 0, 50);
// Stand-ins at the RS-485 port's place, reached by section 54's elements 16 to 26.
constexpr std::uint32_t PORT_0 = A(54, 0, 0, 16), PORT_1 = A(54, 0, 0, 17);

// Calls opis_elementu, which returns the text and fills flags. The element described is also the
// one that later calls such as wartosc and lista_wyboru answer about, so tests describe it first.
std::string opisz(sett& s, std::uint32_t a, std::uint8_t* flagi = nullptr) {
  std::uint8_t f = 0;
  std::string t = s.opis_elementu(a, f);
  // Callers that pass no pointer don't need the flags.
  if (flagi) *flagi = f;
  return t;
}

// tryb is only filled by the call and is not read here.
std::uint8_t cofniecia(sett& s) {
  std::uint8_t tryb = 0;
  return s.stan_przyciskow(tryb)[0];  // 0: something to undo
}

// Two sets of device types 6 and 7 are loaded side by side to check that every call answers about
// its own set, whichever set was used last.
TEST(DwaZestawy, EachAnswersWithItsOwnValues) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  auto a = wczytany(6);
  auto b = wczytany(7);
  EXPECT_EQ(opisz(*a, CISNIENIE), "Barom pres");
  EXPECT_EQ(a->wartosc(), "101.33");
  EXPECT_EQ(opisz(*b, CISNIENIE), "Barom pres");
  EXPECT_EQ(b->wartosc(), "1.0000");
  // Typing returns 1 here and makes the typed set the current one in biezace_ustawienia.
  EXPECT_EQ(a->wpisz(CISNIENIE, "99", 0, 0), 1);
  EXPECT_EQ(biezace_ustawienia, &fp3(a));
  // Describing an element of the other set is enough to make that set current.
  opisz(*b, CISNIENIE);
  EXPECT_EQ(b->wartosc(), "1.0000");
  EXPECT_EQ(biezace_ustawienia, &fp3(b));
  EXPECT_FALSE(b->zmieniony());
  // Set b has nothing to undo, so undo answers 0; set a's undo at the next step answers 3 and
  // leaves b's value alone.
  EXPECT_EQ(b->komenda(KOM_COFNIJ), 0);
  opisz(*a, CISNIENIE);
  EXPECT_EQ(a->wartosc(), "99");
  EXPECT_EQ(a->komenda(KOM_COFNIJ), 3);
  opisz(*b, CISNIENIE);
  EXPECT_EQ(b->wartosc(), "1.0000");

  // Whichever set was used last, every operation answers about its own.
  a->wpisz(CISNIENIE, "98", 0, 0);
  // A group command on b leaves b unchanged and does not touch a's change.
  b->komenda(KOM_GRUPA + 8);
  EXPECT_TRUE(a->zmieniony());
  EXPECT_FALSE(b->zmieniony());
  EXPECT_EQ(a->typ_urzadzenia(), 6);
  EXPECT_EQ(b->typ_urzadzenia(), 7);
  EXPECT_EQ(b->lista_sekcji(), bajty{54});
  EXPECT_EQ(a->lista_sekcji(), bajty{22});
  // A 1 means nothing to undo: b has no steps, while a still has its typed 98.
  EXPECT_EQ(cofniecia(*b), 1);
  EXPECT_EQ(cofniecia(*a), 0);
  EXPECT_NE(a->raport().find("Barom pres = 98 kPa"), std::string::npos);
  EXPECT_NE(b->raport().find("Barom pres = 1.0000 "), std::string::npos);
  // Saving gives different bytes for the two sets and clears a's changed flag.
  const bajty plik_a = a->zapisz();
  EXPECT_NE(b->zapisz(), plik_a);
  EXPECT_FALSE(a->zmieniony());
}

// The tag is typed in Polish and read back: the set's image must hold it in one byte per letter,
// and describing must turn those bytes back into the same UTF-8.
TEST(Teksty, TypedTextIsStoredInDeviceCharactersAndShownBack) {
  ustaw_jezyk_tekstow(JEZYK_POLSKI);
  auto s = wczytany(6);
  const std::string nazwa = "Łódź";  // 4 letters, 7 bytes of UTF-8
  EXPECT_EQ(s->wpisz(OPIS, nazwa, 0, 0), 1);
  const auto& obraz = fp3(s).obraz_ustawien;
  // The tag sits at byte 74 of the image within 26 bytes: 7 bytes of UTF-8 become 4 stored bytes.
  EXPECT_EQ(strnlen(reinterpret_cast<const char*>(&obraz[74]), 26), 4u);
  opisz(*s, OPIS);
  EXPECT_EQ(s->wartosc(), nazwa);
  // English is restored because the other tests expect English texts.
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
}

// Each event other than typing must leave a text and a number as they were: the same value, no
// change flag, the same saved bytes and no message.
TEST(Teksty, OnlyTypingChangesATextOrANumber) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  // Collects the messages the engine reports; it is cleared before each case.
  RejestrKomunikatow rejestr;
  const struct {
    const char* nazwa;
    std::function<std::uint8_t(sett&, std::uint32_t)> zdarzenie;
  } zdarzenia[] = {
      {"klik", [](sett& s, std::uint32_t a) { return s.klik(a, false); }},
      {"klik prawym", [](sett& s, std::uint32_t a) { return s.klik(a, true); }},
      {"nacisnij", [](sett& s, std::uint32_t a) { return s.nacisnij(a); }},
      {"wybierz", [](sett& s, std::uint32_t a) { return s.wybierz(a, 0); }},
      {"klik_lcd", [](sett& s, std::uint32_t a) { return s.klik_lcd(a, false, 10, 10); }},
  };
  for (const auto& z : zdarzenia) {
    for (std::uint32_t a : {OPIS, CISNIENIE}) {
      // Names the failing event and its address in hex.
      SCOPED_TRACE(testing::Message() << z.nazwa << std::hex << " 0x" << a);
      rejestr.komunikaty.clear();
      // A fresh set per case keeps one event's effects out of the next.
      auto s = wczytany(6);
      const bajty przed = s->zapisz();
      opisz(*s, a);
      const std::string wartosc = s->wartosc();
      EXPECT_EQ(z.zdarzenie(*s, a), cd_odswiez);
      opisz(*s, a);
      EXPECT_EQ(s->wartosc(), wartosc);
      EXPECT_FALSE(s->zmieniony());
      EXPECT_EQ(s->zapisz(), przed);
      EXPECT_TRUE(rejestr.komunikaty.empty());
    }
  }
  // Typing nothing is typing: it clears the tag.
  auto s = wczytany(6);
  // Typing an empty text answers cd_odswiez_pelne, unlike the events above, which answer
  // cd_odswiez.
  EXPECT_EQ(s->wpisz(OPIS, "", 0, 0), cd_odswiez_pelne);
  opisz(*s, OPIS);
  EXPECT_EQ(s->wartosc(), "");
}

TEST(Teksty, HintsFoldTheirLines) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  // The hints are taken from a set of device type 8.
  auto s = wczytany(8);
  EXPECT_EQ(s->podpowiedz(OPIS), "User-entered device tag (ca 20 characters).");
  // The settings' own lines each take the root's hint of their item, not a neighbour's.
  EXPECT_EQ(s->podpowiedz(CISNIENIE),
            "The average, local atmospheric pressure at the altitude of the installation.");
  EXPECT_EQ(s->podpowiedz(CZAS_LETNI),
            "The clock may be automatically adjusted for the daylight saving time.");
  EXPECT_EQ(s->podpowiedz(PORT_0),
            "The serial port can operate in the ASCII or Modbus RTU protocol.");
  // An item without a hint of its own has none; its neighbour in the display's group has one.
  EXPECT_EQ(s->podpowiedz(A(53, 0, 0, 65)), "");
  EXPECT_EQ(s->podpowiedz(A(53, 0, 0, 66)), "Idle time, after which the display is dimmed.");
}

TEST(Teksty, SelectionKeptFromTheTypedText) {
  auto s = wczytany(6);
  // A selection of length 3 starting at 1 is passed with the text and must come back from
  // wartosc_zaznaczenie.
  s->wpisz(OPIS, "Tank", 3, 1);
  opisz(*s, OPIS);
  int dlugosc = 0, poczatek = 0;
  EXPECT_EQ(s->wartosc_zaznaczenie(dlugosc, poczatek), "Tank");
  EXPECT_EQ(dlugosc, 3);
  EXPECT_EQ(poczatek, 1);
}

// The check box is inverted: index 0 comes with FLAGA_ZAZNACZONY set, and a click moves it to
// index 1 and clears the flag.
TEST(Opis, OptionsChosenIndexAndCheckBoxFlag) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  auto s = wczytany(6);
  constexpr std::uint32_t CZAS_LETNI = A(54, 0, 0, 50);  // an inverted check box
  std::uint8_t flagi = 0, indeks = 0;
  EXPECT_EQ(opisz(*s, CZAS_LETNI, &flagi), "DST");
  EXPECT_EQ(s->lista_wyboru(indeks), (std::vector<std::string>{"Auto adjust", "Not used"}));
  EXPECT_EQ(indeks, 0);
  EXPECT_EQ(flagi, FLAGI_OPISU | FLAGA_ZAZNACZONY);
  // A click on the check box answers cd_odswiez_pelne.
  EXPECT_EQ(s->klik(CZAS_LETNI, false), cd_odswiez_pelne);
  opisz(*s, CZAS_LETNI, &flagi);
  s->lista_wyboru(indeks);
  EXPECT_EQ(indeks, 1);
  EXPECT_EQ(flagi, FLAGI_OPISU);
  // An element without options has none to offer.
  opisz(*s, CISNIENIE);
  EXPECT_TRUE(s->lista_wyboru(indeks).empty());
  // With no options, the list is empty and the index is 255.
  EXPECT_EQ(indeks, 255);
  // The unit is preset to x so that the test sees it overwritten with kPa.
  std::string jednostka = "x";
  EXPECT_EQ(s->wartosc_jednostka(jednostka), "101.33");
  EXPECT_EQ(jednostka, "kPa");
}

TEST(Odpowiedzi, HeadingsAndFixedTexts) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  auto s = wczytany(6);
  // The group command comes before reading the headings; clicking element 2 of row 3 in section 24
  // switches the headings of 27 and 53 to application C.
  s->komenda(KOM_GRUPA + 2);
  EXPECT_EQ(opisz(*s, A(24, 0, 0, 0)), "SETTINGS OF MAIN APPLICATION A");
  s->klik(A(24, 3, 0, 2), false);  // tab C
  EXPECT_EQ(opisz(*s, A(27, 0, 0, 0)), "SETTINGS OF MAIN APPLICATION C");
  EXPECT_EQ(opisz(*s, A(53, 0, 0, 0)), "MAIN SCREEN OF APPLICATION C");
  EXPECT_EQ(opisz(*s, A(54, 0, 0, 38)), "Password");
  EXPECT_EQ(opisz(*s, A(56, 0, 0, 6)), "CHANGE THE ADMIN PASSWORD");
  // The port's password dialog and the administrator's open.
  EXPECT_EQ(s->nacisnij(A(54, 0, 0, 38)), 63);
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  EXPECT_EQ(s->nacisnij(A(56, 0, 0, 6)), 62);
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  // rfind from position 0 checks that the text starts with the phrase.
  EXPECT_EQ(opisz(*s, A(36, 0, 0, 12)).rfind("This is a special value", 0), 0u);
  // An input's kind letter follows its mode: input 1 starts as 4-20 mA.
  std::uint8_t flagi = 0;
  EXPECT_EQ(opisz(*s, A(42, 0, 1, 0), &flagi), "B");
  EXPECT_NE(flagi & FLAGA_AKTYWNY, 0);
}

TEST(Odpowiedzi, MediaScreen) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  auto s = wczytany(6);
  opisz(*s, A(55, 0, 0, 3));
  EXPECT_EQ(s->lista_elementow(), bajty{0});
  opisz(*s, A(55, 0, 0, 5));
  EXPECT_EQ(s->lista_elementow(), bajty{0});
  EXPECT_EQ(opisz(*s, A(55, 0, 0, 4)), "ADD A NEW ONE");
  EXPECT_EQ(opisz(*s, A(55, 0, 0, 6)), "ADD A NEW ONE");
  opisz(*s, A(55, 0, 0, 7));
  // The value is 65472. When the media length becomes 128 it drops by that much: 65472 - 128 =
  // 65344.
  EXPECT_EQ(s->wartosc(), "65472");
  fp3(s).dlugosc_mediow = 128;
  opisz(*s, A(55, 0, 0, 7));
  EXPECT_EQ(s->wartosc(), "65344");
  // A row of an empty list is nothing.
  std::uint8_t flagi = 0xFF;
  opisz(*s, A(55, 1, 1, 3), &flagi);
  EXPECT_EQ(flagi, 0);
  // A right click on a row of the empty list does nothing and answers 0.
  EXPECT_EQ(s->klik(A(55, 1, 1, 3), true), 0);
}

TEST(Odpowiedzi, AddButtonsAskForAFile) {
  auto s = wczytany(6);
  sett_fp3& u = fp3(s);
  // Both add buttons answer cd_plik and leave a file request. The second press replaces the first
  // press's MEDIUM request with CHARAKTERYSTYKA.
  EXPECT_EQ(s->nacisnij(A(55, 0, 0, 4)), cd_plik);
  ASSERT_NE(u.import, nullptr);
  EXPECT_EQ(u.import->rodzaj, open_file::MEDIUM);
  EXPECT_EQ(s->nacisnij(A(55, 0, 0, 6)), cd_plik);
  ASSERT_NE(u.import, nullptr);
  EXPECT_EQ(u.import->rodzaj, open_file::CHARAKTERYSTYKA);
  // The request lives until the next event.
  opisz(*s, A(55, 0, 0, 6));
  EXPECT_NE(u.import, nullptr);
  EXPECT_EQ(s->nacisnij(A(55, 0, 0, 7)), 0);
  EXPECT_EQ(u.import, nullptr);
  EXPECT_FALSE(s->zmieniony());
}

// u refers into the set held by s, and port is taken from u. The members are declared in that
// order so that each one is built before it is used.
struct ZAtrapami : testing::Test {
  ZAtrapami() : s(wczytany(6)), u(fp3(s)), port(grupa_atrap(u, Param::RS485, 11)) {}
  // The i-th dummy of the group of 11 made at the RS-485 parameter.
  Atrapa* element(int i) { return atrapa(port, std::uint8_t(i)); }

  std::unique_ptr<sett> s;
  sett_fp3& u;
  Par_Gr* port;
  // Counts the dialogs and menus that were deleted, through the pointer each one gets.
  int usuniete = 0;
};

TEST_F(ZAtrapami, ADialogTakesTheEventsUntilItFinishes) {
  OknoTestowe* okno = nullptr;
  element(0)->akcja = [&] {
    okno = new OknoTestowe(60, &usuniete);
    return cd_odswiez;
  };
  // The click answers with the number of the dialog the action opened, 60, not with the action's
  // own cd_odswiez.
  EXPECT_EQ(s->klik(PORT_0, false), 60);
  ASSERT_NE(okno, nullptr);
  EXPECT_EQ(okno->adres, PORT_0);

  // 0x3C is 60, the dialog's number. Addresses with that first argument go to the dialog, which
  // sees them with 0 in its place.
  EXPECT_EQ(opisz(*s, A(0x3C, 2, 1, 5)), "Row");
  EXPECT_EQ(okno->opisany, A(0, 2, 1, 5));
  EXPECT_EQ(s->podpowiedz(A(0x3C, 2, 1, 5)), "Row hint");
  okno->na_akcje = [] { return cd_odswiez_ramke; };
  EXPECT_EQ(s->nacisnij(A(0x3C, 0, 0, 7)), cd_odswiez_ramke);
  EXPECT_EQ(okno->wykonany, A(0, 0, 0, 7));

  // What the dialog changes is one undo step, taken when it ends.
  fp3(s).obraz_ustawien[ROZMIAR_OBRAZU - 3] = 9;
  EXPECT_EQ(s->nacisnij(A(0x3C, 0, 0, 7)), cd_odswiez_ramke);
  EXPECT_TRUE(s->zmieniony());
  EXPECT_EQ(cofniecia(*s), 1);

  // The element that opened the dialog takes its result.
  okno->na_akcje = [] { return cd_zamknij; };
  // Closing answers 7; the opening element gets the dialog and one result; the dialog is deleted,
  // the stack is empty, and the change becomes one undo step.
  EXPECT_EQ(s->nacisnij(A(0x3C, 0, 0, 7)), 7);
  EXPECT_EQ(element(0)->okno, okno);
  EXPECT_EQ(element(0)->wyniki_okien, 1);
  EXPECT_EQ(usuniete, 1);
  EXPECT_TRUE(u.stos_popup.empty());
  EXPECT_EQ(cofniecia(*s), 0);
}

TEST_F(ZAtrapami, EventsCarryTheirButtonAndPoint) {
  std::uint8_t x = 0, y = 0;
  bool prawy = false;
  element(0)->akcja = [&] {
    x = u.x_lcd;
    y = u.y_lcd;
    prawy = u.flagi_elm & FLAGA_INNY_PRZYCISK;
    return cd_odswiez;
  };
  // The point and the right button reach the action through x_lcd, y_lcd and FLAGA_INNY_PRZYCISK;
  // a plain left click clears the flag again.
  EXPECT_EQ(s->klik_lcd(PORT_0, true, 159, 79), cd_odswiez);
  EXPECT_EQ(x, 159);
  EXPECT_EQ(y, 79);
  EXPECT_TRUE(prawy);
  s->klik(PORT_0, false);
  EXPECT_FALSE(prawy);
  // Choosing an option passes its index to the parameter.
  std::uint8_t indeks = 0;
  element(0)->akcja = [&] {
    indeks = u.wybrany_indeks;
    return cd_odswiez;
  };
  s->wybierz(PORT_0, 4);
  EXPECT_EQ(indeks, 4);
}

TEST_F(ZAtrapami, NestedDialogsCloseOneByOne) {
  OknoTestowe* zewnetrzne = nullptr;
  element(1)->akcja = [&] {
    zewnetrzne = new OknoTestowe(57, &usuniete);
    zewnetrzne->na_akcje = [&] {
      new OknoTestowe(59, &usuniete);
      return cd_odswiez;
    };
    return cd_odswiez;
  };
  // Dialog 57 (0x39) opens dialog 59 from its own handler, and the inner dialog's address is the
  // element clicked in the outer one.
  EXPECT_EQ(s->klik(PORT_1, false), 57);
  EXPECT_EQ(s->klik(A(0x39, 0, 0, 9), false), 59);
  ASSERT_EQ(u.stos_popup.size(), 2u);
  EXPECT_EQ(u.stos_popup.back()->adres, A(0x39, 0, 0, 9));

  static_cast<OknoTestowe*>(u.stos_popup.back())->na_akcje = [] { return cd_zamknij; };
  // Closing the inner dialog deletes only that dialog, and its result does not reach element 1.
  EXPECT_EQ(s->klik(A(0x3B, 0, 0, 3), false), cd_zamknij_odswiez);  // the outer one refreshes
  EXPECT_EQ(usuniete, 1);
  EXPECT_EQ(u.stos_popup.size(), 1u);
  EXPECT_EQ(element(1)->wyniki_okien, 0);

  // Cancelling closes the top one; with none open there is nothing to close.
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  EXPECT_EQ(usuniete, 2);
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), 0);
  EXPECT_EQ(element(1)->wyniki_okien, 0);
}

TEST_F(ZAtrapami, DialogsStillOpenGoWithTheSet) {
  element(0)->akcja = [&] {
    new OknoTestowe(60, &usuniete);
    new OknoTestowe(61, &usuniete);
    return cd_odswiez;
  };
  s->klik(PORT_0, false);
  // Deleting the set deletes both dialogs still open.
  s.reset();
  EXPECT_EQ(usuniete, 2);
}

TEST_F(ZAtrapami, AContextMenuWaitsForTheChoiceUntilTheNextEvent) {
  KontekstTestowy* menu = nullptr;
  bool prawy = false;
  element(0)->akcja = [&] {
    prawy = u.flagi_elm & FLAGA_INNY_PRZYCISK;
    menu = new KontekstTestowy(&usuniete);
    return cd_odswiez;
  };
  // With no menu pending, choosing an item answers 0.
  EXPECT_EQ(s->komenda(KOM_KONTEKST), 0);  // none pending
  EXPECT_EQ(s->klik(PORT_0, true), cd_menu);
  EXPECT_TRUE(prawy);
  EXPECT_EQ(s->menu_kontekstowe(), (std::vector<std::string>{"Remove", "Name and password"}));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->adres, PORT_0);

  menu->na_wybor = [] { return cd_przebuduj; };
  // KOM_KONTEKST + 1 chooses the item at index 1, "Name and password".
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 1), cd_przebuduj);
  EXPECT_EQ(menu->wybrany, 1);
  // Describing does not end it; the next event does.
  opisz(*s, PORT_1);
  EXPECT_EQ(s->menu_kontekstowe().size(), 2u);
  EXPECT_EQ(usuniete, 0);
  // This click ends the menu: it is deleted, its items are gone, and choosing answers 0.
  EXPECT_EQ(s->klik(PORT_1, false), 0);
  EXPECT_EQ(usuniete, 1);
  EXPECT_TRUE(s->menu_kontekstowe().empty());
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 1), 0);
}

// The same menu answers three choices in a row: one opens dialog 62 at the menu's element, one
// asks for a file, and one changes a user's code.
TEST_F(ZAtrapami, AContextItemCanOpenADialogAskForAFileOrChangeTheSet) {
  KontekstTestowy* menu = nullptr;
  element(0)->akcja = [&] {
    menu = new KontekstTestowy(&usuniete);
    return cd_odswiez;
  };
  ASSERT_EQ(s->klik(PORT_0, true), cd_menu);
  menu->na_wybor = [] {
    new OknoTestowe(62);
    return cd_odswiez;
  };
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 1), 62);
  EXPECT_EQ(u.stos_popup.back()->adres, PORT_0);
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);

  menu->na_wybor = [] {
    new open_file(open_file::CHARAKTERYSTYKA);
    return cd_odswiez;
  };
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 1), cd_plik);

  menu->na_wybor = [&] {
    u.uzytkownicy[0].kod = 1234;
    return cd_przebuduj;
  };
  EXPECT_EQ(cofniecia(*s), 1);
  // A choice that changes the set becomes an undo step and marks the set changed.
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 1), cd_przebuduj);
  EXPECT_TRUE(s->zmieniony());
  EXPECT_EQ(cofniecia(*s), 0);
}

// An item that makes a new menu has its old menu deleted at once, while the new one stays until
// the set goes.
TEST_F(ZAtrapami, AContextReplacedWhileItsItemRunsIsNotLost) {
  KontekstTestowy* menu = nullptr;
  element(0)->akcja = [&] {
    menu = new KontekstTestowy(&usuniete);
    return cd_odswiez;
  };
  ASSERT_EQ(s->klik(PORT_0, true), cd_menu);
  menu->na_wybor = [&] {
    new KontekstTestowy(&usuniete);
    return cd_odswiez;
  };
  s->komenda(KOM_KONTEKST + 1);
  EXPECT_EQ(usuniete, 1);  // the one that ran
  s.reset();
  EXPECT_EQ(usuniete, 2);
}

}  // namespace
