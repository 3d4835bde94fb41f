// The expression tree of a formula: built from its byte code to check types and units, fold
// constants and derive the unit of the result. Trees are never stored; the byte code is.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "formuly/kod.h"
#include "formuly/tekst.h"
#include "jednostki/jednostki.h"

// How units are checked: not at all ("Ignore units"), for a value or relay, for a template.
enum : std::uint8_t { KONTROLA_BEZ = 0, KONTROLA_PELNA = 1, KONTROLA_WZORCA = 2 };

// Errors of parsing and checking (the formula's own error codes).
enum : std::uint8_t {
  BF_ZNAK = 1,
  BF_KONIEC = 2,
  BF_ZA_DUZO_ARGUMENTOW = 3,
  BF_ZA_MALO_ARGUMENTOW = 4,
  BF_BRAK_WYRAZENIA = 5,
  BF_BRAK_LEWEGO = 6,
  BF_OPERATOR_UNARNY = 7,
  BF_ZA_DLUGA_LICZBA = 8,
  BF_BRAK_WYKLADNIKA = 9,
  BF_ZLY_WYKLADNIK = 10,
  BF_WYKLADNIK_POZA_ZAKRESEM = 11,
  BF_ZLA_LICZBA = 12,
  BF_OCZEKIWANA_LICZBOWA = 13,
  BF_OCZEKIWANA_LOGICZNA = 14,
  BF_PUSTA = 15,
  BF_ROZNE_W_SUMIE = 17,
  BF_ROZNE_W_POROWNANIU = 18,
  BF_ROZNE_W_WARUNKU = 19,
  BF_NIEZNANA_JEDNOSTKA = 20,
  BF_BRAK_JEDNOSTKI_WYNIKU = 21,
  BF_NIE_STRUMIEN_MASY = 22,
  // 22 + an error of the text stage: 23-30
  BF_TEKST = 22,
};

struct liczniki_formul;

// What a check needs besides the tree.
struct kontekst_sprawdzania {
  std::uint8_t kontrola = KONTROLA_PELNA;
  blad_formuly blad;  // position and length in the byte code
};

class Wyraz {
 public:
  Wyraz(std::size_t poczatek, std::size_t koniec) : poczatek(poczatek), koniec(koniec) {}
  virtual ~Wyraz() = default;
  Wyraz(const Wyraz&) = delete;
  Wyraz& operator=(const Wyraz&) = delete;
  // From the thread's free list of nodes (pula_wezlow.cpp).
  static void* operator new(std::size_t rozmiar);
  static void operator delete(void* p, std::size_t rozmiar);

  // Marks the referenced values (bit v) and adds the size of the node's device code.
  virtual void rozmiar(std::uint64_t& wartosci, int& bajty) const = 0;
  // Adds to the usage counters of the referenced values: `delta` to the references,
  // `delta_liczbowa` to the numeric ones.
  virtual void licz_uzycia(liczniki_formul&, int /*delta*/, int /*delta_liczbowa*/) const {}
  virtual bool stala() const { return false; }
  virtual float wartosc() const { return 0; }
  // Checks the node for the expected type; gives its unit in `j`. May give a node to stand in
  // its place. On an error the context's error is set.
  virtual std::unique_ptr<Wyraz> sprawdz(kontekst_sprawdzania& k, bool logiczny, jednostka& j) = 0;

  std::size_t poczatek, koniec;  // the node's bytes in the code
};

// Checks `w` and puts a stand-in node in its place; false on an error.
bool sprawdz_wezel(std::unique_ptr<Wyraz>& w, kontekst_sprawdzania& k, bool logiczny, jednostka& j);

class Wyr_St : public Wyraz {
 public:
  enum : std::uint8_t { LICZBOWA = 1, LOGICZNA = 2, JEDEN = 0x80 };
  Wyr_St(std::size_t p, std::size_t k, float w, std::uint8_t typ, std::uint8_t jedn = 0)
      : Wyraz(p, k), wartosc_(w), typ(typ), jednostka(jedn) {}

  void rozmiar(std::uint64_t& wartosci, int& bajty) const override;
  bool stala() const override { return true; }
  float wartosc() const override { return wartosc_; }
  std::unique_ptr<Wyraz> sprawdz(kontekst_sprawdzania& k, bool logiczny, ::jednostka& j) override;

  float wartosc_;
  std::uint8_t typ;
  std::uint8_t jednostka;  // unit index; 0 for a written number
};

// A value (byte 128 + v), another operand (16-31) or a measuring system's constant, whose
// value the model does not know.
class Wyr_Zm : public Wyraz {
 public:
  Wyr_Zm(std::size_t p, std::size_t k, std::uint8_t bajt) : Wyraz(p, k), bajt(bajt) {}

  void rozmiar(std::uint64_t& wartosci, int& bajty) const override;
  void licz_uzycia(liczniki_formul& l, int delta, int delta_liczbowa) const override;
  std::unique_ptr<Wyraz> sprawdz(kontekst_sprawdzania& k, bool logiczny, jednostka& j) override;
  // The value referenced; 255 for the other operands.
  std::uint8_t wartosc_zmiennej() const;

  std::uint8_t bajt;
  std::uint8_t rodzaj = 0;  // 0 numeric, 1 logical reference
};

// A node's arguments, kept in the node: a load checks every formula of the set, and each check
// builds a tree.
class argumenty_wezla {
 public:
  using wezel = std::unique_ptr<Wyraz>;

  void push_back(wezel w) { pola_[n_++] = std::move(w); }
  std::size_t size() const { return n_; }
  wezel& operator[](std::size_t i) { return pola_[i]; }
  const wezel& operator[](std::size_t i) const { return pola_[i]; }
  wezel& back() { return pola_[n_ - 1]; }
  const wezel* begin() const { return pola_.data(); }
  const wezel* end() const { return pola_.data() + n_; }

 private:
  std::array<wezel, NAJWIECEJ_ARGUMENTOW> pola_;
  std::uint8_t n_ = 0;
};

class Wyr_Fcja : public Wyraz {
 public:
  Wyr_Fcja(std::size_t p, std::size_t k, std::uint8_t kod) : Wyraz(p, k), kod(kod) {}

  void rozmiar(std::uint64_t& wartosci, int& bajty) const override;
  void licz_uzycia(liczniki_formul& l, int delta, int delta_liczbowa) const override;
  std::unique_ptr<Wyraz> sprawdz(kontekst_sprawdzania& k, bool logiczny, jednostka& j) override;

  std::uint8_t kod;
  argumenty_wezla argumenty;
};

struct wynik_parsowania {
  std::unique_ptr<Wyraz> drzewo;  // none on an error
  blad_formuly blad;              // position and length in the byte code
};
wynik_parsowania parsuj_wyrazenie(std::string_view kod);

// Makes `w`, whose unit is `z`, deliver its value in unit `na`.
void przelicz_jednostke(std::unique_ptr<Wyraz>& w, const jednostka& z, const jednostka& na);

// What the result of a formula must be.
enum : std::uint8_t { WYNIK_DOWOLNY = 0, WYNIK_ZNANA_JEDNOSTKA = 1, WYNIK_STRUMIEN_MASY = 2 };
// Checks the whole tree; gives the unit of the result in `j`. False on an error.
bool sprawdz_formule(std::unique_ptr<Wyraz>& drzewo, kontekst_sprawdzania& k, bool logiczny,
                     jednostka& j, std::uint8_t ograniczenie);
