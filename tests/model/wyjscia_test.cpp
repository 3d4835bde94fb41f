// Current outputs, archives and communication ports: the address and number rules, the baud
// rates each protocol offers, the text-message settings the GSM protocol opens, the archives
// forgetting removed values and the image of all these groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elementy.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "progi/sumator.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "uzytkownicy/uzytkownicy.h"
#include "wartosci_dodatkowe.h"
#include "wyjscia/archiwa.h"
#include "wyjscia/ethernet.h"
#include "wyjscia/wartosci_aktywne.h"

namespace {

constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};

constexpr std::uint32_t PROTOKOL = A(54, 0, 0, 16), ADRES_URZADZENIA = A(54, 0, 0, 17),
                        PREDKOSC = A(54, 0, 0, 18), IP = A(54, 0, 0, 32), MASKA = A(54, 0, 0, 34),
                        OPCJA_AWARII = A(54, 0, 0, 70), WARTOSC_AWARII = A(54, 0, 0, 71),
                        OPCJA_PIN = A(49, 0, 0, 3), PIN = A(49, 0, 0, 4), INTERWAL = A(52, 0, 0, 3);
constexpr std::uint8_t MODBUS = 1, GSM = 2;

// Row r (0-9) of the mobile numbers.
constexpr std::uint32_t numer(std::uint8_t r) {
  return A(49, 0, std::uint8_t(r + 1), 5);
}
// Position m of the values in use: the value of the first output, archived in the main and in
// the hourly archive.
constexpr std::uint32_t wartosc_wyjscia(std::uint8_t m) {
  return A(54, std::uint8_t(m % 8 + 1), std::uint8_t(m / 8 + 1), 67);
}
constexpr std::uint32_t archiwum(std::uint8_t m) {
  return A(52, std::uint8_t(m % 8 + 1), std::uint8_t(m / 8 + 1), 5);
}
constexpr std::uint32_t archiwum_godzinowe(std::uint8_t m) {
  return A(52, std::uint8_t(m % 8 + 1), std::uint8_t(m / 8 + 1), 10);
}

// The report line that starts with `poczatek`, without the indentation; empty when none.
std::string linia(sett& s, const std::string& poczatek) {
  const std::string r = s.raport();
  std::size_t p = r.find("\r\n");
  while (p != std::string::npos) {
    std::size_t t = p + 2;
    while (t < r.size() && r[t] == ' ') ++t;
    const std::size_t koniec = r.find("\r\n", t);
    const std::string l = r.substr(t, koniec == std::string::npos ? std::string::npos : koniec - t);
    if (l.rfind(poczatek, 0) == 0) return l;
    p = koniec;
  }
  return {};
}

struct Wyjscia : ZWartosciamiA {
  std::vector<std::string> numery() {
    const std::string l = linia(*s, "Mobile numbers -> ");
    std::vector<std::string> wynik;
    std::size_t p = std::string("Mobile numbers -> ").size();
    while (p < l.size()) {
      const std::size_t q = std::min(l.find(", ", p), l.size());
      wynik.push_back(l.substr(p, q - p));
      p = q + 2;
    }
    return wynik;
  }
  void sms() { ASSERT_NE(s->wybierz(PROTOKOL, GSM), cd_odswiez); }
};

