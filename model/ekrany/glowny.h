// The main screen of each application: up to four table pages whose rows show the application's
// values and totalisers, drawn on the screen canvas as the device shows them.
#pragma once

#include <cstdint>
#include <string>

#include "drzewo/instancje.h"
#include "parametry/opcja.h"
#include "silnik/okna.h"

class Par_PlanGl;

// One row of a table page: which value or totaliser it shows. The code's low 5 bits are the
// entry (0-17 a main system's value by position, 18-25 the additional values 54-61), the high
// 3 bits 0 for the value itself or 1-4 for its totaliser 1, 2, H, L; 255 an empty row.
class Par_Wiersz : public Par_Poj {
 public:
  static constexpr std::uint8_t PUSTY = 255;

  Par_Wiersz(Par_PlanGl& ekran, std::uint8_t numer);

  void domyslna() override { kod = PUSTY; }
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;

  // The row shows something that exists in the screen's application now.
  bool wazny() const;
  // The value the code names in the screen's application; BRAK_WARTOSCI when none.
  std::uint8_t wartosc() const;
  // 0-3 for a totaliser row (1, 2, H, L), BEZ_SUMATORA for a value row.
  std::uint8_t sumator() const;

  Par_PlanGl& ekran;
  const std::uint8_t numer;
  std::uint8_t kod = PUSTY;
};

// A table page: large print shows three rows, small print five.
class Par_Tab : public Par_Gr {
 public:
  enum : std::uint8_t { DRUK = 0, PIERWSZY_WIERSZ = 1, LICZBA = 6 };
  enum : std::uint8_t { DUZY = 0, MALY = 1 };
  static constexpr std::uint8_t WIERSZE_DUZE = 3, WIERSZE_MALE = 5;

  Par_Tab(Par_PlanGl& ekran, std::uint8_t strona);

  void nazwa(std::string& bufor) override;
  bool widoczna(std::uint8_t i) override;
  bool podpowiedz() override;
  // The page's picture on the screen canvas.
  void edycja() override;
  // A click on the picture at (x_lcd, y_lcd): places the chosen tile in the row under it, or
  // offers to empty the row.
  std::uint8_t zatwierdz() override;

  bool maly() const { return opcja_dziecka(this, DRUK) == MALY; }
  std::uint8_t liczba_wierszy() const { return maly() ? WIERSZE_MALE : WIERSZE_DUZE; }
  Par_Wiersz& wiersz(std::uint8_t w) const {
    return *static_cast<Par_Wiersz*>(dziecko(std::uint8_t(PIERWSZY_WIERSZ + w)));
  }

  Par_PlanGl& ekran;
  const std::uint8_t strona;  // 0-3

 private:
  // The row under canvas row y; 255 when the click misses every shown row.
  std::uint8_t wiersz_pod(int y) const;
};

// The main screens, one instance per application.
class Par_PlanGl : public Par_OpKan {
 public:
  enum : std::uint8_t { AUTO = 0, PIERWSZA_STRONA = 1, LICZBA = 5 };
  static constexpr std::uint8_t LICZBA_STRON_EKRANU = 4;

  Par_PlanGl();

  void domyslna() override;
  void nazwa(std::string& bufor) override;

  Par_Tab& tabela(std::uint8_t s) const {
    return *static_cast<Par_Tab*>(dziecko(std::uint8_t(PIERWSZA_STRONA + s)));
  }
};

// The line of application `uklad`'s main screen in the screens menu, shown only while that
// application is walked.
class Par_WirtU : public Par_Wirt {
 public:
  explicit Par_WirtU(std::uint8_t uklad) : Par_Wirt(uklad) {}

  std::uint8_t stan() override;
};

// "Remove" on a row of a table page: the row becomes empty.
class cont_ms final : public context {
 public:
  cont_ms(Par_Wiersz& wiersz, std::uint8_t uklad);
  std::uint8_t wykonaj(std::uint8_t n) override;

  Par_Wiersz& wiersz;
  const std::uint8_t uklad;
};
