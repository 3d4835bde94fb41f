// Device message boxes through the program's handler.
#include <gtest/gtest.h>

#include "komunikaty_rejestr.h"
#include "model/sett.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"

namespace {

// The cases show what the handler receives: a leading "\x08" and the kind letter after it are
// removed, single line breaks become blanks, a blank line stays as one break, and the backtick
// glyph escape becomes UTF-8 ("20`tC" gives "20°C"). A bare "\x08" gives an empty text.
TEST(KomunikatUrzadzenia, MessageKindIsNotShownAndTheTextIsFolded) {
  const struct {
    const char* tekst;
    const char* pokazany;
  } przypadki[] = {
      {"\x08SBad file format", "Bad file format"},
      {"\x08NLine one\nline two\n\nNext", "Line one line two\nNext"},
      {"\x08", ""},
      {"", ""},
      {"No kind", "No kind"},
      {"20`tC", "20°C"},
  };
  RejestrKomunikatow rejestr;
  for (const auto& p : przypadki) {
    // Each case clears the collected list first, so index 0 is that case's own message and the
    // size check catches duplicate calls.
    rejestr.komunikaty.clear();
    komunikat_urzadzenia(p.tekst, KOMUNIKAT_OK);
    ASSERT_EQ(rejestr.komunikaty.size(), 1U);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, p.pokazany);
    EXPECT_EQ(rejestr.komunikaty[0].rodzaj, KOMUNIKAT_OK);
  }
}

TEST(KomunikatUrzadzenia, TheHandlersAnswerIsTheResult) {
  RejestrKomunikatow rejestr;
  for (bool odpowiedz : {true, false}) {
    // The result of komunikat_urzadzenia is the handler's answer, set here through
    // rejestr.odpowiedz. Trying both true and false keeps a fixed result from passing.
    rejestr.odpowiedz = odpowiedz;
    EXPECT_EQ(komunikat_urzadzenia(tekst(719), KOMUNIKAT_TAK_NIE), odpowiedz);
    EXPECT_EQ(rejestr.komunikaty.back().rodzaj, KOMUNIKAT_TAK_NIE);
  }
}

// Without a user interface a notice counts as read and a question as declined.
TEST(KomunikatUrzadzenia, AnEmptyHandlerRestoresTheDefault) {
  ustaw_obsluge_komunikatow([](const std::string&, int) { return false; });
  // An empty function replaces the always-false handler installed just above. Getting true for a
  // notice shows the default is back and the lambda is gone.
  ustaw_obsluge_komunikatow({});
  EXPECT_TRUE(komunikat_urzadzenia("Notice", KOMUNIKAT_OK));
  EXPECT_FALSE(komunikat_urzadzenia("Question?", KOMUNIKAT_TAK_NIE));
}

}  // namespace
