// Records the device messages a test provokes and answers them.
#pragma once

#include <string>
#include <vector>

#include "model/sett.h"

struct RejestrKomunikatow {
  struct Komunikat {
    std::string tekst;
    int rodzaj;
  };
  std::vector<Komunikat> komunikaty;
  bool odpowiedz = true;

  // The handler captures this, appending each message and answering with odpowiedz; copies are
  // deleted so that pointer stays valid.
  RejestrKomunikatow() {
    ustaw_obsluge_komunikatow([this](const std::string& t, int r) {
      komunikaty.push_back({t, r});
      return odpowiedz;
    });
  }
  // Clears the handler so no message reaches a destroyed register.
  ~RejestrKomunikatow() { ustaw_obsluge_komunikatow({}); }
  RejestrKomunikatow(const RejestrKomunikatow&) = delete;
  RejestrKomunikatow& operator=(const RejestrKomunikatow&) = delete;
};
