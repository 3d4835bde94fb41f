// The media and characteristics memory: import of text files, the record chain, its lists and
// lookups, removal, undo and the memory's way through a settings file.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "komunikaty_rejestr.h"
#include "lcd/lcd.h"
#include "media/media.h"
#include "media_rekord.h"
#include "parametry/opcja.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"
#include "teksty/znaki.h"

namespace {

// Each add button returns cd_plik when clicked (checked in importuj below); WOLNA_PAMIEC is the
// element whose value is the free byte count of the media memory.
constexpr std::uint32_t DODAJ_MEDIUM = A(55, 0, 0, 4), DODAJ_CHARAKTERYSTYKE = A(55, 0, 0, 6);
constexpr std::uint32_t WOLNA_PAMIEC = A(55, 0, 0, 7);

// A medium with symbol K: a density table of two pairs at 20 and 100, then, after '#', an enthalpy
// table of two pairs at the same temperatures. In all, four pairs in one 64-byte block.
const char* const OLEJ =
    "#medium Oil K\n"
    "20 850.5  100 800\n"
    "#\n"
    "20 40 100 200\n";
// Three pairs; the decimal comma in "40,5" is read as 40.5, as the pair check in the
// characteristic test shows.
const char* const PRZEPLYW = "#char Flow\n0 0\n50 40,5\n100 100\n";
// The narrowest name refused for its width in font 0 and the widest one taken.
const char* const ZA_SZEROKA = "Mmmmmmmmmmmc";
// Font-0 widths are 91 for ZA_SZEROKA and 89 for NAJSZERSZA, pinned by the asserts in the two
// grammar tests.
const char* const NAJSZERSZA = "Mmmmmmmmmmaa";

// Turns text into the byte buffer that sett::importuj and wczytaj_ustawienia take.
bajty b(std::string_view t) {
  return bajty(t.begin(), t.end());
}

// The file given for the add button of its kind on the media screen.
std::uint8_t importuj(sett& s, bool medium, std::string_view plik) {
  // The click leaves a pending file request behind (u.import, whose kind is checked at the end of
  // the section-55 test); importuj fills it with the given bytes and returns its own result.
  EXPECT_EQ(s.klik(medium ? DODAJ_MEDIUM : DODAJ_CHARAKTERYSTYKE, false), cd_plik);
  return s.importuj(b(plik));
}

// The text a device message shows for text `id`.
std::string komunikat(int id) {
  // Messages are compared in the form the register receives them, so the stored text is converted
  // the same way.
  std::string_view t = tekst(id);
  // A text opening with byte 0x08 carries that byte and one more before its words; both are
  // dropped.
  if (!t.empty() && t.front() == '\x08') t.remove_prefix(2);
  return tekst_windows(t, TK_KOMUNIKAT);
}

// The flags are discarded. The value is read straight after the description of a, so it belongs to
// that element.
std::string opis(sett& s, std::uint32_t a, std::string* wartosc = nullptr) {
  std::uint8_t flagi = 0;
  std::string etykieta = s.opis_elementu(a, flagi);
  if (wartosc) *wartosc = s.wartosc();
  return etykieta;
}

std::uint16_t czytaj16(const bajty& m, std::size_t i) {
  // Little-endian: byte i is the low half, i+1 the high half.
  return std::uint16_t(m[i] | m[i + 1] << 8);
}

// A set read fresh for device type 8, with an empty media memory.
TEST(Media, MediumFromTextFileBecomesARecordAndAnOption) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  sett_fp3& u = fp3(s);
  EXPECT_EQ(importuj(*s, true, OLEJ), cd_odswiez_ramke);

  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].rodzaj, KOMUNIKAT_TAK_NIE);
  // One yes/no question, answered yes by the register by default, precedes the store; its text
  // names the medium, the needed bytes and the free bytes.
  EXPECT_EQ(rejestr.komunikaty[0].tekst.rfind("Medium: Oil (K)", 0), 0u);
  EXPECT_NE(rejestr.komunikaty[0].tekst.find("Required memory: 64"), std::string::npos);
  // 65472 is the whole memory, since nothing is stored yet.
  EXPECT_NE(rejestr.komunikaty[0].tekst.find("Available memory: 65472"), std::string::npos);

  // 8 x 4 pairs + 24 = 56 bytes take one block.
  EXPECT_EQ(u.dlugosc_mediow, 64u);
  // The record's own length field, at bytes 2 to 3, holds the padded 64, not the 56 bytes of
  // content.
  EXPECT_EQ(czytaj16(u.pamiec_mediow, 2), 64);
  EXPECT_EQ(u.pamiec_mediow[4], 'K');
  // 22 + 2 × 8 = 38: the offset just past a 22-byte head and the two density pairs, where the
  // enthalpy table starts.
  EXPECT_EQ(czytaj16(u.pamiec_mediow, 18), 22 + 8 * 2);
  EXPECT_EQ(u.liczba_mediow, 1);
  // The medium takes option 2. A symbol with no record gives 0.
  EXPECT_EQ(znajdz_medium('K'), 2);
  EXPECT_EQ(znajdz_medium('A'), 0);
  EXPECT_STREQ(u.opcje_mediow[2].tekst(), "Oil");
  EXPECT_STREQ(u.opcje_mediow[3].tekst(), tekst(328));
  EXPECT_TRUE(u.opcje_mediow[4].pusty());

  tabele_medium t;
  ASSERT_TRUE(tabele_medium_id('K', t));
  ASSERT_EQ(t.gestosc.size(), 2u);
  ASSERT_EQ(t.entalpia.size(), 2u);
  // The file's 20 °C is kept in kelvin: 20 + 273.15 = 293.15.
  EXPECT_NEAR(t.gestosc[0].first, 293.15f, 1e-3);
  EXPECT_FLOAT_EQ(t.gestosc[0].second, 850.5f);
  EXPECT_NEAR(t.entalpia[1].first, 373.15f, 1e-3);
  EXPECT_FLOAT_EQ(t.entalpia[1].second, 200);
  // A medium's symbol is not a characteristic id, so the pair lookup finds nothing.
  EXPECT_FALSE(pary_charakterystyki('K', t.gestosc));
}

