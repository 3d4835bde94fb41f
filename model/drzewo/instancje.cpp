/*
 * Keeps the state of groups replicated per instance. A Par_OpKan holds one fixed-size record per
 * instance in a single byte vector; on a switch it saves the tree's state into the old instance's
 * record and reads the new one's back. A Par_Wirt alias switches its group to its own instance
 * before forwarding each call. While binding, it skips blocks whose image bytes are unchanged
 * since the earlier image.
 */
#include "drzewo/instancje.h"

#include <algorithm>

#include "drzewo/stan_drzewa.h"
#include "sett_fp3.h"

void Par_OpKan::rejestruj(std::uint8_t liczba) {
  // The position taken here is the one that aliases built earlier took as pozycja_grupy, from
  // U().instancje.size() at their construction.
  U().instancje.push_back(this);
  std::vector<std::uint8_t> wzor;
  Kursor k(wzor);
  // Writing the freshly built state once yields both the record size and the template that every
  // instance starts from; for example, 40 bytes and liczba 8 give 320 bytes of records.
  przenies_rekord(k, true);
  rozmiar_rekordu = k.pozycja();
  wzor.resize(rozmiar_rekordu);
  rekordy.resize(std::size_t(liczba) * rozmiar_rekordu);
  bloki.assign(liczba, {0, 0});
  for (std::size_t n = 0; n < liczba; ++n)
    std::copy(wzor.begin(), wzor.end(), rekordy.begin() + n * rozmiar_rekordu);

  // The list holds only if it was made over the same layout as the records.
  std::vector<std::uint8_t> sprawdzenie(rozmiar_rekordu);
  Kursor s(sprawdzenie.data(), sprawdzenie.size());
  zbierz_stan_poza_obrazem(*this, s);
  // The noted layout is used only when writing through it fits exactly and reproduces the template
  // byte for byte; otherwise every switch walks przenies_rekord.
  caly_odczyt_ = s.poza_zakresem() || s.pozycja() != rozmiar_rekordu || sprawdzenie != wzor;
}

void Par_OpKan::zbierz_stan_poza_obrazem(Par& p, Kursor& k) {
  if (p.rodzaj() != RODZAJ_GR) {
    if (p.stan_poza_obrazem()) stan_poza_obrazem_.emplace_back(&p, k.pozycja());
    p.przenies_rekord(k, true);
  } else {
    for (Par* d : static_cast<Par_Gr&>(p).dzieci)
      if (d) zbierz_stan_poza_obrazem(*d, k);
    std::uint32_t start = std::uint32_t(static_cast<Par_Gr&>(p).poczatek_bloku);
    // A group's block start goes after its children, the same order that przenies_wg_ukladu
    // replays.
    k.slowo32(start, true);
  }
  uklad_rekordu_.push_back(&p);
}

void Par_OpKan::przenies_wg_ukladu(Kursor& k, bool zapis) {
  if (caly_odczyt_) {
    przenies_rekord(k, zapis);
    return;
  }
  for (Par* p : uklad_rekordu_) {
    if (p->rodzaj() != RODZAJ_GR) {
      p->przenies_rekord(k, zapis);
      continue;
    }
    auto& g = static_cast<Par_Gr&>(*p);
    std::uint32_t start = std::uint32_t(g.poczatek_bloku);
    k.slowo32(start, zapis);
    // Reading restores the block start that the write stored.
    if (!zapis) g.poczatek_bloku = start;
  }
}

void Par_OpKan::przelacz(std::uint8_t n, bool caly_rekord) {
  // A switch to the current instance, with an empty record or past the records, moves nothing; the
  // current instance is still published and po_wyborze still runs.
  if (n != biezaca && rozmiar_rekordu > 0 &&
      (std::size_t(n) + 1) * rozmiar_rekordu <= rekordy.size()) {
    const bool raport = drzewo.numer_raportu != 0;
    // During a report, when rekord_jak_stan, the record already holds the current state, so saving
    // it again is skipped.
    if (!(raport && rekord_jak_stan)) {
      Kursor zapis(rekordy.data(), rekordy.size(), std::size_t(biezaca) * rozmiar_rekordu);
      przenies_wg_ukladu(zapis, true);
    }
    biezaca = n;
    const std::size_t rekord = std::size_t(n) * rozmiar_rekordu;
    if (caly_rekord || caly_odczyt_) {
      Kursor odczyt(rekordy.data(), rekordy.size(), rekord);
      przenies_wg_ukladu(odczyt, false);
      rekord_jak_stan = raport;
    } else {
      // Binding replaces the rest from the image; reading it in first would be undone.
      for (const auto& [p, przesuniecie] : stan_poza_obrazem_) {
        Kursor odczyt(rekordy.data(), rekordy.size(), rekord + przesuniecie);
        p->przenies_rekord(odczyt, false);
      }
      rekord_jak_stan = false;
    }
    // Marks n as possibly differing from its block in the image until zapisana_w_obrazie resets
    // the bits.
    zmienione |= std::uint64_t(1) << (n & 63);
  }
  drzewo.biezaca_instancja = biezaca;
  po_wyborze();
}

