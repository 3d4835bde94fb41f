/*
 * Creates a set for a K740 or R740 type with defaults, bound, history cleared; other types give
 * null.
 */
#include "sett.h"

#include "sett_fp3.h"

sett::~sett() = default;

std::unique_ptr<sett> nowe_ustawienia(int typ) {
  if (typ < K740_METRYCZNY || typ > R740_IMPERIALNY) return nullptr;
  auto u = std::make_unique<sett_fp3>(typ);
  u->domyslne();
  u->powiaz();
  u->zeruj_historie();
  return u;
}
