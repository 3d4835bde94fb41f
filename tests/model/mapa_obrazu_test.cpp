// The layout of the settings image, frozen: every group and every parameter with its place in the
// tree, its offset and its width, as the tree itself moves the values. A change of the layout makes
// every file saved before it unreadable, so it has to be a decision, not an accident: the test
// fails on any difference from tests/data/mapa_obrazu.txt and writes the actual map beside it as
// mapa_obrazu.actual.txt. With the environment variable MAPA_ZAPISZ=1 the map is stored instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drzewo/instancje.h"
#include "drzewo/par.h"
#include "drzewo/param.h"
#include "model/sett.h"
#include "sett_fp3.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t KONIEC_MIEJSCA = ROZMIAR_OBRAZU - ROZMIAR_SUMY_OBRAZU;

struct blok {
  std::string sciezka, nazwa;
  std::size_t poczatek = 0, szerokosc = 0;
  enum { POJEDYNCZY, GRUPA, WLASNE } rodzaj = POJEDYNCZY;
};

// Which bytes of the image a transfer writes. Two scratch images, one filled with zeros and one
// with 0xFF, take the same store; a byte is written exactly where they agree afterwards.
class Slad {
 public:
  template <class F>
  explicit Slad(F przenies) {
    std::vector<std::uint8_t> a(KONIEC_MIEJSCA, 0x00), b(KONIEC_MIEJSCA, 0xFF);
    przenies(a);
    przenies(b);
    zapisane_.resize(KONIEC_MIEJSCA);
    for (std::size_t i = 0; i < KONIEC_MIEJSCA; ++i) zapisane_[i] = a[i] == b[i] ? 1 : 0;
  }
  const std::vector<std::uint8_t>& zapisane() const { return zapisane_; }

 private:
  std::vector<std::uint8_t> zapisane_;
};

std::string czytelna(const char* nazwa) {
  std::string t;
  for (const char* c = nazwa ? nazwa : ""; *c; ++c) {
    const auto z = static_cast<unsigned char>(*c);
    if (z >= 0x20 && z < 0x7F) {
      t += char(z);
    } else {
      char h[8];
      std::snprintf(h, sizeof h, "\\x%02X", z);
      t += h;
    }
  }
  return t;
}

const char* nazwa_wezla(Par* p) {
  auto* l = dynamic_cast<Linia*>(p);
  return l ? l->nazwa_linii : "";
}

// The walk of Par_Gr::powiaz: a group's single parameters one after another from the start of
// its block, then its groups and the instances its alias lines stand for.
class Mapa {
 public:
  explicit Mapa(sett_fp3& u) : u_(u) {}

  std::vector<blok> zbierz() {
    bloki_.clear();
    grupa(*u_.korzen, "", czytelna(u_.korzen->nazwa_linii));
    return bloki_;
  }

