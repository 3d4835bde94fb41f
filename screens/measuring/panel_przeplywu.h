// The panels of a main system's two flows, laid over the right half of the system's settings
// screen: the first flow's in the upper place, the second's in the lower. The panels of the two
// flows are twins sharing one layout, drawn with the first flow's control names; the second
// flow's panel takes its own section's names once the layout is set up.
#pragma once

#include "ramka/ramka_sekcji.h"

enum class przeplyw { pierwszy, drugi };

class panel_przeplywu : public ramka_sekcji {
  Q_OBJECT
 protected:
  using ramka_sekcji::ramka_sekcji;

  // The rest of construction, once the layout is set up: the panel becomes section `sekcja`
  // (its frame's name and the section byte of every control's address) and takes the place of
  // flow `p`.
  void zaloz_panel(int sekcja, przeplyw p);
};
