// Stand-ins for the tree items, dialogs and context menus that later families build, so that
// the engine's handling of them can be watched now.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "drzewo/par.h"
#include "drzewo/param.h"
#include "model/sett.h"
#include "sett_fp3.h"
#include "silnik/okna.h"

constexpr std::uint32_t A(std::uint8_t ss, std::uint8_t kk, std::uint8_t ii, std::uint8_t pp) {
  return std::uint32_t(ss) << 24 | std::uint32_t(kk) << 16 | std::uint32_t(ii) << 8 | pp;
}

inline sett_fp3& fp3(const std::unique_ptr<sett>& s) {
  return static_cast<sett_fp3&>(*s);
}

// A set in editor mode, as loading a file leaves it.
inline std::unique_ptr<sett> wczytany(int typ) {
  return wczytaj_ustawienia(nowe_ustawienia(typ)->zapisz());
}

// A parameter that records how the engine reached it and answers as it is told.
struct Atrapa : Par_Poj {
  explicit Atrapa(const char* nazwa) : Par_Poj(nazwa) {}
  void edycja() override { tryb_opisu = U().tryb_edycji; }
  std::uint8_t zatwierdz() override {
    tryb_akcji = U().tryb_edycji;
    return akcja ? akcja() : 0;
  }
  std::uint8_t wynik_popup(popup* p) override {
    okno = p;
    ++wyniki_okien;
    return wynik_okna;
  }

  std::function<std::uint8_t()> akcja;
  std::uint8_t tryb_opisu = 0xEE, tryb_akcji = 0xEE;
  std::uint8_t wynik_okna = 7;
  popup* okno = nullptr;
  int wyniki_okien = 0;
};

// A group of stand-ins installed at a root item a later family will fill.
inline Par_Gr* grupa_atrap(sett_fp3& u, std::uint8_t pozycja, int ile) {
  auto* g = u.korzen->wstaw(pozycja, new Par_Gr("Group", std::uint8_t(ile)));
  for (int i = 0; i < ile; ++i) g->wstaw(std::uint8_t(i), new Atrapa("Item"));
  return g;
}

inline Atrapa* atrapa(Par_Gr* g, std::uint8_t i) {
  return static_cast<Atrapa*>(g->dziecko(i));
}

struct OknoTestowe : popup {
  explicit OknoTestowe(std::uint8_t t, int* usuniete = nullptr) : typ_(t), usuniete_(usuniete) {}
  ~OknoTestowe() override {
    if (usuniete_) ++*usuniete_;
  }
  void opis_wiersza(std::uint32_t w) override {
    opisany = w;
    U().etykieta = "Row";
  }
  void podpowiedz(std::uint32_t) override { U().etykieta = "Row hint"; }
  std::uint8_t akcja(std::uint32_t w) override {
    wykonany = w;
    return na_akcje ? na_akcje() : 0;
  }
  std::uint8_t typ() const override { return typ_; }

  std::function<std::uint8_t()> na_akcje;
  std::uint32_t opisany = 0, wykonany = 0;
  std::uint8_t typ_;
  int* usuniete_;
};

struct KontekstTestowy : context {
  explicit KontekstTestowy(int* usuniete = nullptr) : context("Remove"), usuniete_(usuniete) {
    U().lista.push_back("Name and password");
  }
  ~KontekstTestowy() override {
    if (usuniete_) ++*usuniete_;
  }
  std::uint8_t wykonaj(std::uint8_t n) override {
    wybrany = n;
    return na_wybor ? na_wybor() : 0;
  }

  std::function<std::uint8_t()> na_wybor;
  int wybrany = -1;
  int* usuniete_;
};
