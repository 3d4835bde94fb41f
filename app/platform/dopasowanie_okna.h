// A dialog on a screen too small for it. The dialogs are drawn for a screen of 1366 x 768 pixels;
// on such a screen at double scale, or on a smaller one, some of them are taller or wider than the
// screen, and their lower answers and their buttons would lie past its edge, where no user reaches
// them. Fitted, such a dialog takes the room its screen has and scrolls what it shows; a dialog
// that fits is left exactly as it is.
#pragma once

class QDialog;
class QPoint;
class QScreen;
class QWidget;

// Done by the services before they run a dialog; a dialog shown by other means may call it the
// same way, before it is shown. A dialog laid out by a layout is made smaller, as far as its
// layout lets it; one of designed positions keeps them on a content widget that scrolls inside
// it, each control under the parent it had, and is placed over its owner as far as the screen
// lets it.
void dopasuj_do_ekranu(QDialog& okno);

// A fitted dialog that scrolls shows its content from the top-left corner again, as when it
// opened; any other dialog is left as it is.
void pokaz_od_poczatku(QDialog& okno);

// Moves a window so that its frame's top-left corner lies at `lewy_gorny`, or as near as keeps
// the whole frame on the screen's available area.
void umiesc_na_ekranie(QWidget& okno, const QScreen& ekran, QPoint lewy_gorny);
