// Every section screen and section dialog of the program, registered by number with the settings
// window. Each screen's source gives one registration function; this list calls them all, so
// that none is left out of the program by the linker.
#pragma once

// Registers every screen and dialog; idempotent. The program calls it at start-up, the UI tests
// before they open a settings window.
void zarejestruj_ekrany();
