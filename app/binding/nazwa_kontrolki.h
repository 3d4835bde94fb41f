// The names of bound controls. A screen control that shows a model element carries the element's
// address and kind in its object name, so that the screens themselves hold no device knowledge:
//
//   ee_14000103e     kind letter, role, "_", address in eight hex digits, kind letter again
//   el_14000103e     its caption label (role 'l'); eu_... the unit label of an edit (role 'u')
//   dd_22000007d01   member 1 of a choice group (option index + 1, two decimal digits)
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Kind letters.
constexpr char K_OPIS = 'a';       // text block: memo, edit or label
constexpr char K_LINK = 'b';       // clickable text
constexpr char K_CHECK = 'c';      // check box
constexpr char K_WYBOR = 'd';      // combo box, radio group, group of radio buttons or check boxes
constexpr char K_EDIT = 'e';       // value edit
constexpr char K_OBRAZ = 'f';      // the device screen picture
constexpr char K_PRZYCISK = 'g';   // button
constexpr char K_POJEMNIK = 'h';   // grid or scroll box its screen fills
constexpr char R_ETYKIETA = 'l';   // role of a caption label
constexpr char R_JEDNOSTKA = 'u';  // role of an edit's unit label

struct nazwa_kontrolki {
  char rodzaj = 0;  // kind letter
  char rola = 0;    // the kind letter for the control itself, R_ETYKIETA or R_JEDNOSTKA
  std::uint32_t adres = 0;
  int nr_opcji = 0;  // member number of a choice group (from 1), 0 for any other control
};

// The whole name by the grammar; nothing when it does not follow it.
std::optional<nazwa_kontrolki> rozbierz_nazwe(QStringView nazwa);

// The address alone, from characters 4-11 behind "xx_": also serves names that extend a bound
// name, such as the labels drawn beside a label for its symbols.
std::optional<std::uint32_t> adres_z_nazwy(QStringView nazwa);
// The member number of a choice-group member from its last two characters, 0 when they are no
// member number.
int nr_opcji_z_nazwy(QStringView nazwa);

// The name of a companion of the control: its caption label (R_ETYKIETA) or unit label
// (R_JEDNOSTKA).
QString nazwa_towarzysza(QStringView nazwa, char rola);
// The name of member `nr_opcji` of the choice group named `grupa`.
QString nazwa_czlonka(QStringView grupa, int nr_opcji);
// One byte of an address as a name writes it: two upper-case hexadecimal digits.
QString bajt_hex(int bajt);
// The name with the section byte of its address replaced by `sekcja`; a name that carries no
// address comes back as it is.
QString nazwa_w_sekcji(QStringView nazwa, std::uint8_t sekcja);
