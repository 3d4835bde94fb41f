// A text box that the lower edge of a scrolling window cuts shows only the lines that fit whole
// above that edge: the hint at the foot of a screen taller than its window would otherwise show
// its next line cut in half, which reads as nothing. The box takes back its own height once the
// window shows it whole; the lines left out are a scroll of the box, or of the window, away.
#pragma once

class QScrollArea;

// Fits every read-only text box that `okno` scrolls to the window's lower edge as it now stands.
// Run again whenever the window scrolls, changes its size or shows other content; a box's text
// changing runs it by itself.
void pokaz_cale_linie(QScrollArea& okno);
