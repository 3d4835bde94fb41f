// The device's users and their rights: which commands are protected, the log-out time and the
// shortest password on the left; on the right one row per user, the name as a link and a check
// list of the user's rights to the protected commands. The model keeps the accounts and decides
// what a press on a name or a button opens.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

class QListWidget;
class QScrollArea;

namespace Ui {
class Tfr_sekcja_56;
}

class Tfr_sekcja_56 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_56(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_56() override;

  // A press on item `nr` (from 0; -1 outside every item) of a user's rights list.
  void cc_clb_Click(QListWidget* lista, int nr);

 protected:
  // The users' rows, a link to the user and a list of the user's rights each, under the rights'
  // captions shown once.
  void wiaz_pojemnik(QWidget* pojemnik) override;

 private:
  void wiaz_clb(QListWidget* lista);

  std::unique_ptr<Ui::Tfr_sekcja_56> ui;
};
