// The twelve measuring inputs: the current inputs 1-6 and the resistance-thermometer inputs 7-9
// in columns under shared captions, and each digital input 10-12 as a sub-screen of its kind
// (frequency, pulse or state), kept while the input's kind stays. A sub-screen's event may change
// its own kind, so the rest of its dispatch waits on the screen's timer until its handler has
// returned.
#pragma once

#include <QHash>
#include <QPointer>
#include <array>
#include <memory>

#include "ramka/ramka_sekcji.h"

class QTimer;
class Tfr_sekcja_42;

namespace Ui {
class Tfr_sekcja_42;
class Tfr_sekcja_42_czest;
class Tfr_sekcja_42_impuls;
class Tfr_sekcja_42_stan;
}  // namespace Ui

// The sub-screen of one digital input. Its layout names its controls with "ss" for the section's
// and "ww" for the input's two hexadecimal digits; they take their real names once, when it is
// made.
class podramka_42 : public ramka_sekcji {
  Q_OBJECT
 public:
  const QString sekcja_hex;
  const QString wejscie_hex;

 protected:
  podramka_42(Tfr_sekcja_42* ekran, const QString& sekcja, const QString& wejscie);
  // Names the layout's controls for the input, connects and binds them.
  void zaloz_podramke();
  void dokoncz(int kod) override;

  Tfr_sekcja_42* const ekran_;
};

class Tfr_sekcja_42_czest : public podramka_42 {
  Q_OBJECT
 public:
  Tfr_sekcja_42_czest(Tfr_sekcja_42* ekran, const QString& sekcja, const QString& wejscie);
  ~Tfr_sekcja_42_czest() override;
  void odswiez() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_42_czest> ui;
};

class Tfr_sekcja_42_impuls : public podramka_42 {
  Q_OBJECT
 public:
  Tfr_sekcja_42_impuls(Tfr_sekcja_42* ekran, const QString& sekcja, const QString& wejscie);
  ~Tfr_sekcja_42_impuls() override;
  void odswiez() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_42_impuls> ui;
};

class Tfr_sekcja_42_stan : public podramka_42 {
  Q_OBJECT
 public:
  Tfr_sekcja_42_stan(Tfr_sekcja_42* ekran, const QString& sekcja, const QString& wejscie);
  ~Tfr_sekcja_42_stan() override;
  void odswiez() override;

 protected:
  void po_zwiazaniu(const kontrolki_zdarzenia& k) override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_42_stan> ui;
};

class Tfr_sekcja_42 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_42(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_42() override;

  void odswiez() override;

  // The sub-screens of inputs 10, 11 and 12; empty where the input's kind has none.
  std::array<QPointer<podramka_42>, 3> podramki;
  // Shows whether a sub-screen's action is waiting; its code is carried out 50 ms after it came.
  QTimer* const Timer1;

  // What a sub-screen's dispatch left: a refresh or rebuild waits on Timer1, the last code to come
  // before it fires is carried out; any other code waits only to update the tool bars, and only
  // when nothing else is waiting.
  void odloz_zdarzenie(int kod);

 protected:
  void po_zwiazaniu(const kontrolki_zdarzenia& k) override;

 private:
  void Timer1Timer();
  void buduj_podramki();

  std::unique_ptr<Ui::Tfr_sekcja_42> ui;
  // The layout's own controls by name: a refresh looks up some hundred of them.
  QHash<QString, QPointer<QWidget>> po_nazwie_;
  int kod_timera_ = 0;
};
