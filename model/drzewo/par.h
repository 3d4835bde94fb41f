// The core of the parameter tree: every node is a parameter (value, image transfer, report,
// menu walk) and a menu line (name, state). Groups are sub-menus holding their children.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drzewo/arena.h"
#include "drzewo/kursor.h"
#include "teksty/teksty.h"

class popup;

// Menu-line side of a node.
class Linia {
 public:
  explicit Linia(const char* nazwa) : nazwa_linii(nazwa ? nazwa : "") {}
  virtual ~Linia() = default;
  // 0 hidden, 255 special, any other value shown.
  virtual std::uint8_t stan() { return 1; }
  virtual std::uint8_t wykonaj() { return 0; }

  // Every node lives in the memory of the set it is built for.
  static void* operator new(std::size_t rozmiar) {
    return przydziel_w_drzewie(rozmiar, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  }
  static void operator delete(void* p, std::size_t rozmiar) { zwolnij_w_drzewie(p, rozmiar); }

  const char* nazwa_linii;  // device text, fixed when the tree is built
};

// A line that is a sub-menu. It owns its items and deletes them last to first.
class Menu : public Linia {
 public:
  Menu(const char* nazwa, std::uint8_t liczba, const tekst_ref* podpowiedzi)
      : Linia(nazwa), pozycje(liczba, nullptr), podpowiedzi_pozycji(podpowiedzi) {}
  ~Menu() override;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  virtual bool widoczna(std::uint8_t /*i*/) { return true; }
  // Display position to item index.
  virtual std::uint8_t pozycja(std::uint8_t p) { return p; }

  std::uint8_t liczba_pozycji() const { return std::uint8_t(pozycje.size()); }
  // The hint of item i from the list, or nullptr when there is none.
  const char* podpowiedz_pozycji(std::uint8_t i) const;

  wektor_drzewa<Linia*> pozycje;
  const tekst_ref* podpowiedzi_pozycji;  // ended by an empty reference, or none
};

constexpr int RODZAJ_POJ = 0;
constexpr int RODZAJ_GR = 1;
constexpr int RODZAJ_ALIAS = 2;
// Families of nodes: the option parameters and, among them, the numbers.
constexpr std::uint8_t RODZINA_OPCJI = 1;
constexpr std::uint8_t RODZINA_LICZB = 2;

// Parameter side of a node.
class Par {
 public:
  virtual ~Par() = default;
  virtual void domyslna() {}
  // Moves the value between the node and the buffer at the cursor and advances the cursor.
  virtual int przenies(Kursor& /*k*/, std::uint8_t /*flagi*/) { return 0; }
  // 0 single parameter, 1 group, 2 alias: data, for the walks ask it of every node.
  int rodzaj() const { return rodzaj_; }
  // Families a node belongs to (RODZINA_...), as data: the walks ask it of many nodes.
  bool z_rodziny(std::uint8_t rodzina) const { return (rodziny_ & rodzina) != 0; }
  virtual void przenies_rekord(Kursor& /*k*/, bool /*zapis*/) {}
  // Whether binding the node from the image keeps or reads state that only its record holds:
  // an instance group then reads that state in before it binds the instance.
  virtual bool stan_poza_obrazem() const { return false; }
  // Writes the report line into `linia`; returns whether it is to be printed.
  virtual bool raport(std::string& linia) = 0;
  virtual std::uint8_t obsluz() { return 0; }
  virtual void edycja() {}
  virtual std::uint8_t zatwierdz() { return 0; }
  // Puts the node's own hint into the label; false when it has none.
  virtual bool podpowiedz() { return false; }
  virtual std::uint8_t wynik_popup(popup* /*p*/) { return 7; }

 protected:
  explicit Par(std::uint8_t rodzaj) : rodzaj_(rodzaj) {}
  // Called by the constructor of each family's base class.
  void dolacz_do_rodziny(std::uint8_t rodzina) { rodziny_ |= rodzina; }

 private:
  std::uint8_t rodzaj_;
  std::uint8_t rodziny_ = 0;
};

// A single parameter: one menu line.
class Par_Poj : public Par, public Linia {
 public:
  explicit Par_Poj(const char* nazwa, std::uint8_t rodzaj = RODZAJ_POJ)
      : Par(rodzaj), Linia(nazwa) {}
  bool raport(std::string& linia) override;
};

// A group: a sub-menu whose block in the image holds its children's values.
class Par_Gr : public Par, public Menu {
 public:
  Par_Gr(const char* nazwa, std::uint8_t liczba, const tekst_ref* podpowiedzi = nullptr)
      : Par(RODZAJ_GR), Menu(nazwa, liczba, podpowiedzi), dzieci(liczba, nullptr) {}

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  std::uint8_t obsluz() override;
  std::uint8_t wykonaj() override { return obsluz(); }

  virtual void powiaz(Kursor& k, std::uint8_t flagi);
  virtual void nazwa(std::string& bufor);

  // Installs a child at item i; the group owns it from now on.
  template <class T>
  T* wstaw(std::uint8_t i, T* dziecko) {
    if (i < dzieci.size()) {
      delete pozycje[i];
      dzieci[i] = dziecko;
      pozycje[i] = dziecko;
    }
    return dziecko;
  }
  Par* dziecko(std::uint8_t i) const { return i < dzieci.size() ? dzieci[i] : nullptr; }

  wektor_drzewa<Par*> dzieci;      // parallel to the menu items; nullptr for an absent child
  std::size_t poczatek_bloku = 0;  // offset of the group's first value in the image

 protected:
  // The report in parts, for a menu that leaves lines out itself: the group's own line, which
  // indents what follows and gives the indentation to restore; then one item.
  std::uint8_t raport_naglowka(std::string& linia);
  void raport_pozycji(std::uint8_t i, std::string& linia);
};
