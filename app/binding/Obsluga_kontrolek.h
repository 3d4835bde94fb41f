// Binding of screen controls to the elements of the settings set. Each control carries its
// element's address in its name (nazwa_kontrolki.h); a binder reads the address, finds the
// settings window the control is shown in, asks that window's set for the element's hint, text,
// state and kind-specific data, and puts all of it on the control and its companion labels. The
// screens call the binders on every refresh and after events; binding raises none of the
// controls' own change or click signals.
//
// A control whose name does not follow the grammar, or that is not shown in a settings window, is
// reported to the user and left as it is.
#pragma once

#include <cstdint>

#include "binding/elm_zdarzenie.h"
#include "binding/nazwa_kontrolki.h"
#include "binding/symbole.h"
#include "model/kody_sett.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QWidget;
class TfrChild;
class grupa_radiowa;
class memo_formuly;
class sett;

// The settings window a control is shown in: the nearest one among its ancestors, however many
// containers lie between.
TfrChild* wlasciciel_kontrolki(const QWidget* kontrolka);

// A text block on up to three controls, each optional: a memo (QPlainTextEdit or QTextEdit), an
// edit and a label, the label drawn with its symbols. They share one address; the last one given
// names it.
void wiaz_opis(QWidget* memo, QLineEdit* edit, QLabel* etykieta);
// A clickable text: blue with the hand cursor and its hover handlers while active; in the window
// text colour with the default cursor and its hover handlers switched off while not. Bound again
// by its screen's refresh (`w_odswiezaniu`), it keeps the labels drawn for its symbols while they
// show the same, so that a refresh that changes nothing repaints nothing of it; any other binding
// draws them anew.
void wiaz_link(QLabel* link, bool w_odswiezaniu = false);
// A check box whose caption its screen shows on a label instead (ramka/podpisy.h) carries
// BEZ_PODPISU: its own text stays empty. Either way the caption is kept in PODPIS_KONTROLKI.
void wiaz_check(QCheckBox* check);
constexpr char BEZ_PODPISU[] = "bez_podpisu";
constexpr char PODPIS_KONTROLKI[] = "podpis_kontrolki";
// A caption label that stands for several controls carries DOSTEPNOSC_Z_EKRANU: its screen
// enables it, the binders of the controls leave that alone.
constexpr char DOSTEPNOSC_Z_EKRANU[] = "dostepnosc_z_ekranu";
// The option list, with "^2"/"^3" for the superscripts, and the caption label ('l'). Without
// `z_etykieta` the caption label is left as it is: a screen that binds several controls sharing
// one caption lets only the last of them set it, so that it is not changed back and forth.
void wiaz_combo(QComboBox* combo, bool z_etykieta = true);
void wiaz_radio(grupa_radiowa* grupa);
// Groups whose members (radio buttons / check boxes) are named after the group with the member
// number appended; an option text beginning with "~" is a disabled member. A group carrying
// BEZ_PODPISU keeps its title empty; its title is kept in PODPIS_KONTROLKI all the same.
void wiaz_gb(QGroupBox* grupa);
// `ukryj_reszte`: the members past the last option are hidden, for a group whose layout has more
// members than the model may list.
void wiaz_gc(QGroupBox* grupa, bool ukryj_reszte = false);
// The value, with "^2"/"^3" for the superscripts, the caption label ('l') and the unit label
// ('u'), both drawn with their symbols; `z_etykieta` as for wiaz_combo.
void wiaz_edit(QLineEdit* edit, bool z_etykieta = true);
// A formula memo and its caption label ('l', drawn with its symbols): the memo takes input only
// while the model lets it (enabled and editable). `z_zaznaczeniem`: the text comes with the
// selection the model keeps for it, restored in the memo; otherwise the caret goes to the end.
void wiaz_memo(memo_formuly* memo, bool z_zaznaczeniem = false);
// The 160 x 80 device screen, stretched over the label (320 x 160 on the screens).
void wiaz_obraz(QLabel* obraz);
void wiaz_przycisk(QAbstractButton* przycisk);
// A press on the device screen picture, sent to the model as a click on the device pixel under
// it; any button but the left one is the other button. The model's answer.
int klik_obrazu(sett& ustawienia, std::uint32_t adres, const QMouseEvent& zdarzenie);
// Hint and visibility only: the screen fills the grid or scroll box itself.
void wiaz_widocznosc(QWidget* pojemnik);
