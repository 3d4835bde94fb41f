// Device texts: the six language tables, the current table and text references that follow a
// language switch. Texts here are device bytes (the device character set), zero-terminated.
#pragma once

#include <cstdint>

constexpr int LICZBA_TEKSTOW = 753;
constexpr int LICZBA_JEZYKOW = 6;  // 0 Polish, 1 English, 2 French, 3 German, 4 Spanish, 5 Portuguese

// The current table: entry k is text k of the current language. Its address is fixed, so a
// slot (the address of an entry) can be taken before any language is chosen.
extern const char* biezace_teksty[LICZBA_TEKSTOW];

// Text k of the current language (English until a language is chosen); "" for ids out of range.
const char* tekst(int id);
int jezyk_tekstow();

// A fixed literal or a slot of the current table; the list terminator has neither.
class tekst_ref {
public:
  constexpr tekst_ref() = default;
  constexpr tekst_ref(const char* staly) : staly_(staly) {}
  // Text k of whatever language is current when the reference is read.
  static constexpr tekst_ref slot(int id) { return tekst_ref(&biezace_teksty[id]); }

  const char* tekst() const;
  bool pusty() const { return staly_ == nullptr && slot_ == nullptr; }

private:
  constexpr explicit tekst_ref(const char* const* slot) : slot_(slot) {}
  const char* staly_ = nullptr;
  const char* const* slot_ = nullptr;
};

// Short form used by the option and hint lists of the parameter tree.
constexpr tekst_ref T(int id) { return tekst_ref::slot(id); }