TEST_F(Wyjscia, AnAddressIsFourNumbersUpTo255) {
  const struct {
    const char* tekst;
    const char* adres;  // nullptr: refused
  } przypadki[] = {
      {"192.168.0.10", "192.168.0.10"},
      {"0.0.0.0", "0.0.0.0"},
      {"255.255.255.255", "255.255.255.255"},
      {"010.1.1.1", "10.1.1.1"},
      {"10..0.1", nullptr},
      {"10.0.0.", nullptr},
      {".10.0.0.1", nullptr},
      {"256.1.1.1", nullptr},
      {"1.2.3.1000", nullptr},
      {"1.2.3", nullptr},
      {"1.2.3.4.5", nullptr},
      {"1.2.3.4x", nullptr},
      {"a.b.c.d", nullptr},
      {"", nullptr},
      {"1.2.3.-4", nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    s = wczytany(K740_METRYCZNY);
    const bajty przed = s->zapisz();
    EXPECT_EQ(s->wpisz(IP, p.tekst, 0, 0), p.adres ? cd_odswiez_pelne : cd_odswiez);
    EXPECT_EQ(wartosc(*s, IP), p.adres ? p.adres : "1.0.0.1");
    EXPECT_EQ(komunikaty(),
              p.adres ? std::vector<std::string>{} : std::vector<std::string>{"Bad format"});
    if (!p.adres) {
      EXPECT_EQ(s->zapisz(), przed);
    }
  }
  EXPECT_EQ(wartosc(*s, MASKA), "255.255.255.0");
}

TEST_F(Wyjscia, TheFastestBaudRateIsOfferedWithAsciiOnly) {
  const std::vector<std::string> wolniejsze = {"2400",  "4800",  "9600",  "19200",
                                               "38400", "57600", "115200"};
  std::vector<std::string> ascii = wolniejsze;
  ascii.push_back("230400");
  EXPECT_EQ(lista(*s, PREDKOSC), ascii);
  EXPECT_EQ(s->wybierz(PREDKOSC, 7), cd_odswiez_pelne);
  EXPECT_EQ(wartosc(*s, PREDKOSC), "230400");

  // Another protocol cannot keep it: the port falls back to 115200.
  EXPECT_NE(s->wybierz(PROTOKOL, MODBUS), cd_odswiez);
  EXPECT_EQ(wartosc(*s, PREDKOSC), "115200");
  EXPECT_EQ(lista(*s, PREDKOSC), wolniejsze);
  EXPECT_EQ(linia(*s, "Baud rate"), "Baud rate -> 115200");

  // A rate every protocol offers stays.
  EXPECT_NE(s->wybierz(PROTOKOL, 0), cd_odswiez);
  EXPECT_EQ(s->wybierz(PREDKOSC, 2), cd_odswiez_pelne);
  EXPECT_NE(s->wybierz(PROTOKOL, MODBUS), cd_odswiez);
  EXPECT_EQ(wartosc(*s, PREDKOSC), "9600");
}

TEST_F(Wyjscia, TheGsmProtocolLeavesOnlyItselfInThePortAndOpensTheTextMessages) {
  EXPECT_EQ(flagi(*s, OPCJA_PIN) & FLAGA_AKTYWNY, 0);
  EXPECT_NE(flagi(*s, ADRES_URZADZENIA) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(linia(*s, "Text messages"), "");
  sms();
  EXPECT_EQ(flagi(*s, ADRES_URZADZENIA) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(flagi(*s, PREDKOSC) & FLAGA_AKTYWNY, 0);
  EXPECT_NE(flagi(*s, PROTOKOL) & FLAGA_AKTYWNY, 0);
  EXPECT_NE(flagi(*s, OPCJA_PIN) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(linia(*s, "Text messages"), "Text messages");
  EXPECT_EQ(linia(*s, "Protocol"), "Protocol -> GSM");
  EXPECT_EQ(linia(*s, "Parity"), "");
}

TEST_F(Wyjscia, ModbusRtuLeavesOutTheCrcCheckAndTheLongestDelay) {
  ASSERT_NE(s->wybierz(PROTOKOL, MODBUS), cd_odswiez);
  for (const char* l : {"Protocol", "Device ID", "Baud rate", "Parity", "Min delay"})
    EXPECT_NE(linia(*s, l), "") << l;
  for (const char* l : {"CRC7 check", "Max delay"}) EXPECT_EQ(linia(*s, l), "") << l;
}

// The hourly archive holds up to 15 items: the sixteenth is refused with a notice.
TEST_F(Wyjscia, AFullArchiveFieldRefusesOneItemMore) {
  sett_fp3& u = fp3(s);
  auto& pole =
      *static_cast<Par_ArPola*>(static_cast<Par_ArchS*>(u.korzen->dziecko(Param::ARCHIWUM_GODZ))
                                    ->dziecko(Par_ArchS::WARTOSCI));
  komunikaty();
  for (std::uint8_t v = 0; v < 15; ++v) ASSERT_TRUE(pole.przelacz(v)) << int(v);
  EXPECT_TRUE(komunikaty().empty());
  EXPECT_FALSE(pole.przelacz(15));
  EXPECT_FALSE(pole.ustawiony(15));
  EXPECT_EQ(komunikaty().size(), 1u);
}

TEST_F(Wyjscia, MobileNumbersStayTogetherWhateverRowTheyAreTypedIn) {
  sms();
  // A number typed below the first empty row joins the list instead of being lost.
  EXPECT_EQ(flagi(*s, numer(3)) & FLAGA_AKTYWNY, 0);
  EXPECT_NE(flagi(*s, numer(0)) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(s->wpisz(numer(3), "+48111", 0, 0), cd_odswiez_ramke);
  EXPECT_EQ(numery(), (std::vector<std::string>{"+48111"}));
  for (const char* n : {"222", "333", "444", "555"})
    s->wpisz(numer(std::uint8_t(numery().size())), n, 0, 0);
  EXPECT_EQ(numery(), (std::vector<std::string>{"+48111", "222", "333", "444", "555"}));

  // Changing one keeps the count; clearing the third moves the rest up.
  EXPECT_EQ(s->wpisz(numer(1), "2222", 0, 0), cd_odswiez_pelne);
  EXPECT_EQ(s->wpisz(numer(2), "", 0, 0), cd_odswiez_ramke);
  EXPECT_EQ(numery(), (std::vector<std::string>{"+48111", "2222", "444", "555"}));
  EXPECT_EQ(wartosc(*s, numer(3)), "555");
  EXPECT_EQ(wartosc(*s, numer(4)), "");
  // Clearing an empty row changes nothing.
  EXPECT_EQ(s->wpisz(numer(6), "", 0, 0), cd_odswiez);
  EXPECT_TRUE(komunikaty().empty());
}

TEST_F(Wyjscia, AMobileNumberIsDigitsWithAnOptionalPlusUpTo15Characters) {
  const struct {
    const char* tekst;
    const char* komunikat;  // nullptr: accepted
  } przypadki[] = {
      {"+123456789012345", "The number must not exceed 15 characters."},
      {"123456789012345", nullptr},
      {"+12345678901234", nullptr},
      {"12a4", "The number may only contain digits and \"+\" at the beginning."},
      {"12+4", "The number may only contain digits and \"+\" at the beginning."},
      {"++12", "The number may only contain digits and \"+\" at the beginning."},
  };
  sms();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(s->wpisz(numer(0), p.tekst, 0, 0), p.komunikat ? cd_odswiez : cd_odswiez_ramke);
    EXPECT_EQ(komunikaty(),
              p.komunikat ? std::vector<std::string>{p.komunikat} : std::vector<std::string>{});
    EXPECT_EQ(numery(),
              p.komunikat ? std::vector<std::string>{} : std::vector<std::string>{p.tekst});
    s->wpisz(numer(0), "", 0, 0);
  }
}

TEST_F(Wyjscia, APinIsExactlyFourDigits) {
  sms();
  EXPECT_EQ(flagi(*s, PIN) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(s->klik(OPCJA_PIN, false), cd_odswiez_ramke);  // "Enter..."
  EXPECT_NE(flagi(*s, PIN) & FLAGA_AKTYWNY, 0);
  for (const char* zly : {"12a4", "123", "12345", ""}) {
    SCOPED_TRACE(zly);
    EXPECT_EQ(s->wpisz(PIN, zly, 0, 0), cd_odswiez);
    EXPECT_EQ(komunikaty(), std::vector<std::string>{"The PIN number must contain 4 digits."});
  }
  EXPECT_EQ(s->wpisz(PIN, "0042", 0, 0), cd_odswiez_pelne);
  EXPECT_EQ(wartosc(*s, PIN), "****");
}

TEST_F(Wyjscia, TheFailCurrentLiesBetween36And22MilliAmps) {
  dodaj("T1", TYP_TEMPERATURA);
  // The scale and the fail current show once the output drives a value in use.
  EXPECT_EQ(flagi(*s, OPCJA_AWARII) & FLAGA_AKTYWNY, 0);
  EXPECT_NE(s->klik(wartosc_wyjscia(0), false), cd_odswiez);
  EXPECT_NE(flagi(*s, OPCJA_AWARII) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(s->klik(OPCJA_AWARII, false), cd_odswiez_ramke);  // "Enter..."
  EXPECT_EQ(wartosc(*s, WARTOSC_AWARII), "22.00");
  EXPECT_EQ(linia(*s, "Value -> "), "Value -> A.T1");
  komunikaty();
  for (const char* zly : {"3.5", "22.5"}) {
    SCOPED_TRACE(zly);
    EXPECT_EQ(s->wpisz(WARTOSC_AWARII, zly, 0, 0), cd_odswiez);
    EXPECT_EQ(komunikaty(),
              std::vector<std::string>{"VALUE OUT OF RANGE The value must range from 3.6 to 22."});
  }
  EXPECT_EQ(s->wpisz(WARTOSC_AWARII, "3.6", 0, 0), cd_odswiez_pelne);
  EXPECT_TRUE(komunikaty().empty());
}

// The screens lay the tiles out by the list: one byte per row, the row's count of tiles.
TEST_F(Wyjscia, ValueTileListsAreLaidOutInRowsOfTheValuesInUse) {
  dodaj("T1", TYP_TEMPERATURA);
  dodaj("P1", TYP_CISNIENIE);
  for (const std::uint32_t lista :
       {A(54, 0, 0, 67), A(54, 0, 0, 83), A(49, 0, 0, 9), A(52, 0, 0, 5), A(52, 0, 0, 10)}) {
    SCOPED_TRACE(lista);
    std::uint8_t f = 0;
    s->opis_elementu(lista, f);
    EXPECT_EQ(s->lista_elementow(), bajty{2});
  }
}

TEST_F(Wyjscia, TotaliserTileListsHoldEverySwitchedOnTotaliserInRowsOfEight) {
  // Steam in systems A and B; all four totalisers of A's power and mass and of B's mass.
  for (std::uint8_t u = 0; u < 2; ++u)
    ASSERT_EQ(kreator(*s, u, PARA_Z_PRZEPLYWOMIERZEM), cd_zamknij_przebuduj);
  for (const int v : {1, int(MASA_PARY), 18 + MASA_PARY}) {
    fp3(s).idz_do(3, std::uint8_t(v / 18), std::uint8_t(v));
    for (std::uint8_t n = 1; n <= 4; ++n) {
      flagi(*s, A(40, 0, n, 3));
      ASSERT_EQ(s->wybierz(A(40, 0, n, 3), 1), cd_przebuduj);  // unresettable
    }
  }
  ASSERT_EQ(fp3(s).listy.liczba_par(), 12u);
  for (const std::uint32_t lista : {A(49, 0, 0, 10), A(52, 0, 0, 9)}) {
    SCOPED_TRACE(lista);
    std::uint8_t f = 0;
    s->opis_elementu(lista, f);
    EXPECT_EQ(s->lista_elementow(), (bajty{8, 4}));
    // The last tile is a totaliser, the one after it is not.
    EXPECT_NE(flagi(*s, lista | A(0, 4, 2, 0)) & FLAGA_WIDOCZNY, 0);
    EXPECT_EQ(flagi(*s, lista | A(0, 5, 2, 0)), 0);
  }
}

TEST_F(Wyjscia, ARemovedValueLeavesBothArchives) {
  dodaj("T1", TYP_TEMPERATURA);
  komunikaty();
  EXPECT_EQ(s->klik(archiwum(0), false), cd_odswiez_pelne);
  EXPECT_EQ(s->klik(archiwum_godzinowe(0), false), cd_odswiez_pelne);
  EXPECT_EQ(linia(*s, "Archived process values"), "Archived process values -> A.T1");

  ASSERT_EQ(s->klik(A(32, 1, 0, 4), true), cd_menu);
  ASSERT_EQ(s->komenda(KOM_KONTEKST + 0), cd_przebuduj);
  // Forgotten at once, so that no file saved now records the removed value.
  sett_fp3& u = fp3(s);
  constexpr std::uint8_t T1 = 54;
  EXPECT_EQ(static_cast<Par_Arch*>(u.korzen->dziecko(Param::ARCHIWUM))->bity[T1 / 8], 0);
  EXPECT_EQ(static_cast<Par_ArchS*>(u.korzen->dziecko(Param::ARCHIWUM_GODZ))->pola[T1 / 8], 0);
  // The next value placed takes the removed one's index and is not archived by inheritance.
  dodaj("T2", TYP_TEMPERATURA);
  const std::string r = s->raport();
  EXPECT_EQ(r.find("A.T2", r.find("Main Archive\r\n")), std::string::npos) << r;
}

// A damaged set may switch on a totaliser of a value that has no place for totalisers: the
// hourly archive lists nothing for it and reads nothing beyond its own field.
TEST(WyjsciaUszkodzone, ATotaliserWithoutAPlaceIsInNoArchiveList) {
  auto s = zestaw_pary(K740_METRYCZNY);
  sett_fp3& u = fp3(s);
  s->raport();  // makes the set the current one
  std::uint8_t v = BRAK_WARTOSCI;
  for (std::uint8_t k = 0; k < WARTOSCI_UKLADU && v == BRAK_WARTOSCI; ++k)
    if ((cechy_wartosci(k) & 3) != 0 && grupa_wartosci(k) == 255) v = k;
  ASSERT_NE(v, BRAK_WARTOSCI);
  u.mm_sum->maska[v] = 1;
  u.odswiez_listy();
  ASSERT_GT(u.listy.liczba_par(), 0u);
  EXPECT_EQ(linia(*s, "Archived totalisers"), "Archived totalisers -> ");
}

// A value's own screen archives that value with one check box.
TEST_F(Wyjscia, AValuesScreenArchivesItWithOneCheckBox) {
  dodaj("T1", TYP_TEMPERATURA);
  komunikaty();
  constexpr std::uint8_t T1 = 54;
  constexpr std::uint32_t ARCHIWIZUJ = A(33, 0, 0, 36);
  fp3(s).idz_do(3, 0, T1);
  std::uint8_t f = 0;
  EXPECT_EQ(s->opis_elementu(ARCHIWIZUJ, f), "Record this value in the hourly archive");
  EXPECT_EQ(f & FLAGA_ZAZNACZONY, 0);
  EXPECT_EQ(s->klik(ARCHIWIZUJ, false), cd_odswiez_pelne);
  EXPECT_NE(flagi(*s, ARCHIWIZUJ) & FLAGA_ZAZNACZONY, 0);
  const sett_fp3& u = fp3(s);
  EXPECT_NE(static_cast<Par_ArchS*>(u.korzen->dziecko(Param::ARCHIWUM_GODZ))->pola[T1 / 8], 0);
}

TEST_F(Wyjscia, ThePortsPasswordIsSetInItsDialogAndKeptInTheFile) {
  constexpr std::uint32_t HASLO = A(60, 0, 0, 4), POWTORZ = A(60, 0, 0, 5), OK = A(60, 0, 0, 7);
  EXPECT_EQ(linia(*s, "Password"), "Password");
  ASSERT_EQ(s->nacisnij(A(54, 0, 0, 38)), OKNO_HASLO_PORTU);
  s->wpisz(HASLO, "12", 0, 0);
  s->wpisz(POWTORZ, "12", 0, 0);
  EXPECT_EQ(s->nacisnij(OK), 0);
  EXPECT_EQ(komunikaty(),
            std::vector<std::string>{"The password's length must range from 3 to 7 digits."});
  s->wpisz(HASLO, "2468", 0, 0);
  s->wpisz(POWTORZ, "2468", 0, 0);
  EXPECT_NE(s->nacisnij(OK), 0);
  EXPECT_EQ(komunikaty(), std::vector<std::string>{"The password has been changed."});
  EXPECT_TRUE(fp3(s).stos_popup.empty());
  // The report never prints the code.
  EXPECT_EQ(linia(*s, "Password"), "Password");
  auto t = wczytaj_ustawienia(s->zapisz());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(static_cast<Par_Haslo*>(fp3(t).eth->dziecko(Par_Eth::HASLO))->kod, 2468u);
}

TEST(WyjsciaObraz, EveryGroupRoundTripsOnEveryDeviceType) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = wczytany(typ);
    EXPECT_EQ(linia(*s, "Rec interval I"), "Rec interval I -> 5 s");
    EXPECT_EQ(linia(*s, "Parity"), "Parity -> EVEN");
    EXPECT_EQ(linia(*s, "Port"), "Port = 502");
    EXPECT_EQ(linia(*s, "Fail value"), "");
    s->wpisz(IP, "10.1.2.3", 0, 0);
    s->wybierz(INTERWAL, 11);
    s->wybierz(PROTOKOL, GSM);
    s->wpisz(numer(0), "+4812345", 0, 0);
    const bajty plik = s->zapisz();
    const std::string raport = s->raport();
    auto t = wczytaj_ustawienia(plik);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->zapisz(), plik);
    EXPECT_EQ(t->raport(), raport);
    EXPECT_EQ(linia(*t, "IP -> "), "IP -> 10.1.2.3");
    EXPECT_EQ(linia(*t, "Mobile numbers"), "Mobile numbers -> +4812345");
    EXPECT_EQ(linia(*t, "Rec interval I"), "Rec interval I -> 1 min");
  }
}

}  // namespace
