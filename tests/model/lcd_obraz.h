// Stored pictures of the screen canvas: tests draw a known picture and compare the canvas with
// tests/data/lcd/NAME.txt, 80 lines of 160 characters, '.' white and '#' black.
//
// On a difference the actual picture is written beside the stored one as NAME.actual.txt (the
// same format, to copy over the stored picture once it is right) and NAME.actual.pgm (enlarged
// four times, for an image viewer), and the test fails naming them. With the environment
// variable LCD_ZAPISZ_OBRAZY=1 the canvas is stored as NAME.txt instead: look at it before
// committing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "lcd/lcd.h"
#include "model/sett.h"
#include "sett_fp3.h"

::testing::AssertionResult zgodny_z_obrazem(std::span<const std::uint8_t> kanwa,
                                            const std::string& nazwa);

// A settings set whose canvas is current and blank, in font 0 and English; the font and the
// language are process-wide, so they are put back after each test.
class KanwaLcd : public ::testing::Test {
 protected:
  void SetUp() override {
    ustawienia_ = nowe_ustawienia(6);
    ustaw_jezyk_tekstow(1);
    lcd_czcionka(0);
    lcd_czysc();
  }
  void TearDown() override {
    lcd_czcionka(0);
    ustaw_jezyk_tekstow(1);
  }
  std::span<const std::uint8_t> kanwa() const { return U().ekran_lcd; }
  int czarne() const {
    int n = 0;
    for (auto p : kanwa()) n += p != 0;
    return n;
  }
  bool pusta() const { return czarne() == 0; }

  std::unique_ptr<sett> ustawienia_;
};
