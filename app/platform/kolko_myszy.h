// The mouse wheel scrolls the screens and dialogs, which at double scale outgrow the window: a
// combo box the pointer happens to pass over on the way takes neither the wheel nor the focus, so
// scrolling never changes a setting unseen. A combo box the user is working in (it has the focus)
// still steps through its items with the wheel.
#pragma once

void zainstaluj_kolko_przewijajace();
