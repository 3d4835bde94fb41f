// The set's memory of user media and characteristics: one list of each with the bytes every
// entry takes, a button under each list that adds an entry from a definition file, and the
// memory still free. The model keeps the entries and decides what a click on one offers.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_55;
}

class Tfr_sekcja_55 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_55(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_55() override;

  // A press on a list reaches the model only on an entry's name; the lists are numbered by row,
  // not in the rows of eight that the common handler assumes.
  void hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) override;

 protected:
  // The free memory as wiaz_wolna_pamiec shows it; every other control as on any screen.
  void wiaz(QWidget* kontrolka) override;
  // The media and characteristics lists, filled from the model by row.
  void wiaz_pojemnik(QWidget* pojemnik) override;

 private:
  // The cells (column, row) a filling wrote.
  using komorki = std::set<std::pair<int, int>>;
  void wypelnij_siatke(siatka* g, komorki* zapisane = nullptr);
  // The element's text, or its value when the model gives the figure as a value.
  QString tekst_pola(std::uint32_t adres);
  // The free memory, which the model gives as a value.
  void wiaz_wolna_pamiec();

  std::unique_ptr<Ui::Tfr_sekcja_55> ui;
};
