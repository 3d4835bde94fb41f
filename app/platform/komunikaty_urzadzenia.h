// The model's device messages, shown through the UI services.
#pragma once

#include "model/sett.h"

// The handler itself: kind 3 asks Yes/No (true for Yes); every other kind is an OK box (true).
obsluga_komunikatu obsluga_komunikatow_urzadzenia();
// Hands that handler to the model; done once at start-up.
void zainstaluj_komunikaty_urzadzenia();
