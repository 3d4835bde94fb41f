// A matrix of small cells whose texts are rich text: bold, font face, size and colour runs,
// superscripts and subscripts, a centred paragraph. Each cell has its own background colour; the
// grid tells which cell lies under a point and reports mouse presses only (no selection, no
// editing, no scroll bars).
//
// Cell text markup, tags in any letter case, attributes in double quotes:
//   <B> <I> <U>                      bold, italic, underlined
//   <FONT face="" size="" color="">  face, size in points, colour ("clBlue", "clBlack", ... or
//                                    "#RRGGBB")
//   <SUP> <SUB>                      raised / lowered
//   <P align="CENTER">               a centred (or "LEFT" / "RIGHT") paragraph
//   <BR>                             a line break
// A closing tag ends the innermost open run of its name; runs left open end with the text. The
// face "Symbol" shows Latin letters as the Greek letters they stand for in that font. Anything
// else, a "<" that opens no known tag and "&" included, is shown as it is.
#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QMouseEvent;
class QTextDocument;

// Background colours of cells.
QColor kolor_wolnej_komorki();  // a cell with nothing in it: the button face
QColor kolor_komorki();         // a cell showing something: the window colour
QColor kolor_wyroznienia();     // the highlighted cell: yellow

// The cell markup laid out as a document in `czcionka` (the runs change what they name of it).
void uloz_komorke(QTextDocument& dokument, const QString& znaczniki, const QFont& czcionka);

struct pozycja_komorki {
  int kolumna = 0;
  int wiersz = 0;
  bool operator==(const pozycja_komorki&) const = default;
};

class siatka : public QTableWidget {
  Q_OBJECT
  // Grid lines in black rather than in the style's colour (the screens' forms set it).
  Q_PROPERTY(bool czarneLinie READ czarne_linie WRITE ustaw_czarne_linie)
 public:
  explicit siatka(QWidget* rodzic = nullptr);

  void ustaw_czarne_linie(bool czarne);
  bool czarne_linie() const { return czarne_linie_; }

  // Cells out of range are passed over (setting) or read as empty (reading).
  void ustaw_tekst(int kolumna, int wiersz, const QString& znaczniki);
  QString tekst(int kolumna, int wiersz) const;
  void ustaw_kolor(int kolumna, int wiersz, const QColor& kolor);
  QColor kolor(int kolumna, int wiersz) const;
  // Every cell empty on `kolor`.
  void wyczysc(const QColor& kolor);
  // A refill: what the cells end up showing is as if wyczysc had come first, but a cell set again
  // to what it shows changes, and so repaints, nothing. The cells left unset meanwhile go empty on
  // `kolor` at zakoncz_wypelnianie.
  void zacznij_wypelnianie(const QColor& kolor);
  void zakoncz_wypelnianie();

  // Width of a column and height of a row as new columns and rows get them.
  int domyslna_szerokosc() const;
  void ustaw_domyslna_szerokosc(int szerokosc);
  void ustaw_domyslna_wysokosc(int wysokosc);
  // Column count, each new column of the default width; the grid's own width is left alone.
  void ustaw_kolumny(int kolumny);
  void ustaw_wiersze(int wiersze);

  // The cell under a point given in screen coordinates; none on the border or past the cells.
  std::optional<pozycja_komorki> komorka_z_punktu(const QPoint& punkt_ekranu) const;

 signals:
  // A mouse button went down over the grid (a double click's second press too); the position is
  // in the grid's own coordinates.
  void nacisniecie(siatka* nadawca, QMouseEvent* zdarzenie);

 protected:
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
  void mouseMoveEvent(QMouseEvent* zdarzenie) override;

 private:
  QTableWidgetItem* komorka(int kolumna, int wiersz);
  void nacisnij(QMouseEvent* zdarzenie);
  // The cell needs `co` no more at the end of the refill.
  void odhacz(int kolumna, int wiersz, std::uint8_t co);

  static constexpr std::uint8_t TEKST_DO_WYCZYSZCZENIA = 1, KOLOR_DO_WYCZYSZCZENIA = 2;
  // Per cell of a refill, row by row: what it still needs cleared.
  std::vector<std::uint8_t> do_wyczyszczenia_;
  int kolumny_wypelniania_ = 0;
  QColor kolor_czyszczenia_;
  bool czarne_linie_ = false;
};