 private:
  // Returns the end of the group's block.
  std::size_t grupa(Par_Gr& g, const std::string& sciezka, const std::string& nazwa) {
    const std::size_t linia = bloki_.size();
    bloki_.push_back({sciezka.empty() ? "/" : sciezka, nazwa, g.poczatek_bloku, 0, blok::GRUPA});
    std::size_t pozycja = g.poczatek_bloku, koniec = g.poczatek_bloku;
    std::vector<std::uint8_t> dzieci(KONIEC_MIEJSCA, 0);

    auto dopisz = [&](const Slad& s) {
      for (std::size_t i = 0; i < KONIEC_MIEJSCA; ++i)
        if (s.zapisane()[i]) dzieci[i] = 1;
    };
    for (std::size_t i = 0; i < g.dzieci.size(); ++i) {
      Par* d = g.dzieci[i];
      if (!d || d->rodzaj() != RODZAJ_POJ) continue;
      Kursor k(scratch_.data(), KONIEC_MIEJSCA, pozycja);
      d->przenies(k, PRZ_ZAPIS | 2);
      const std::size_t szerokosc = k.pozycja() - pozycja;
      bloki_.push_back({sciezka + "/" + std::to_string(i), czytelna(nazwa_wezla(d)), pozycja,
                        szerokosc, blok::POJEDYNCZY});
      std::fill_n(dzieci.begin() + std::ptrdiff_t(std::min(pozycja, KONIEC_MIEJSCA)),
                  std::min(szerokosc, KONIEC_MIEJSCA - std::min(pozycja, KONIEC_MIEJSCA)), 1);
      pozycja += szerokosc;
    }
    koniec = std::max(koniec, pozycja);
    for (std::size_t i = 0; i < g.dzieci.size(); ++i) {
      Par* d = g.dzieci[i];
      if (!d) continue;
      Par_Gr* podgrupa = nullptr;
      std::string krok = sciezka + "/" + std::to_string(i);
      std::string nazwa_podgrupy = czytelna(nazwa_wezla(d));
      if (d->rodzaj() == RODZAJ_GR) {
        podgrupa = static_cast<Par_Gr*>(d);
      } else if (d->rodzaj() == RODZAJ_ALIAS) {
        auto* alias = static_cast<Par_Wirt*>(d);
        if (Par_OpKan* inst = alias->grupa()) {
          podgrupa = inst;
          krok += "@" + std::to_string(alias->instancja);
          nazwa_podgrupy = czytelna(inst->nazwa_linii);
        }
      }
      if (!podgrupa) continue;
      koniec = std::max(koniec, grupa(*podgrupa, krok, nazwa_podgrupy));
      // The walk below may have switched this alias's group to other instances.
      dopisz(Slad([&](std::vector<std::uint8_t>& b) {
        Kursor s(b.data(), b.size());
        d->przenies(s, PRZ_ZAPIS | 2);
      }));
    }

    // Bytes the group moves itself, besides its children's (a value's place, for one).
    const Slad wlasny([&](std::vector<std::uint8_t>& b) {
      Kursor s(b.data(), b.size());
      g.przenies(s, PRZ_ZAPIS | 2);
    });
    for (std::size_t i = 0; i < KONIEC_MIEJSCA; ++i) {
      if (!wlasny.zapisane()[i] || dzieci[i]) continue;
      std::size_t j = i;
      while (j < KONIEC_MIEJSCA && wlasny.zapisane()[j] && !dzieci[j]) ++j;
      bloki_.push_back({sciezka.empty() ? "/" : sciezka, "(own)", i, j - i, blok::WLASNE});
      koniec = std::max(koniec, j);
      i = j;
    }
    bloki_[linia].szerokosc = koniec - g.poczatek_bloku;
    return koniec;
  }

  sett_fp3& u_;
  std::vector<std::uint8_t> scratch_ = std::vector<std::uint8_t>(KONIEC_MIEJSCA);
  std::vector<blok> bloki_;
};

std::string jako_tekst(const std::vector<blok>& bloki, std::size_t koniec_drzewa) {
  std::ostringstream o;
  o << "# path (child indexes; @n: instance n behind an alias line), offset, width, kind (G group, "
       "P "
       "parameter, O the group's own bytes), name\n";
  char wiersz[96];
  for (const blok& b : bloki) {
    const char* rodzaj = b.rodzaj == blok::GRUPA ? "G" : b.rodzaj == blok::WLASNE ? "O" : "P";
    std::snprintf(wiersz, sizeof wiersz, "%-16s %5zu %5zu %s ", b.sciezka.c_str(), b.poczatek,
                  b.szerokosc, rodzaj);
    o << wiersz << b.nazwa << '\n';
  }
  std::snprintf(wiersz, sizeof wiersz, "%-16s %5zu %5zu\n%-16s %5zu %5zu\n", "formulas",
                koniec_drzewa, KONIEC_MIEJSCA - koniec_drzewa, "checksum", KONIEC_MIEJSCA,
                ROZMIAR_SUMY_OBRAZU);
  o << wiersz;
  return o.str();
}

struct MapaUstawien {
  std::vector<blok> bloki;
  std::string tekst;
  std::size_t koniec_drzewa = 0;
};