TEST(Media, CharacteristicTakesTheLowestFreeIdAndItsNameIsCapitalised) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  sett_fp3& u = fp3(s);
  // "#chka" is taken as a characteristic header, "fLOW" is stored as "Flow", and pairs may share
  // one line.
  EXPECT_EQ(importuj(*s, false, "#chka fLOW\n0 0 50 40,5 100 100"), cd_odswiez_ramke);
  EXPECT_EQ(importuj(*s, false, "#char  Alpha 1 1 2 2"), cd_odswiez_ramke);
  EXPECT_EQ(rejestr.komunikaty.size(), 2u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst.rfind(tekst_windows(tekst(633), TK_KOMUNIKAT) + "Flow", 0),
            0u);

  // Sorted by name, ids in list order.
  EXPECT_EQ(u.liczba_charakterystyk, 2);
  EXPECT_STREQ(u.opcje_charakterystyk[2].tekst(), "Alpha");
  EXPECT_STREQ(u.opcje_charakterystyk[3].tekst(), "Flow");
  EXPECT_STREQ(u.opcje_charakterystyk[4].tekst(), tekst(473));
  // Ids follow import order (Flow 128 first, Alpha 129), while the options are sorted by name, so
  // option 2 maps to 129.
  EXPECT_EQ(charakterystyka_opcji(2), 129);
  EXPECT_EQ(charakterystyka_opcji(3), 128);
  // The option after the last characteristic maps to no id.
  EXPECT_EQ(charakterystyka_opcji(4), 0);
  EXPECT_EQ(znajdz_charakterystyke(128), 3);

  std::vector<para_liczb> pary;
  ASSERT_TRUE(pary_charakterystyki(128, pary));
  EXPECT_EQ(pary, (std::vector<para_liczb>{{0, 0}, {50, 40.5f}, {100, 100}}));
}

TEST(Media, ImperialSetReadsTheFileInItsOwnUnits) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(9);
  // 68 °F and 212 °F should land on 293.15 K and 373.15 K; the tolerance of 1e-2 allows for
  // rounding in the conversion.
  ASSERT_EQ(importuj(*s, true, "#medium Oil K 68 1 212 2 # 68 1 212 2"), cd_odswiez_ramke);
  tabele_medium t;
  ASSERT_TRUE(tabele_medium_id('K', t));
  EXPECT_NEAR(t.gestosc[0].first, 293.15f, 1e-2);
  EXPECT_NEAR(t.gestosc[1].first, 373.15f, 1e-2);
  EXPECT_NEAR(t.gestosc[0].second, 16.0185f, 1e-3);  // 1 lb/ft3 in kg/m3
  EXPECT_NEAR(t.entalpia[0].second, 2.326f, 1e-3);   // 1 Btu/lb in kJ/kg
}

struct ZlyPlik {
  bool medium;
  const char* plik;
  int tekst;
};

