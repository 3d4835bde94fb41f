/*
 * Slow path of the cursor's transfer: enlarges a growing buffer to take a write, and drops or
 * zero-fills what still falls outside.
 */
#include "drzewo/kursor.h"

void Kursor::przenies_poza_buforem(void* wartosc, std::size_t n, bool zapis) {
  if (rosnacy_ && zapis && poz_ + n > rosnacy_->size()) rosnacy_->resize(poz_ + n);
  std::uint8_t* baza = rosnacy_ ? rosnacy_->data() : dane_;
  const std::size_t rozmiar = rosnacy_ ? rosnacy_->size() : rozmiar_;
  // Written so that poz_ + n cannot overflow.
  if (poz_ <= rozmiar && n <= rozmiar - poz_) {
    if (zapis)
      std::memcpy(baza + poz_, wartosc, n);
    else
      std::memcpy(wartosc, baza + poz_, n);
  } else {
    poza_ = true;
    if (!zapis) std::memset(wartosc, 0, n);
  }
  poz_ += n;
}
