#include "formuly/par_form.h"

#include <algorithm>

#include "drzewo/linia_raportu.h"
#include "drzewo/stan_drzewa.h"
#include "formuly/bledy.h"
#include "formuly/obszar.h"
#include "formuly/okno_formuly.h"
#include "jednostki/par_jedn.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"
#include "uklady/wartosci_ukladu.h"
#include "wartosci/kanal_d.h"

namespace {

constexpr int TEKST_FORMULA = 445, TEKST_EDYCJA = 209;
// The label of a system's flow formula names the flow; the device has no text of its own for it,
// only a Polish one beside the English.
constexpr const char* FORMULA_DLA = "Formula for ";
constexpr const char* FORMULA_DLA_PL = "Formu`la dla ";
// Marks in reports a stored code that the device would refuse.
constexpr const char* ZNAK_BLEDU = " (!)";

// A report changes no symbol: its formulas share the symbols gathered for its first one.
const symbole_wartosci& symbole_raportu() {
  static raz_na_raport<symbole_wartosci> symbole;
  return symbole.daj(zbierz_symbole);
}

Par_KanD* wartosc_dodatkowa(std::uint8_t v) {
  Par_Kan* k = kanal(v);
  return k && (cechy_wartosci(v) & CECHA_DODATKOWA) ? static_cast<Par_KanD*>(k) : nullptr;
}

std::uint8_t kontrola_wlasciciela(std::uint8_t wlasciciel) {
  return wlasciciel < LICZBA_WARTOSCI ? kontrola_wartosci(wlasciciel)
                                      : std::uint8_t(KONTROLA_PELNA);
}

kod_formuly domyslny_kod(std::uint8_t wlasciciel) {
  return wartosc_dodatkowa(wlasciciel) ? kod_formuly() : kod_formuly("0");
}

}  // namespace

Par_Form::Par_Form(std::uint8_t w) : Par_Poj(tekst(TEKST_FORMULA)), wlasciciel(w) {
  if (biezace_ustawienia) U().formuly.push_back(this);
}

bool Par_Form::w_uzyciu() const {
  if (Par_KanD* d = wartosc_dodatkowa(wlasciciel)) return d->typ() == TYP_OBLICZANA;
  if (wlasciciel < PIERWSZA_DODATKOWA) return formula_przeplywu(wlasciciel) == this;
  return true;
}

void Par_Form::domyslna() {
  ustaw(domyslny_kod(wlasciciel));
}

void Par_Form::wczytaj(const kod_formuly& kod) {
  kod_ = kod;
  bledna_ = false;
}

void Par_Form::ustaw(const kod_formuly& kod) {
  wczytaj(kod);
  if (biezace_ustawienia) przelicz_formuly(U());
}

blad_formuly Par_Form::zapisz(std::string_view tekst) {
  sett_fp3& u = U();
  const std::size_t miejsce = kod_.size() + 1 + u.liczniki.wolne;
  const wynik_formuly w = kompiluj_formule(tekst, miejsce, wlasciciel,
                                           kontrola_wlasciciela(wlasciciel), u.liczniki.zaleznosci);
  if (w.blad.kod) return w.blad;
  ustaw(w.kod);
  // A value that keeps its units takes the one its formula computes.
  Par_KanD* d = wartosc_dodatkowa(wlasciciel);
  if (d && d->typ() == TYP_OBLICZANA && !d->ignoruje_jednostki())
    d->jednostka_d()->dobierz(w.jednostka);
  return {};
}

bool Par_Form::raport(std::string& linia) {
  linia_raportu(linia, nazwa_linii, tekst_formuly(kod_, symbole_raportu()));
  if (bledna_) linia += ZNAK_BLEDU;
  return true;
}

void Par_Form::edycja() {
  sett_fp3& u = U();
  if (u.tryb_edycji != TRYB_POKAZ) {
    u.etykieta = ::tekst(TEKST_EDYCJA);
    return;
  }
  // The text alone: the line edits it as typed.
  u.wartosc_tekst = tekst_formuly(kod_, zbierz_symbole());
  if (wlasciciel >= PIERWSZA_DODATKOWA) return;
  std::string przeplyw;
  opis_wartosci(wlasciciel, 0, BEZ_SUMATORA, przeplyw);
  u.etykieta = (jezyk_tekstow() == JEZYK_POLSKI ? FORMULA_DLA_PL : FORMULA_DLA) + przeplyw;
}

std::uint8_t Par_Form::zatwierdz() {
  if (U().tryb_edycji != TRYB_POKAZ) {
    // The button: the editor starts from the formula as it is; the engine reports the dialog.
    new popup59(*this);
    return cd_odswiez;
  }
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  const blad_formuly b = zapisz(wpisany);
  if (!b.kod) return cd_przebuduj;
  // The editor shows what was typed with the error's span selected, so nothing typed is lost.
  new popup59(*this, wpisany, b);
  return cd_odswiez;
}

void przelicz_formuly(sett_fp3& u) {
  liczniki_formul l;
  std::size_t zajete = 0;
  for (Par_Form* f : u.formuly) {
    zajete += f->kod().size() + 1;
    if (!f->w_uzyciu()) {
      f->oznacz(false);
      continue;
    }
    const std::uint8_t kontrola = kontrola_wlasciciela(f->wlasciciel);
    // An empty formula defines nothing yet: it is not an error on its own.
    f->oznacz(!f->kod().empty() && !policz_formule(f->kod(), f->wlasciciel, kontrola, 1, l));
  }
  // The systems' templates count no use, but a value computed by one depends on what it reads,
  // so no formula may close a cycle through it.
  for (std::uint8_t v = 0; v < PIERWSZA_DODATKOWA; ++v) {
    Par_Kan* k = kanal(v);
    if (!k) continue;
    // A flow with a formula of its own gives that formula as its template; it was counted above.
    const kod_formuly& wzor = k->wzor();
    if (!wzor.empty() && !formula_przeplywu(v)) policz_formule(wzor, v, KONTROLA_WZORCA, 1, l);
  }
  l.wolne = OBSZAR_FORMUL - std::min(zajete, OBSZAR_FORMUL);
  u.liczniki = l;
}

void zapisz_formuly(sett_fp3& u) {
  std::vector<kod_formuly> kody;
  kody.reserve(u.formuly.size());
  for (Par_Form* f : u.formuly) kody.push_back(f->kod());
  const std::vector<std::uint8_t> obszar = upakuj_formuly(kody);
  Kursor k(u.obraz_ustawien.data(), u.obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU, u.koniec_obrazu);
  for (std::uint8_t b : obszar) k.bajt(b, true);
}

void czytaj_formuly(sett_fp3& u) {
  const std::size_t poczatek =
      std::min(u.koniec_obrazu, u.obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU);
  const std::span<const std::uint8_t> obszar(
      u.obraz_ustawien.data() + poczatek, u.obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU - poczatek);
  const std::vector<kod_formuly> kody = czytaj_obszar(obszar, u.formuly.size());
  // Set the codes first: counting a formula looks at the others' owners.
  for (std::size_t i = 0; i < u.formuly.size(); ++i) {
    Par_Form& f = *u.formuly[i];
    f.wczytaj(i < kody.size() ? kody[i] : domyslny_kod(f.wlasciciel));
  }
  przelicz_formuly(u);
}