TEST(Media, EveryFaultOfAFileIsRefusedWithItsMessage) {
  // Pins the width so that the wide-name case really sits just past the limit its grammar
  // counterpart stays under.
  ASSERT_EQ(lcd_szerokosc_w(0, ZA_SZEROKA), 91);
  const std::string za_szeroka = "#medium " + std::string(ZA_SZEROKA) + " K 1 1 2 2 # 1 1 2 2";
  // Cases that differ in one thing only: the header keyword, the name (13 letters, no letters, too
  // wide), the symbol (digit, taken by a built-in, two letters, lower case, missing), a number of
  // ten characters, x not rising (20 then 20, 20 then 10, or 1 then 1 in the second table), a
  // negative value, a missing second table, one pair only, and an odd count of numbers.
  const ZlyPlik przypadki[] = {
      {true, "medium Oil K 1 1 2 2 # 1 1 2 2", 645},
      {true, "#mediums Oil K 1 1 2 2 # 1 1 2 2", 645},
      {true, "#char Oil K 1 1 2 2 # 1 1 2 2", 645},
      {true, "", 645},
      {false, "#chkaa Flow 1 1 2 2", 646},
      {false, "#chart Flow 1 1 2 2", 646},
      {false, "#medium Flow 1 1 2 2", 646},
      {false, "#cha", 646},
      {true, "#medium ", 647},
      {true, "#medium -#-,.", 647},
      {false, "#char Abcdefghijklm 1 1 2 2", 647},
      {true, za_szeroka.c_str(), 648},
      {true, "#medium Oil 5 1 1 2 2 # 1 1 2 2", 649},
      {true, "#medium Oil D 1 1 2 2 # 1 1 2 2", 649},
      {true, "#medium Oil KK 1 1 2 2 # 1 1 2 2", 649},
      {true, "#medium Oil k 1 1 2 2 # 1 1 2 2", 649},
      {true, "#medium Oil", 649},
      {false, "#char Flow 1234567890 1 2 2", 650},
      {false, "#char Flow 1 1 2 1.23456789", 650},
      {false, "#char Flow 20 1 20 2", 651},
      {false, "#char Flow 20 1 10 2", 651},
      {true, "#medium Oil K 1 1 2 2 # 1 1 1 2", 651},
      {true, "#medium Oil K 1 -1 2 2 # 1 1 2 2", 652},
      {true, "#medium Oil K 1 1 2 2", 653},
      {true, "#medium Oil K 1", 653},
      {false, "#char Flow 1 1", 654},
      {false, "#char Flow", 654},
      {true, "#medium Oil K 1 1 # 1 1 2 2", 654},
      {true, "#medium Oil K 1 1 2 2 # 1 1", 654},
      {true, "#medium Oil K 1 1 2 # 1 1 2 2", 655},
      {true, "#medium Oil K 1 1 2 2 # 1 1 2", 655},
      {false, "#char Flow 1 1 2", 656},
  };
  // Each case gets a fresh set, so one refusal cannot affect the next.
  for (const ZlyPlik& p : przypadki) {
    SCOPED_TRACE(p.plik);
    RejestrKomunikatow rejestr;
    auto s = wczytany(8);
    // A refusal returns 0 and shows one OK-only message. The memory stays empty and the set is not
    // marked changed.
    EXPECT_EQ(importuj(*s, p.medium, p.plik), 0);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, komunikat(p.tekst));
    EXPECT_EQ(rejestr.komunikaty[0].rodzaj, KOMUNIKAT_OK);
    EXPECT_EQ(fp3(s).dlugosc_mediow, 0u);
    EXPECT_FALSE(s->zmieniony());
  }
}

TEST(Media, WhatTheGrammarLetsPass) {
  ASSERT_EQ(lcd_szerokosc_w(0, NAJSZERSZA), 89);
  const std::string najszersza = "#medium " + std::string(NAJSZERSZA) + " K 1 1 2 2 # 1 1 2 2";
  const ZlyPlik przypadki[] = {
      {false, " \t\r\n#char Abcdefghijkl 1 1 2 2", 0},  // 12 letters, narrow enough
      {false, "#char Flow! 1 1 2 2 # ignored 9 9", 0},
      {false, "#char Flow - 1 1 2 -.5 3 2", 0},           // a lone "-" is skipped
      {true, "#medium Oil K, 1 1; 2 2 #\n1 1 2 2 #", 0},  // symbol followed by a non-letter
      {false, "#char Flow 1234567.8 1 1234568.8 2", 0},   // nine characters
      {true, najszersza.c_str(), 0},
      {true, "#medium Oil K 1 0 2 2 # 1 1 2 2", 0},  // a density of zero
  };
  // Each accepted file fills exactly one 64-byte block.
  for (const ZlyPlik& p : przypadki) {
    SCOPED_TRACE(p.plik);
    RejestrKomunikatow rejestr;
    auto s = wczytany(8);
    EXPECT_EQ(importuj(*s, p.medium, p.plik), cd_odswiez_ramke);
    EXPECT_EQ(fp3(s).dlugosc_mediow, 64u);
  }
}

