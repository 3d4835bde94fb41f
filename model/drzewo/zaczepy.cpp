// Answers the tree gets about values and measuring systems. The value and measuring-system
// objects register in the settings set; until a value has its object, it belongs to no system.
#include "drzewo/zaczepy.h"

std::uint8_t uklad_wartosci(std::uint8_t /*v*/) {
  return 255;
}

bool nazwa_wartosci(std::uint8_t /*v*/, std::string& /*bufor*/) {
  return false;
}

void dopisz_nazwe_ukladu(std::string& bufor, std::uint8_t uklad) {
  // The "$" stands for the application letter.
  if (!bufor.empty() && bufor.back() == '$' && uklad < 6) bufor.back() = "ABCXYZ"[uklad];
}

bool port_sms() {
  return false;
}

std::string tekst_jednostki(std::uint8_t /*kod*/) {
  return {};
}

bool wejscie_przypisane(std::uint8_t /*n*/) {
  return true;
}

long szerokosc_opisu(const std::string& /*tekst*/, int /*czcionka*/) {
  return 0;
}