MapaUstawien mapa_ustawien(sett& s) {
  auto& u = static_cast<sett_fp3&>(s);
  s.typ_urzadzenia();  // makes the set current
  MapaUstawien m;
  m.bloki = Mapa(u).zbierz();
  m.koniec_drzewa = u.koniec_obrazu;
  m.tekst = jako_tekst(m.bloki, m.koniec_drzewa);
  return m;
}

fs::path plik_mapy() {
  return fs::path(TEST_DATA_DIR) / "mapa_obrazu.txt";
}

bool zapisywac() {
  const char* z = std::getenv("MAPA_ZAPISZ");
  return z && *z && std::string(z) != "0";
}

std::vector<std::string> wiersze(const std::string& t) {
  std::vector<std::string> w;
  std::istringstream we(t);
  for (std::string l; std::getline(we, l);) w.push_back(l);
  return w;
}

::testing::AssertionResult zgodna_z_zapisana(const std::string& mapa) {
  const fs::path wzor = plik_mapy();
  fs::path obok = wzor;
  obok.replace_extension(".actual.txt");
  std::error_code blad;
  if (zapisywac()) {
    std::ofstream(wzor, std::ios::binary) << mapa;
    fs::remove(obok, blad);
    return ::testing::AssertionSuccess();
  }
  std::ifstream we(wzor, std::ios::binary);
  std::ostringstream zapisana;
  zapisana << we.rdbuf();
  if (we && zapisana.str() == mapa) {
    fs::remove(obok, blad);
    return ::testing::AssertionSuccess();
  }
  std::ofstream(obok, std::ios::binary) << mapa;
  auto wynik = ::testing::AssertionFailure();
  if (!we) {
    wynik << "no stored map " << wzor;
  } else {
    const auto a = wiersze(zapisana.str()), b = wiersze(mapa);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    wynik << "THE SETTINGS IMAGE LAYOUT CHANGED: files saved before no longer read the same.\n"
          << "First difference at line " << i + 1
          << ":\n  stored: " << (i < a.size() ? a[i] : "(end)")
          << "\n  actual: " << (i < b.size() ? b[i] : "(end)");
  }
  return wynik << "\nThe actual map is in " << obok
               << "; if the change is meant, copy it over the stored one or run with MAPA_ZAPISZ=1";
}

class MapaObrazu : public ::testing::Test {
 protected:
  void SetUp() override { ustaw_jezyk_tekstow(1); }
  void TearDown() override { ustaw_jezyk_tekstow(1); }
};

TEST_F(MapaObrazu, NowyZestawKazdegoTypuMaZapisanyUklad) {
  std::string pierwsza;
  for (int typ : {6, 7, 8, 9}) {
    SCOPED_TRACE("device type " + std::to_string(typ));
    auto s = nowe_ustawienia(typ);
    ASSERT_TRUE(s);
    const MapaUstawien m = mapa_ustawien(*s);
    if (pierwsza.empty()) {
      pierwsza = m.tekst;
      EXPECT_TRUE(zgodna_z_zapisana(m.tekst));
    } else {
      // One stored map serves all four types only while their layouts agree line for line.
      EXPECT_EQ(m.tekst, pierwsza);
    }
  }
}