// A file saved in UTF-8 or in the Windows code page of the device texts' language keeps its
// national letters; a letter the device cannot hold is dropped as before, and a name is counted
// in letters, not bytes.
TEST(Media, NamesKeepTheirLettersInUtf8AndInTheLanguagesCodePage) {
  constexpr int FRANCUSKI = 2, NIEMIECKI = 3, HISZPANSKI = 4, PORTUGALSKI = 5;
  // A name of 12 bytes in the language's code page: one letter followed by 11 copies of another.
  const std::string dwanascie_l = "\xA3" + std::string(11, '\xB3');
  const struct {
    int jezyk;
    bool medium;
    std::string poczatek;  // of the file, up to the tables
    const char* nazwa;     // as stored, in UTF-8; empty: refused for its name
  } przypadki[] = {
      {JEZYK_POLSKI, false, "#char \xAF\xF3\xB3w", "Żółw"},
      {JEZYK_ANGIELSKI, false, "#char Ma\xF1o", "Mańo"},
      {HISZPANSKI, true, "#medium \xD3leo", "Óleo"},
      {PORTUGALSKI, false, "#char Ma\xF1o", "Maño"},
      {FRANCUSKI, false, "#char \x8Cuvre", "Œuvre"},
      {JEZYK_POLSKI, false, "#char Żółw", "Żółw"},
      {NIEMIECKI, true, "#medium Öl", "Öl"},
      {NIEMIECKI, false, "\xEF\xBB\xBF#char Öl", "Öl"},
      {JEZYK_POLSKI, false, "#char Bu\xE8o", "Buo"},
      {JEZYK_POLSKI, false, "#char Bučo", "Buo"},
      {FRANCUSKI, false, "#char \xC6r\xF8", "Ær"},
      {JEZYK_POLSKI, false, "#char \xE8", ""},
      {JEZYK_POLSKI, false, "#char Łłłłłłłłłłłł", "Łłłłłłłłłłłł"},
      {JEZYK_POLSKI, false, "#char " + dwanascie_l, "Łłłłłłłłłłłł"},
      {JEZYK_POLSKI, false, "#char Łłłłłłłłłłłłł", ""},
      {JEZYK_POLSKI, false, "#char " + dwanascie_l + "\xB3", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.poczatek);
    // The language chooses the code page used to read single-byte names, so it is set before the
    // set is loaded.
    ustaw_jezyk_tekstow(p.jezyk);
    RejestrKomunikatow rejestr;
    auto s = wczytany(8);
    const sett_fp3& u = fp3(s);
    // The tables added after the name are the smallest valid ones for each kind.
    const std::string plik = p.poczatek + (p.medium ? " K 1 1 2 2 # 1 1 2 2" : " 1 1 2 2");
    const std::uint8_t wynik = importuj(*s, p.medium, plik);
    // An empty expected name marks a case that must be refused for its name.
    if (*p.nazwa) {
      EXPECT_EQ(wynik, cd_odswiez_ramke);
      const auto& nazwy = p.medium ? u.nazwy_mediow : u.nazwy_charakterystyk;
      // Each pass loads a fresh set, so after a successful import the one record is at index 0 of
      // the name list.
      if ((p.medium ? u.liczba_mediow : u.liczba_charakterystyk) == 1) {
        // The stored bytes are converted back through the language's group to compare with the
        // UTF-8 expectation.
        EXPECT_EQ(znaki_na_utf8(nazwy[0].data(), grupa_jezyka(p.jezyk)), p.nazwa);
      }
    } else {
      EXPECT_EQ(wynik, 0);
      EXPECT_EQ(rejestr.komunikaty.size(), 1u);
      if (!rejestr.komunikaty.empty()) {
        EXPECT_EQ(rejestr.komunikaty[0].tekst, komunikat(647));
      }
    }
  }
  // The text language is global state that outlives the test, so English is restored for the tests
  // that follow.
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
}

// After Oil and Flow are stored, each case repeats one of them: the characteristic name Flow, the
// medium name Oil, or the symbol K.
TEST(Media, DuplicatesAndMissingConsentLeaveTheMemoryAlone) {
  const struct {
    bool medium;
    const char* plik;
    int tekst;
  } przypadki[] = {
      {false, "#char Flow 1 1 2 2", 644},
      {true, "#medium Oil A 1 1 2 2 # 1 1 2 2", 643},
      {true, "#medium Fat K 1 1 2 2 # 1 1 2 2", 642},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    RejestrKomunikatow rejestr;
    auto s = wczytany(8);
    // Oil and Flow are stored first, so each case meets an existing record.
    importuj(*s, true, OLEJ);
    importuj(*s, false, PRZEPLYW);
    const bajty przed = fp3(s).pamiec_mediow;
    // The questions from the two setup imports are cleared, so only the refusal's message is
    // counted.
    rejestr.komunikaty.clear();
    EXPECT_EQ(importuj(*s, p.medium, p.plik), 0);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].rodzaj, KOMUNIKAT_OK);
    const std::string powod = tekst_windows(tekst(p.tekst), TK_KOMUNIKAT);
    EXPECT_NE(rejestr.komunikaty[0].tekst.find(powod), std::string::npos);
    // A refused duplicate leaves every byte of the memory as it was.
    EXPECT_EQ(fp3(s).pamiec_mediow, przed);
  }

  RejestrKomunikatow rejestr;
  // The register now answers no to the yes/no question, so the import stops before anything is
  // written.
  rejestr.odpowiedz = false;
  auto s = wczytany(8);
  EXPECT_EQ(importuj(*s, true, OLEJ), 0);
  EXPECT_EQ(fp3(s).dlugosc_mediow, 0u);
  EXPECT_FALSE(s->zmieniony());
}

