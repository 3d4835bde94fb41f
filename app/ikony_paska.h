// The pictures of the editor tool bar's buttons.
#pragma once

#include <QIcon>

class QStyle;

// Undo and redo: the desktop theme's pictures, or else a curved arrow turning back (undo) or on
// (redo), so that they never look like the straight arrows of back and forward.
QIcon ikona_cofania(bool ponow);
// Back and forward: the theme's, or else the style's straight arrows.
QIcon ikona_nawigacji(const QStyle* styl, bool naprzod);
// A screen group's button: a tile with the group's symbol, for the groups 4 to 14.
QIcon ikona_grupy(int n);
