#include "teksty/napisy.h"

#include <algorithm>

#include "teksty/id_tekstow.h"
#include "teksty/teksty.h"

std::string nazwa_wejscia(std::string_view wzor, int wejscie) {
  const std::size_t dolar = wzor.find('$');
  if (dolar == std::string_view::npos) return std::string(wzor);
  const int numer = ((wejscie + 1) % 100 + 100) % 100;
  std::string w(wzor.substr(0, dolar));
  w += tekst(TEKST_WE);
  w += static_cast<char>('0' + numer / 10);
  w += static_cast<char>('0' + numer % 10);
  w += wzor.substr(dolar + 1);
  return w;
}

void sortuj_teksty(std::vector<para_tekstu>& pary) {
  // std::string compares its chars as unsigned bytes, so national letters (bit 7 set) come
  // after ASCII. The smallest remaining pair is moved to the front by rotation, not by a swap,
  // so equal texts keep their order.
  for (auto i = pary.begin(); i != pary.end(); ++i) {
    auto najmniejszy = i;
    for (auto j = i + 1; j != pary.end(); ++j)
      if (j->first < najmniejszy->first) najmniejszy = j;
    std::rotate(i, najmniejszy, najmniejszy + 1);
  }
}

std::string polacz_linie(std::string_view s) {
  std::string w;
  w.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\n') {
      w += s[i];
    } else if (i > 0 && s[i - 1] == '-') {
      w.pop_back();
    } else {
      w += ' ';
    }
  }
  return w;
}

std::string usun_bit7(std::string_view s) {
  std::string w(s);
  for (char& c : w) c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
  return w;
}
