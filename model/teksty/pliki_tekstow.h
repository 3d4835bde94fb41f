// The language data files as compiled in by teksty.cmake, in language order; an empty view for
// a language whose file is not written yet.
#pragma once

#include <string_view>

#include "teksty/teksty.h"

extern const std::string_view pliki_tekstow[LICZBA_JEZYKOW];
