# The device texts are kept as one data file per language (dane/xx.txt) for review language by
# language; a build step turns them into a source file of raw string literals, which the model
# parses on first use. A missing language file compiles in as empty (English stands in).
set(TEKSTY_DANE ${CMAKE_CURRENT_LIST_DIR}/dane)
set(TEKSTY_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generuj_teksty.cmake)
set(TEKSTY_WYNIK ${CMAKE_CURRENT_BINARY_DIR}/teksty/pliki_tekstow.cpp)
# CONFIGURE_DEPENDS: adding or removing a language file re-runs the configuration. The list is
# written where the step can depend on it (rewritten only when it changes), so a removed file
# regenerates the source as well as a changed one.
file(GLOB TEKSTY_PLIKI CONFIGURE_DEPENDS ${TEKSTY_DANE}/*.txt)
set(TEKSTY_LISTA ${CMAKE_CURRENT_BINARY_DIR}/teksty/pliki_tekstow.lista)
string(REPLACE ";" "\n" TEKSTY_SPIS "${TEKSTY_PLIKI}")
file(CONFIGURE OUTPUT ${TEKSTY_LISTA} CONTENT "${TEKSTY_SPIS}\n" @ONLY)
add_custom_command(
  OUTPUT ${TEKSTY_WYNIK}
  COMMAND ${CMAKE_COMMAND} -DKATALOG=${TEKSTY_DANE} -DWYNIK=${TEKSTY_WYNIK} -P ${TEKSTY_GENERATOR}
  DEPENDS ${TEKSTY_PLIKI} ${TEKSTY_LISTA} ${TEKSTY_GENERATOR}
  COMMENT "Compiling in the device texts"
  VERBATIM)
target_sources(model PRIVATE ${TEKSTY_WYNIK})