// A characteristic of n pairs.
std::string charakterystyka(const std::string& nazwa, int n) {
  std::string t = "#char " + nazwa + "\n";
  // Pairs (0,1), (1,1), …: x rises by one each time, so any n passes the ordering check.
  for (int i = 0; i < n; ++i) t += std::to_string(i) + " 1\n";
  return t;
}

TEST(Media, MemoryAndCountLimits) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  // 8 x 8000 + 24 = 64,024 bytes, 64,064 with padding; 1,408 remain.
  ASSERT_EQ(importuj(*s, false, charakterystyka("Big", 8000)), cd_odswiez_ramke);
  std::string wolne;
  opis(*s, WOLNA_PAMIEC, &wolne);
  // 65472 − 64064 = 1408.
  EXPECT_EQ(wolne, "1408");
  rejestr.komunikaty.clear();
  // 200 pairs need 8 × 200 + 24 = 1624 bytes, more than the 1408 free, so the import is refused
  // and the length is unchanged.
  EXPECT_EQ(importuj(*s, false, charakterystyka("Small", 200)), 0);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_NE(rejestr.komunikaty[0].tekst.find(tekst_windows(tekst(641), TK_KOMUNIKAT)),
            std::string::npos);
  EXPECT_EQ(fp3(s).dlugosc_mediow, 64064u);
  // Exactly what is left still fits.
  EXPECT_EQ(importuj(*s, false, charakterystyka("Small", 173)), cd_odswiez_ramke);
  EXPECT_EQ(fp3(s).dlugosc_mediow, ROZMIAR_PAMIECI_MEDIOW);
  EXPECT_EQ(fp3(s).liczba_charakterystyk, 2);

  auto t = wczytany(8);
  // Sixteen characteristics and sixteen media, each medium with its own symbol from
  // SYMBOLE_MEDIOW, fill both lists.
  for (int i = 0; i < 16; ++i) {
    const std::string nazwa = std::string("C") + char('a' + i);
    ASSERT_EQ(importuj(*t, false, charakterystyka(nazwa, 2)), cd_odswiez_ramke);
    const std::string symbol(1, SYMBOLE_MEDIOW[i]);
    ASSERT_EQ(importuj(*t, true, "#medium M" + nazwa + " " + symbol + " 1 1 2 2 # 1 1 2 2"),
              cd_odswiez_ramke);
  }
  rejestr.komunikaty.clear();
  // A 17th record of either kind is refused, each with its own message, and no 17th option
  // appears.
  EXPECT_EQ(importuj(*t, false, charakterystyka("Cz", 2)), 0);
  EXPECT_EQ(importuj(*t, true, "#medium Mz Y 1 1 2 2 # 1 1 2 2"), 0);
  ASSERT_EQ(rejestr.komunikaty.size(), 2u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, komunikat(658));
  EXPECT_EQ(rejestr.komunikaty[1].tekst, komunikat(657));
  EXPECT_TRUE(fp3(t).opcje_mediow[19].pusty());
  // Media options run from 2 to 17; option 18 holds the closing text and 19 stays empty.
  EXPECT_STREQ(fp3(t).opcje_mediow[18].tekst(), tekst(328));

  // A memory holding one characteristic more than the lists take, as no device writes it: the
  // lists keep the first 16 and end where they should; nothing behind them is touched.
  auto r = wczytany(8);
  sett_fp3& u = fp3(r);
  const auto obraz = u.obraz_ustawien;
  // The records are written straight into the memory, bypassing import and its count check; each
  // takes one block at i × ROZMIAR_BLOKU_REKORDU.
  for (std::uint8_t i = 0; i < NAJWIECEJ_REKORDOW + 1; ++i) {
    const char nazwa[] = {'C', char('a' + i), 0};
    wpisz_rekord_charakterystyki(u, i * ROZMIAR_BLOKU_REKORDU, ROZMIAR_BLOKU_REKORDU,
                                 std::uint8_t(PIERWSZE_ID_CHARAKTERYSTYKI + i), nazwa);
  }
  czytaj_media(u);
  EXPECT_EQ(u.liczba_charakterystyk, NAJWIECEJ_REKORDOW);
  EXPECT_EQ(u.liczba_mediow, 0);
  EXPECT_EQ(u.dlugosc_mediow, NAJWIECEJ_REKORDOW * ROZMIAR_BLOKU_REKORDU);
  // Options start at 2, so the 16th record, named 'C' + ('a' + 15) = "Cp", is option 17.
  EXPECT_STREQ(u.opcje_charakterystyk[17].tekst(), "Cp");
  EXPECT_STREQ(u.opcje_charakterystyk[18].tekst(), tekst(473));
  EXPECT_TRUE(u.opcje_charakterystyk[19].pusty());
  EXPECT_EQ(u.id_charakterystyk.back(), PIERWSZE_ID_CHARAKTERYSTYKI + 15);
  // Reading the overfull memory must leave the settings image untouched.
  EXPECT_EQ(u.obraz_ustawien, obraz);
}

