#include "uklady/nazwa_ukladu.h"

void dopisz_nazwe_ukladu(std::string& bufor, std::uint8_t uklad) {
  // The "$" stands for the application letter.
  if (!bufor.empty() && bufor.back() == '$' && uklad < 6) bufor.back() = "ABCXYZ"[uklad];
}
