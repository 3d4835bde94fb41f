// Grids whose cells are elements of their own: the cell's address comes from the grid's name and
// the cell's number, its text and flags from the model, and the text is shown as cell markup
// (platform/siatka.h) with the device's symbol codes turned into runs of their own.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

class ramka_sekcji;
class siatka;

// The screens differ in how their grids show the cells.
enum class wariant_siatki {
  // Systems and applications: text colour and the grid's cursor follow the active bit, an empty
  // shown cell stays vacant, centred markup.
  uklady,
  // A system's settings: the grid has exactly as many columns as listed cells, always blue text,
  // the layout's cursor; centred markup (the first of these screens) or left-aligned.
  ustawienia_ukladu_srodek,
  ustawienia_ukladu,
  // A system's values, one per row: as the systems, but the small left-aligned markup of a list.
  wartosci_ukladu,
  // A value's applications and the values of one application: as the systems, but a shown cell
  // with no text is not vacant. The values come in rows of thirteen, 25 of them at most.
  aplikacje,
  wartosci_aplikacji,
};

// Where cell n (from 1) sits: in rows of eight, of one (a system's values) or of thirteen (an
// application's values).
struct miejsce_komorki {
  int kolumna;
  int wiersz;
};
miejsce_komorki miejsce_komorki_nr(int n, wariant_siatki wariant = wariant_siatki::uklady);
// The other way, for a cell under the mouse.
int nr_komorki(int kolumna, int wiersz, wariant_siatki wariant = wariant_siatki::uklady);
// The systems' and the values' grids are cleared before they are filled, and ignore presses on
// vacant cells; the selector of a system's settings is only overwritten.
bool czyszczona(wariant_siatki wariant);

// The address of cell n (1-255) of the grid named `nazwa_siatki`: the grid's address with its cell
// byte replaced by n. Nothing when the name carries no address or n is out of range.
std::optional<std::uint32_t> id_komorki(const QString& nazwa_siatki, int n);

// How a cell shows its flags.
struct kolory_komorki {
  bool pokazana;         // bit 0: otherwise empty on the vacant colour
  QColor tlo;            // background
  QString kolor_tekstu;  // the colour written into the markup
  bool reka;             // the grid's hand cursor (systems grids only)
};
kolory_komorki kolory_komorek(std::uint8_t flagi, bool tekst_pusty, wariant_siatki wariant);

// The markup of a device text in text colour `kolor` (a colour name such as "clBlue"), centred in
// a paragraph when `wysrodkuj`. `drobne`: the small print of a list, with plain sub- and
// superscripts and Greek letters that do not break the run of the text. `powiekszenie`: points
// added to every size but the superscript two and three, for larger tiles.
QString html_komorki(const QString& tekst, const QString& kolor, bool wysrodkuj,
                     bool drobne = false, int powiekszenie = 0);

// Fills every cell the model lists for the grid `g` of `ramka`. The grid's element is described
// first, so the list is always this grid's own.
void wypelnij_siatke(ramka_sekcji* ramka, siatka* g, wariant_siatki wariant);
