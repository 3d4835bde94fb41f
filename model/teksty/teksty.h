// Device texts: the six language tables, the current table and text references that follow a
// language switch. Texts here are device bytes (the device character set), zero-terminated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int LICZBA_TEKSTOW = 754;
constexpr int LICZBA_JEZYKOW =
    6;  // 0 Polish, 1 English, 2 French, 3 German, 4 Spanish, 5 Portuguese
constexpr int JEZYK_POLSKI = 0;
constexpr int JEZYK_ANGIELSKI = 1;

// The current table: entry k is text k of the current language. Its address is fixed, so a
// slot (the address of an entry) can be taken before any language is chosen. The entries are
// filled when the texts are first needed: read them through tekst() or a tekst_ref.
extern const char* biezace_teksty[LICZBA_TEKSTOW];

// Text k of the current language (English until a language is chosen); "" for ids out of range.
const char* tekst(int id);
int jezyk_tekstow();

// The table of one language (LICZBA_TEKSTOW entries), nullptr for a language out of range.
const char* const* teksty_urzadzenia(int jezyk);
// False when the language's data lack text id and the English text stands in for it.
bool tekst_przetlumaczony(int jezyk, int id);
// Faults found in the compiled-in data (bad lines, repeated ids, characters the device set
// cannot hold), one line each; empty when the data are clean.
const std::vector<std::string>& uwagi_do_tekstow();

// The first text while the current language is Polish, the second otherwise: for the few
// texts the table does not hold.
const char* pl_en(const char* polski, const char* angielski);

// A fixed literal or a slot of the current table; the list terminator has neither.
class tekst_ref {
 public:
  constexpr tekst_ref() = default;
  constexpr tekst_ref(const char* staly) : staly_(staly) {}
  // Text k of whatever language is current when the reference is read. An id out of range
  // gives an empty fixed text, not a terminator, so it cannot cut a list short.
  static constexpr tekst_ref slot(int id) {
    return id >= 0 && id < LICZBA_TEKSTOW ? tekst_ref(&biezace_teksty[id]) : tekst_ref("");
  }

  const char* tekst() const;
  bool pusty() const { return staly_ == nullptr && slot_ == nullptr; }

 private:
  constexpr explicit tekst_ref(const char* const* slot) : slot_(slot) {}
  const char* staly_ = nullptr;
  const char* const* slot_ = nullptr;
};

// Short form used by the option and hint lists of the parameter tree.
constexpr tekst_ref T(int id) {
  return tekst_ref::slot(id);
}
