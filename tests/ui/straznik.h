// A step that hangs fails its test at once, named, instead of blocking the whole run until
// CTest's timeout ends it without a word.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class straznik {
 public:
  // Ends the process with a failure when it is not destroyed within `limit`.
  straznik(std::string krok, std::chrono::seconds limit)
      : watek([this, krok = std::move(krok), limit] {
          std::unique_lock blokada(mutex);
          if (zbudzenie.wait_for(blokada, limit, [this] { return koniec; })) return;
          std::fprintf(stderr, "FAIL! %s did not end within %lld s\n", krok.c_str(),
                       static_cast<long long>(limit.count()));
          std::fflush(stderr);
          std::_Exit(EXIT_FAILURE);
        }) {}
  ~straznik() {
    {
      const std::lock_guard blokada(mutex);
      koniec = true;
    }
    zbudzenie.notify_one();
    watek.join();
  }
  straznik(const straznik&) = delete;
  straznik& operator=(const straznik&) = delete;

 private:
  std::mutex mutex;
  std::condition_variable zbudzenie;
  bool koniec = false;
  std::thread watek;  // last: it starts once the rest is in place
};
