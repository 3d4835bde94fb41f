// Groups replicated per instance (one instance per value) and the aliases that stand for one
// instance of such a group at some place in the menu.
#pragma once

#include <utility>

#include "drzewo/par.h"

class Par_OpKan : public Par_Gr {
 public:
  using Par_Gr::Par_Gr;

  // Switches the group's state to instance n; publishes n as the current instance.
  void wybierz_instancje(std::uint8_t n) { przelacz(n, true); }
  // The same for an instance whose block is read in next: of its record it reads in only what
  // reading the block does not replace.
  void wybierz_do_powiazania(std::uint8_t n) { przelacz(n, false); }
  void nazwa(std::string& bufor) override;

  // Whether instance n may differ from its block in the image: it was current since the image
  // was last written from the tree. An instance's state changes only while it is current.
  bool zmieniona(std::uint8_t n) const { return n >= 64 || (zmienione >> n & 1); }
  // The image now holds every instance: only the current one can change before the next write.
  void zapisana_w_obrazie() { zmienione = std::uint64_t(1) << (biezaca & 63); }
  // Instead of writing instance n, which has not changed, into the image: keeps up what the
  // group derives from other parameters.
  virtual void bez_zmian(std::uint8_t /*n*/) {}
  // The end of instance n's block when binding it at `poczatek` would read what it holds already
  // (see stan_drzewa::obraz_przed); 0 when it has to be bound.
  std::size_t koniec_bez_zmian(std::uint8_t n, std::size_t poczatek) const;
  void zapamietaj_blok(std::uint8_t n, std::size_t poczatek, std::size_t koniec);

  std::uint8_t biezaca = 0;
  // While a whole set's report is written: the current instance was read from its record during
  // it, and a report changes no state, so the record holds it still.
  bool rekord_jak_stan = false;
  std::size_t rozmiar_rekordu = 0;
  std::vector<std::uint8_t> rekordy;            // liczba x rozmiar_rekordu bytes
  std::uint64_t zmienione = ~std::uint64_t(0);  // bit n: instance n (see zmieniona)
  // Per instance: where its block was last bound, start and end (equal while unknown).
  std::vector<std::pair<std::size_t, std::size_t>> bloki;

 protected:
  // Called by a replicated group last in its constructor, once its children are installed.
  void rejestruj(std::uint8_t liczba);
  // Keeps up what the group derives from its current instance, once it is switched.
  virtual void po_wyborze() {}

 private:
  void przelacz(std::uint8_t n, bool caly_rekord);
  // Writes the record as przenies_rekord does, noting its layout and the nodes that keep state
  // apart from the image (Par::stan_poza_obrazem) with their offsets.
  void zbierz_stan_poza_obrazem(Par& p, Kursor& k);
  // Moves the record as przenies_rekord does, from the layout noted instead of walking the tree:
  // every switch of an instance moves a whole record.
  void przenies_wg_ukladu(Kursor& k, bool zapis);

  // The record's nodes in order; a group moves only the start of its block, after its children.
  std::vector<Par*> uklad_rekordu_;
  // Where in a record the nodes whose state binding keeps are; all of the record is moved by
  // przenies_rekord instead while `caly_odczyt` (the lists could not be made).
  std::vector<std::pair<Par*, std::size_t>> stan_poza_obrazem_;
  bool caly_odczyt_ = true;
};

class Par_Wirt : public Par_Poj {
 public:
  // Takes the position in the registry that its instance group will register at.
  explicit Par_Wirt(std::uint8_t instancja);

  std::uint8_t stan() override;
  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  bool raport(std::string& linia) override;
  std::uint8_t obsluz() override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  bool podpowiedz() override;
  // Binds the instance's block at the cursor and moves the cursor behind it.
  void powiaz(Kursor& k, std::uint8_t flagi);

  // The instance group switched to this alias's instance (nullptr while it does not exist).
  Par_OpKan* grupa() { return grupa(true); }

  std::uint8_t pozycja_grupy;
  std::uint8_t instancja;

 private:
  // `caly_rekord` false: the instance's block is read in next (Par_OpKan::wybierz_do_powiazania).
  Par_OpKan* grupa(bool caly_rekord);
};
