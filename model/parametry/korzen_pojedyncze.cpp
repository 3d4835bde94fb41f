#include "parametry/korzen_pojedyncze.h"

#include "jednostki/jednostki.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"

namespace {
constexpr int TEKST_CISNIENIE = 38, TEKST_CZAS_LETNI = 40;

const tekst_ref opcje_czasu_letniego[] = {T(42), T(43), tekst_ref()};
const tekst_ref opcje_nie_tak[] = {T(TEKST_NIE), T(TEKST_TAK), tekst_ref()};
}  // namespace

Par_CisnNorm::Par_CisnNorm()
    : Par_Liczba(tekst(TEKST_CISNIENIE), szukaj_jednostki("kPa", false), 5, ZMIENNE_MIEJSCA,
                 U().imperialne ? 0.5f : 50.f, U().imperialne ? 1.1f : 110.f) {}

void Par_CisnNorm::domyslna() {
  Par_Liczba::domyslna();
  if (U().imperialne) {
    wartosc = 1.0f;
    miejsca = 4;
  } else {
    wartosc = 101.33f;
    miejsca = 2;
  }
}

Par_CzasLetni::Par_CzasLetni() : Par_Opcja(tekst(TEKST_CZAS_LETNI), opcje_czasu_letniego) {}

// The line is never shown, so its name is not a device text.
Par_UnitSet::Par_UnitSet() : Par_Opcja("Imperial units", opcje_nie_tak) {}

void Par_UnitSet::domyslna() {
  wybrana = U().imperialne ? 1 : 0;
}

Par_PrzSum::Par_PrzSum() : Par_Poj("") {
  przydzial.fill(255);
  U().prz_sum = this;
}

int Par_PrzSum::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_PrzSum::przenies_rekord(Kursor& k, bool zapis) {
  k.przenies(przydzial.data(), przydzial.size(), zapis);
  // An entry holds a value (plus 128 for the second shared kind); one naming no value is free.
  if (!zapis)
    for (std::uint8_t& p : przydzial)
      if ((p & 127) >= LICZBA_WARTOSCI) p = 255;
}