TEST(Media, Section55ListsAndRemovesRecords) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  sett_fp3& u = fp3(s);
  importuj(*s, true, OLEJ);
  importuj(*s, false, charakterystyka("Bravo", 2));
  importuj(*s, false, charakterystyka("Alpha", 2));
  // 8 × 20 + 24 = 184 bytes, padded to 192.
  importuj(*s, false, charakterystyka("Charlie", 20));  // 184 bytes: three blocks

  std::string wartosc;
  opis(*s, A(55, 0, 0, 3));
  EXPECT_EQ(s->lista_elementow(), (bajty{1}));
  EXPECT_EQ(opis(*s, A(55, 1, 1, 3)), "Oil");
  EXPECT_EQ(opis(*s, A(55, 1, 2, 3)), "K");
  opis(*s, A(55, 1, 3, 3), &wartosc);
  EXPECT_EQ(wartosc, "64");
  opis(*s, A(55, 0, 0, 5));
  EXPECT_EQ(s->lista_elementow(), (bajty{3}));
  EXPECT_EQ(opis(*s, A(55, 2, 1, 5)), "Bravo");
  opis(*s, A(55, 3, 2, 5), &wartosc);
  EXPECT_EQ(wartosc, "192");
  opis(*s, WOLNA_PAMIEC, &wartosc);
  // Oil, Bravo and Alpha take 64 bytes each and Charlie 192.
  EXPECT_EQ(wartosc, std::to_string(65472 - 64 * 3 - 192));

  // Bravo, the second record, goes; Alpha and Charlie move down over it.
  EXPECT_EQ(s->klik(A(55, 2, 1, 5), true), cd_menu);
  // Clicking a record opens a context menu with the single entry that removes it.
  EXPECT_EQ(s->menu_kontekstowe(), (std::vector<std::string>{tekst(727)}));
  EXPECT_EQ(s->komenda(KOM_KONTEKST), cd_odswiez_ramke);
  EXPECT_EQ(u.dlugosc_mediow, 64u * 2 + 192);
  EXPECT_EQ(u.liczba_charakterystyk, 2);
  // Bravo had id 128 and sat at offset 64; Alpha (id 129) and Charlie (id 130) have each moved
  // down one block.
  EXPECT_EQ(u.pamiec_mediow[64 + 4], 129);   // Alpha
  EXPECT_EQ(u.pamiec_mediow[128 + 4], 130);  // Charlie
  EXPECT_EQ(*adres_rekordu(130), 128u);
  EXPECT_FALSE(adres_rekordu(128));
  // The block freed at the end is zeroed.
  for (std::size_t i = u.dlugosc_mediow; i < u.dlugosc_mediow + 64; ++i)
    ASSERT_EQ(u.pamiec_mediow[i], 0) << i;
  std::vector<para_liczb> pary;
  ASSERT_TRUE(pary_charakterystyki(130, pary));
  EXPECT_EQ(pary.size(), 20u);
  EXPECT_EQ(pary.back(), (para_liczb{19, 1}));
  // The chain survives a fresh reading: every moved checksum still holds.
  czytaj_media(u);
  EXPECT_EQ(u.liczba_charakterystyk, 2);
  EXPECT_EQ(u.dlugosc_mediow, 64u * 2 + 192);

  // The freed id is the next one taken.
  importuj(*s, false, charakterystyka("Delta", 2));
  // Delta takes id 128, freed by Bravo, instead of 131.
  EXPECT_TRUE(adres_rekordu(128));

  // The add buttons ask for the file of their kind.
  EXPECT_EQ(s->klik(DODAJ_MEDIUM, false), cd_plik);
  ASSERT_NE(u.import, nullptr);
  EXPECT_EQ(u.import->rodzaj, open_file::MEDIUM);
  EXPECT_EQ(s->klik(DODAJ_CHARAKTERYSTYKE, false), cd_plik);
  EXPECT_EQ(u.import->rodzaj, open_file::CHARAKTERYSTYKA);
}

