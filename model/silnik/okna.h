// The device's own dialogs, the context menu waiting for a choice and the request to import a
// file: the bases the parameter families derive from. Each object registers itself in the
// current settings set when it is constructed and the set owns it from then on, so they are
// always created with new and never deleted by their creators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Par;

// A device dialog, shown by the section dialog of its type. Rows are element addresses without
// their section byte.
class popup {
 public:
  // Pushes the dialog on the current set's dialog stack.
  popup();
  virtual ~popup() = default;
  popup(const popup&) = delete;
  popup& operator=(const popup&) = delete;

  // Fills label, value, choice list and flags of the row as describing an element does.
  virtual void opis_wiersza(std::uint32_t wiersz) = 0;
  // Puts the row's hint into the label; none by default.
  virtual void podpowiedz(std::uint32_t /*wiersz*/) {}
  // Acts on the row; `co_dalej`, where 4 means the dialog has finished.
  virtual std::uint8_t akcja(std::uint32_t wiersz) = 0;
  // The section dialog (57-63) that shows this one.
  virtual std::uint8_t typ() const = 0;

  std::uint32_t adres = 0;  // the element that opened the dialog
};

// A context menu offered after an act; it waits for the user's choice until the next event.
class context {
 public:
  // Becomes the pending context; the choice list is cleared and gets the title as its first
  // entry. The subclass appends its items to the choice list.
  explicit context(const char* tytul);
  virtual ~context() = default;
  context(const context&) = delete;
  context& operator=(const context&) = delete;

  // Runs item n of the menu (0 is the title); `co_dalej`.
  virtual std::uint8_t wykonaj(std::uint8_t n) = 0;

  std::uint32_t adres = 0;        // the element that offered the menu
  std::vector<std::string> menu;  // the entries as shown, kept when the event ends
};

// An act asked for a medium or characteristic file; the event that made it returns `cd_plik`.
class open_file {
 public:
  enum : std::uint32_t { MEDIUM = 0, CHARAKTERYSTYKA = 1 };

  // Becomes the current set's import request, replacing an earlier one.
  explicit open_file(std::uint32_t rodzaj, Par* charakterystyka = nullptr,
                     popup* kreator = nullptr);
  virtual ~open_file() = default;
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;

  std::uint32_t rodzaj;
  Par* charakterystyka;  // the characteristic parameter that asked, or none
  popup* kreator;        // the system wizard dialog that asked, or none
};