TEST_F(MapaObrazu, BlokiPokrywajaObrazBezNakladaniaAzDoSumy) {
  for (int typ : {6, 7, 8, 9}) {
    SCOPED_TRACE("device type " + std::to_string(typ));
    auto s = nowe_ustawienia(typ);
    ASSERT_TRUE(s);
    const MapaUstawien m = mapa_ustawien(*s);
    std::vector<const blok*> liscie;
    for (const blok& b : m.bloki)
      if (b.rodzaj != blok::GRUPA && b.szerokosc > 0) liscie.push_back(&b);
    std::stable_sort(liscie.begin(), liscie.end(),
                     [](const blok* a, const blok* b) { return a->poczatek < b->poczatek; });
    ASSERT_FALSE(liscie.empty());
    std::size_t koniec = 0;
    for (const blok* b : liscie) {
      EXPECT_EQ(b->poczatek, koniec) << (b->poczatek < koniec ? "overlap" : "gap") << " before "
                                     << b->sciezka << ' ' << b->nazwa;
      koniec = std::max(koniec, b->poczatek + b->szerokosc);
    }
    EXPECT_EQ(koniec, m.koniec_drzewa);
    // The tree's own transfer writes within that part of the image only, and within the blocks
    // of the map. (Not every byte of it: a tag is stored only once it has been edited.)
    const Slad drzewo([&](std::vector<std::uint8_t>& b) {
      Kursor k(b.data(), b.size());
      static_cast<sett_fp3&>(*s).korzen->przenies(k, PRZ_ZAPIS | 2);
    });
    std::vector<std::uint8_t> w_mapie(KONIEC_MIEJSCA, 0);
    for (const blok* b : liscie)
      std::fill_n(w_mapie.begin() + std::ptrdiff_t(b->poczatek), b->szerokosc, 1);
    for (std::size_t i = 0; i < KONIEC_MIEJSCA; ++i) {
      if (drzewo.zapisane()[i] && !w_mapie[i]) {
        ADD_FAILURE() << "the tree writes byte " << i << " outside every block of the map";
        break;
      }
    }
    EXPECT_LT(koniec, KONIEC_MIEJSCA) << "the tree reaches the image checksum";
    // The root's block is the whole tree part of the image.
    EXPECT_EQ(m.bloki.front().poczatek, 0u);
    EXPECT_EQ(m.bloki.front().szerokosc, m.koniec_drzewa);
    // Every group's block holds its own descendants.
    for (std::size_t i = 0; i < m.bloki.size(); ++i) {
      const blok& g = m.bloki[i];
      if (g.rodzaj != blok::GRUPA) continue;
      for (std::size_t j = i + 1; j < m.bloki.size(); ++j) {
        const blok& d = m.bloki[j];
        if (d.sciezka.rfind(g.sciezka == "/" ? "/" : g.sciezka + "/", 0) != 0) {
          if (d.rodzaj == blok::WLASNE && d.sciezka == g.sciezka) continue;
          break;
        }
        if (d.szerokosc == 0) continue;
        EXPECT_GE(d.poczatek, g.poczatek) << d.sciezka << " outside " << g.sciezka;
        EXPECT_LE(d.poczatek + d.szerokosc, g.poczatek + g.szerokosc)
            << d.sciezka << " outside " << g.sciezka;
      }
    }
  }
}

TEST_F(MapaObrazu, ZapisanyIWczytanyZestawMaTenSamUklad) {
  for (int typ : {6, 7, 8, 9}) {
    SCOPED_TRACE("device type " + std::to_string(typ));
    auto s = nowe_ustawienia(typ);
    ASSERT_TRUE(s);
    const std::string przed = mapa_ustawien(*s).tekst;
    auto w = wczytaj_ustawienia(s->zapisz());
    ASSERT_TRUE(w);
    EXPECT_EQ(mapa_ustawien(*w).tekst, przed);
  }
}

// The built-in typical R740 sets were saved by this editor: each must read with today's layout.
TEST_F(MapaObrazu, WbudowaneZestawyR740MajaZapisanyUklad) {
  const fs::path katalog = fs::path(TEST_DATA_DIR) / ".." / ".." / "resources" / "typowe";
  std::error_code blad;
  std::vector<fs::path> pliki;
  for (const auto& p : fs::directory_iterator(katalog, blad))
    if (p.path().extension() == ".set") pliki.push_back(p.path());
  if (pliki.empty()) GTEST_SKIP() << "no built-in typical sets in " << katalog;
  std::sort(pliki.begin(), pliki.end());
  auto nowy = nowe_ustawienia(8);
  const std::string wzor = mapa_ustawien(*nowy).tekst;
  nowy.reset();
  for (const fs::path& p : pliki) {
    SCOPED_TRACE(p.filename().string());
    std::ifstream we(p, std::ios::binary);
    const bajty dane((std::istreambuf_iterator<char>(we)), std::istreambuf_iterator<char>());
    auto s = wczytaj_ustawienia(dane);
    ASSERT_TRUE(s);
    EXPECT_EQ(mapa_ustawien(*s).tekst, wzor);
  }
}

}  // namespace