TEST(Media, ABadChecksumEndsTheChain) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  sett_fp3& u = fp3(s);
  importuj(*s, false, charakterystyka("Alpha", 2));
  importuj(*s, false, charakterystyka("Bravo", 20));  // blocks 64-255
  // A changed byte in the second record's head, in its last block, or its checksum itself; and
  // its length changed from 192 to 224, not a multiple of a block, under a checksum made for it.
  const struct {
    std::size_t bajt;
    bool nowa_suma;
  } zmiany[] = {{64 + 5, false}, {64 + 130, false}, {64 + 1, false}, {64 + 2, true}};
  const bajty dobra = u.pamiec_mediow;
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.bajt);
    // Flips one bit, so every case changes exactly one byte before any checksum is recomputed.
    u.pamiec_mediow[z.bajt] ^= 0x20;
    if (z.nowa_suma) {
      const std::uint16_t suma = suma_rekordu(&u.pamiec_mediow[64], czytaj16(u.pamiec_mediow, 66));
      u.pamiec_mediow[64] = std::uint8_t(suma);
      u.pamiec_mediow[65] = std::uint8_t(suma >> 8);
    }
    czytaj_media(u);
    // The read stops at the damaged record, so only Alpha's 64 bytes remain in the chain.
    EXPECT_EQ(u.dlugosc_mediow, 64u);
    EXPECT_EQ(u.liczba_charakterystyk, 1);
    // Restoring the saved bytes brings the second record back, which shows that only the flipped
    // bit broke the chain.
    u.pamiec_mediow = dobra;
    czytaj_media(u);
    EXPECT_EQ(u.liczba_charakterystyk, 2);
  }
}

TEST(Media, UndoAndRedoOfAnImport) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  sett_fp3& u = fp3(s);
  importuj(*s, true, OLEJ);
  EXPECT_TRUE(s->zmieniony());
  // Undo returns cd_przebuduj, empties the memory and clears the changed flag; redo brings option
  // 2 back for K.
  EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  EXPECT_EQ(u.dlugosc_mediow, 0u);
  EXPECT_EQ(u.liczba_mediow, 0);
  EXPECT_FALSE(s->zmieniony());
  EXPECT_EQ(s->komenda(KOM_PONOW), cd_przebuduj);
  EXPECT_EQ(u.liczba_mediow, 1);
  EXPECT_EQ(znajdz_medium('K'), 2);
}

// Two settings windows: the file chosen for one lands in that one, whichever was used while the
// user picked it. The other, imperial, already holds a medium of the same symbol.
TEST(Media, AnImportLandsInTheSetThatAskedForIt) {
  RejestrKomunikatow rejestr;
  auto pytajacy = wczytany(8);
  auto inny = wczytany(9);
  // The other set, in imperial units, already holds K, so the import below would be refused if it
  // landed there.
  ASSERT_EQ(importuj(*inny, true, "#medium Fat K 68 1 212 2 # 68 1 212 2"), cd_odswiez_ramke);
  const bajty plik_innego = inny->zapisz();
  rejestr.komunikaty.clear();

  EXPECT_EQ(pytajacy->klik(DODAJ_MEDIUM, false), cd_plik);
  // The other set is used between the click and the file, as it would be while the user picks the
  // file.
  opis(*inny, WOLNA_PAMIEC);
  EXPECT_EQ(pytajacy->importuj(b(OLEJ)), cd_odswiez_ramke);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  // The free count is the asking set's empty 65472, not the other set's 65408.
  EXPECT_NE(rejestr.komunikaty[0].tekst.find("Available memory: 65472"), std::string::npos);
  EXPECT_EQ(fp3(pytajacy).liczba_mediow, 1);
  // The other set saves to the same bytes as before.
  EXPECT_EQ(inny->zapisz(), plik_innego);
  // Read in the units of the set that asked.
  opis(*pytajacy, WOLNA_PAMIEC);
  tabele_medium t;
  ASSERT_TRUE(tabele_medium_id('K', t));
  EXPECT_FLOAT_EQ(t.gestosc[0].second, 850.5f);
}

TEST(Media, TheMemoryTravelsThroughASettingsFile) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(6);
  importuj(*s, true, OLEJ);
  importuj(*s, false, PRZEPLYW);
  const bajty plik = s->zapisz();

  // The media block: L after the name and check byte, then the records.
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(plik.data()));
  // The 16-bit length sits two bytes past the end of the file's leading string, so the 128 record
  // bytes (Oil 64 + Flow 64) run from n + 4 to n + 132.
  EXPECT_EQ(czytaj16(plik, n + 2), 128);
  EXPECT_TRUE(std::equal(plik.begin() + std::ptrdiff_t(n + 4),
                         plik.begin() + std::ptrdiff_t(n + 132), fp3(s).pamiec_mediow.begin()));

  auto w = wczytaj_ustawienia(plik);
  ASSERT_TRUE(w);
  sett_fp3& u = fp3(w);
  EXPECT_EQ(u.dlugosc_mediow, 128u);
  EXPECT_EQ(u.liczba_mediow, 1);
  EXPECT_EQ(u.liczba_charakterystyk, 1);
  EXPECT_STREQ(u.opcje_charakterystyk[2].tekst(), "Flow");
  // Saving the set read back gives the same file, byte for byte.
  EXPECT_EQ(w->zapisz(), plik);
}

