// The columns of a file dialog's list, each as wide as its heading and what it shows, in every
// language: the toolkit sizes them once, for English words and an American date, and leaves them
// cut in other languages with room to spare to their right.
#pragma once

class QFileDialog;

// Each column of the detailed list takes the width of its heading and of its widest entry, again
// whenever the entries or the folder change. Call it once the dialog has its list model.
void dopasuj_kolumny_plikow(QFileDialog& okno);
