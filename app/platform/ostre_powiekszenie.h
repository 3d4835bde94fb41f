// A picture stretched over its label by repeating its pixels, never by blending them. QLabel
// smooths what it stretches, which turns a device screen's one-pixel strokes into grey blurs with
// a grey halo; repeated, each pixel stays a sharp block of its own colour, on a doubled screen
// too.
#pragma once

class QLabel;

// From now on the label draws its stretched picture this way, over its contents rectangle (a
// frame it has is not drawn). Calling it again for the same label changes nothing.
void powiekszaj_ostro(QLabel* obraz);