TEST(Media, TemperatureCheckAgainstAMediumsRange) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  importuj(*s, true, OLEJ);
  float t = 50;
  EXPECT_TRUE(sprawdz_temperature('K', t));
  EXPECT_FLOAT_EQ(t, 50);
  t = 150;
  // 150 lies outside Oil's 20 to 100 range: the check fails and replaces t with 20.
  EXPECT_FALSE(sprawdz_temperature('K', t));
  EXPECT_NEAR(t, 20, 1e-3);
  t = 150;
  // Symbol A, for which znajdz_medium found no option earlier, accepts 150.
  EXPECT_TRUE(sprawdz_temperature('A', t));
}

// A record of length 64 whose table claims more pairs than it holds, with a valid checksum.
TEST(Media, LookupsStayInsideARecordThatLiesAboutItsTables) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  sett_fp3& u = fp3(s);
  importuj(*s, true, OLEJ);
  importuj(*s, false, PRZEPLYW);
  // Writes a 16-bit field at offset pole of the record at poz, then recomputes the checksum over
  // 64 bytes so that the record still passes and is read again.
  auto popsuj = [&](std::size_t poz, std::size_t pole, std::uint16_t x) {
    u.pamiec_mediow[poz + pole] = std::uint8_t(x);
    u.pamiec_mediow[poz + pole + 1] = std::uint8_t(x >> 8);
    const std::uint16_t suma = suma_rekordu(u.pamiec_mediow.data() + poz, 64);
    u.pamiec_mediow[poz] = std::uint8_t(suma);
    u.pamiec_mediow[poz + 1] = std::uint8_t(suma >> 8);
    czytaj_media(u);
  };
  tabele_medium t;
  std::vector<para_liczb> pary;
  // Field 20 holds a pair count; 0xFFFF pairs cannot fit, so the lookup refuses.
  popsuj(0, 20, 0xFFFF);
  EXPECT_FALSE(tabele_medium_id('K', t));
  popsuj(0, 20, 2);
  // With the count restored to 2, an offset of 0xFFF0 at field 18 points far past the record.
  popsuj(0, 18, 0xFFF0);
  EXPECT_FALSE(tabele_medium_id('K', t));
  float temp = 500;
  // With unreadable tables the range check does not reject; 500 passes.
  EXPECT_TRUE(sprawdz_temperature('K', temp));
  // 8 × n + 24 ≤ 64 allows at most 5 pairs in Flow's block: 6 is refused and 5 accepted.
  popsuj(64, 20, 6);
  EXPECT_FALSE(pary_charakterystyki(128, pary));
  popsuj(64, 20, 5);
  EXPECT_TRUE(pary_charakterystyki(128, pary));
}

// Prefixes of good files and random bytes: every input is refused or imported, and the chain
// stays readable. The sanitizer build watches the reads.
TEST(Media, AnyInputIsReadWithinItsBounds) {
  RejestrKomunikatow rejestr;
  auto s = wczytany(8);
  for (std::string_view wzor : {std::string_view(OLEJ), std::string_view(PRZEPLYW)}) {
    // The second character separates "#medium" from "#char".
    const bool medium = wzor[1] == 'm';
    // Every prefix, from empty to complete, goes through the same set, so refused and accepted
    // inputs add up in one memory.
    for (std::size_t k = 0; k <= wzor.size(); ++k) importuj(*s, medium, wzor.substr(0, k));
  }
  // A fixed seed repeats the same 300 inputs on every run.
  std::mt19937 los(740);
  for (int i = 0; i < 300; ++i) {
    std::string plik = i % 2 ? "#medium " : "#char ";
    const int n = int(los() % 200);
    for (int k = 0; k < n; ++k)
      plik += char(los() % 3 ? " 0123456789.,-#aK\xE5\x01\x00"[los() % 19] : los());
    // Odd passes use the "#medium " header, so the kind passed matches the header.
    importuj(*s, i % 2, plik);
  }
  czytaj_media(fp3(s));
  // After all of these, a fresh read of the chain stays within the memory's size.
  EXPECT_LE(fp3(s).dlugosc_mediow, ROZMIAR_PAMIECI_MEDIOW);
}

}  // namespace