std::size_t Par_OpKan::koniec_bez_zmian(std::uint8_t n, std::size_t poczatek) const {
  const std::uint8_t* przed = drzewo.obraz_przed;
  // Returns 0, meaning the block is bound normally, when there is no earlier image, the instance
  // may have changed, or no block is known for it.
  if (!przed || zmieniona(n) || n >= bloki.size()) return 0;
  const auto [p, k] = bloki[n];
  const auto& obraz = U().obraz_ustawien;
  // Example: a block noted at 100..180, with the cursor at 100 and bytes 100..179 equal in both
  // images, gives 180, the caller's new cursor position.
  if (p != poczatek || k <= p || k > obraz.size()) return 0;
  return std::equal(przed + p, przed + k, obraz.begin() + std::ptrdiff_t(p)) ? k : 0;
}

void Par_OpKan::zapamietaj_blok(std::uint8_t n, std::size_t poczatek, std::size_t koniec) {
  if (n < bloki.size()) bloki[n] = {poczatek, koniec};
}

void Par_OpKan::nazwa(std::string& bufor) {
  // Falls back to the group's own name when the current instance's value gives none.
  if (!nazwa_wartosci(biezaca, bufor)) Par_Gr::nazwa(bufor);
}

Par_Wirt::Par_Wirt(std::uint8_t inst)
    : Par_Poj("", RODZAJ_ALIAS),
      pozycja_grupy(std::uint8_t(U().instancje.size())),
      instancja(inst) {}

Par_OpKan* Par_Wirt::grupa(bool caly_rekord) {
  auto& rejestr = biezace_ustawienia->instancje;
  if (pozycja_grupy >= rejestr.size()) return nullptr;
  Par_OpKan* g = rejestr[pozycja_grupy];
  // Switches when the group holds another instance or when the published current instance is
  // another one, as after a switch of a different group.
  if (g->biezaca != instancja || drzewo.biezaca_instancja != instancja) {
    if (caly_rekord)
      g->wybierz_instancje(instancja);
    else
      g->wybierz_do_powiazania(instancja);
  }
  return g;
}

std::uint8_t Par_Wirt::stan() {
  return uklad_wartosci(instancja) == drzewo.biezacy_uklad ? 1 : 0;
}

void Par_Wirt::domyslna() {
  if (Par_OpKan* g = grupa()) g->domyslna();
}

int Par_Wirt::przenies(Kursor& k, std::uint8_t flagi) {
  // With aliases excluded, the alias returns 1 and moves nothing.
  if (flagi & PRZ_BEZ_ALIASOW) return 1;
  if (flagi & PRZ_ZMIENIONE) {
    auto& rejestr = biezace_ustawienia->instancje;
    // An unchanged instance is not written: bez_zmian keeps up the group's derived state and 0 is
    // returned.
    if (pozycja_grupy < rejestr.size() && !rejestr[pozycja_grupy]->zmieniona(instancja)) {
      rejestr[pozycja_grupy]->bez_zmian(instancja);
      return 0;
    }
  }
  if (Par_OpKan* g = grupa()) return g->przenies(k, flagi);
  return 0;
}

void Par_Wirt::powiaz(Kursor& k, std::uint8_t flagi) {
  auto& rejestr = biezace_ustawienia->instancje;
  if (pozycja_grupy >= rejestr.size()) return;
  Par_OpKan& g = *rejestr[pozycja_grupy];
  const std::size_t poczatek = k.pozycja();
  // When the image bytes at this position are the block as last bound, the cursor jumps past them
  // and nothing is read.
  if (const std::size_t koniec = g.koniec_bez_zmian(instancja, poczatek)) {
    k.ustaw(koniec);
    g.bez_zmian(instancja);
    return;
  }
  // Reading the block in replaces the instance's state; writing it out takes all of it.
  grupa((flagi & PRZ_ZAPIS) != 0)->powiaz(k, flagi);
  // Notes where the block lay, for the next koniec_bez_zmian check.
  g.zapamietaj_blok(instancja, poczatek, k.pozycja());
}

// Each forwarding call switches the group to this instance first; without a group it returns false
// or 0.
bool Par_Wirt::raport(std::string& linia) {
  Par_OpKan* g = grupa();
  return g ? g->raport(linia) : false;
}

std::uint8_t Par_Wirt::obsluz() {
  Par_OpKan* g = grupa();
  return g ? g->obsluz() : 0;
}

void Par_Wirt::edycja() {
  if (Par_OpKan* g = grupa()) g->edycja();
}

std::uint8_t Par_Wirt::zatwierdz() {
  Par_OpKan* g = grupa();
  return g ? g->zatwierdz() : 0;
}

bool Par_Wirt::podpowiedz() {
  Par_OpKan* g = grupa();
  return g ? g->podpowiedz() : false;
}
