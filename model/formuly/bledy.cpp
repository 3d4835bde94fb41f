#include "formuly/bledy.h"

#include "formuly/wyrazenie.h"
#include "teksty/id_tekstow.h"
#include "teksty/teksty.h"

namespace {

constexpr int BRAK = -1;
constexpr int TEKST_BRAK_SYMBOLU = 753;
constexpr int TEKST_PUSTA_PRZEKAZNIKA = 243;

struct teksty_bledu {
  int tytul, opis;
};
// By error code 0-30.
// clang-format off
constexpr teksty_bledu TEKSTY[] = {
    {BRAK, BRAK}, {214, 215},   {216, 217},
    {218, 219},   {220, 221},   {222, 223},
    {224, 225},   {226, 227},   {228, 229},
    {230, 231},   {232, 231},   {233, 234},
    {235, 236},   {237, 238},   {239, 240},
    {241, 242},   {BRAK, BRAK}, {244, 245},
    {244, 246},   {244, 247},   {248, 249},
    {250, 251},   {252, 253},   {254, BRAK},
    {255, BRAK},  {256, BRAK},  {257, BRAK},
    {BRAK, BRAK},  // a tag of a value not in use: its list never holds one
    {TEKST_NIE_DO_UZYCIA, BRAK}, {TEKST_NIE_DO_UZYCIA, BRAK}, {TEKST_BRAK_SYMBOLU, BRAK}};
// clang-format on

// A message text's kind mark (byte 8 and a letter) is no part of what a title shows.
std::string bez_rodzaju(const char* t) {
  std::string s = t;
  if (s.size() >= 2 && s[0] == '\x08') s.erase(0, 2);
  return s;
}

}  // namespace

std::string tytul_bledu_formuly(std::uint8_t kod) {
  if (kod >= std::size(TEKSTY) || TEKSTY[kod].tytul == BRAK) return {};
  return bez_rodzaju(tekst(TEKSTY[kod].tytul));
}

std::string opis_bledu_formuly(std::uint8_t kod, bool przekaznik) {
  if (kod >= std::size(TEKSTY) || TEKSTY[kod].opis == BRAK) return {};
  if (przekaznik && kod == BF_PUSTA) return tekst(TEKST_PUSTA_PRZEKAZNIKA);
  return tekst(TEKSTY[kod].opis);
}

std::string tekst_bledu_formuly(std::uint8_t kod, bool przekaznik) {
  std::string t = tytul_bledu_formuly(kod);
  const std::string opis = opis_bledu_formuly(kod, przekaznik);
  if (!opis.empty()) t += "\n\n" + opis;
  return t;
}
