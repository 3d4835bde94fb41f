// Refreshing the busiest section screens, as the program shows them but on the offscreen
// platform: the users screen with every user the device takes, the media screen over a full
// media memory, and the largest screen group of a configured set (a steam system whose two flows
// are both measured by flowmeters of their own), which is also timed as it is created. A refresh
// counts with the deletions it leaves behind; with "malowanie:1" also with the event-loop turn that
// lays out and paints what it changed. The budget of either is a tenth of a 60 Hz frame, 1.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "ekrany.h"
#include "model/sett.h"
#include "pelna_pamiec_mediow.h"
#include "platform/komunikaty_urzadzenia.h"
#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "platform/wyglad.h"
#include "results/u_sekcja_53.h"
#include "results/u_sekcja_55.h"
#include "results/u_sekcja_56.h"
#include "srodowisko.h"
#include "uChild.h"
#include "uMain.h"

namespace {

constexpr std::uint8_t PIERWSZA_GRUPA = 4;  // the tool-bar command of screen group 1
constexpr int GRUPA_UKLADU = 2, GRUPA_EKRANOW = 7, GRUPA_MEDIOW = 10, GRUPA_UZYTKOWNIKOW = 11;
constexpr int NAJWIECEJ_UZYTKOWNIKOW = 25;
constexpr int K740 = 6;

// The users screen and the user dialog; the section byte of a dialog row is the dialog's kind.
constexpr std::uint32_t DODAJ_UZYTKOWNIKA = 0x38000008, WIERSZE_UZYTKOWNIKOW = 0x38000007;
constexpr std::uint32_t NAZWA = 0x3C000003, HASLO = 0x3C000004, POWTORZ = 0x3C000005,
                        DODAJ = 0x3C000007;
// Protected command k (from 1).
constexpr std::uint32_t komenda_chroniona(int k) {
  return 0x38000003u | std::uint32_t(k) << 8;
}

std::unique_ptr<TfrMain> glowne;

std::unique_ptr<sett> z_pliku(const bajty& plik, int grupa) {
  auto s = wczytaj_ustawienia(plik);
  if (s) s->komenda(std::uint8_t(PIERWSZA_GRUPA - 1 + grupa));
  return s;
}

// Every user the device takes, with half of the commands protected, so that the rows mix
// granted, refused and disabled rights.
std::unique_ptr<sett> pelni_uzytkownicy() {
  auto s = z_pliku(nowe_ustawienia(K740)->zapisz(), GRUPA_UZYTKOWNIKOW);
  if (!s) return s;
  for (int k : {1, 2, 3, 4, 5}) s->klik(komenda_chroniona(k), false);
  for (int u = 1; u <= NAJWIECEJ_UZYTKOWNIKOW; ++u) {
    s->nacisnij(DODAJ_UZYTKOWNIKA);
    // Names hold letters only: "Uzaa", "Uzab", ...
    const std::string nazwa{'U', 'z', char('a' + (u - 1) / 5), char('a' + (u - 1) % 5)};
    s->wpisz(NAZWA, nazwa, 0, 0);
    s->wpisz(HASLO, "2468", 0, 0);
    s->wpisz(POWTORZ, "2468", 0, 0);
    s->nacisnij(DODAJ);
  }
  return s;
}

// Steam with its condensate apart, each flow through a differential-pressure device: the system's
// settings with both flowmeter panels and its values beside them.
std::unique_ptr<sett> uklad_pary() {
  auto s = wczytaj_ustawienia(nowe_ustawienia(K740)->zapisz());
  if (!s) return s;
  constexpr std::uint32_t INSTALACJA_A = 0x14000105, PYTANIE = 0x39000003, DALEJ = 0x39000006;
  s->klik(INSTALACJA_A, false);
  for (std::uint8_t odpowiedz : {6, 0, 2, 2, 0}) {
    s->wybierz(PYTANIE, odpowiedz);
    s->klik(DALEJ, false);
  }
  s->komenda(std::uint8_t(PIERWSZA_GRUPA - 1 + GRUPA_UKLADU));
  return s;
}

// A settings window over `s`, shown with the screens of its current group.
template <class T>
T* ekran(std::unique_ptr<TfrChild>& okno, std::unique_ptr<sett> s) {
  okno = std::make_unique<TfrChild>(glowne.get(), 0, QStringLiteral("K740"), std::move(s));
  okno->resize(1000, 700);
  okno->show();
  okno->utworz_ramki(okno->ustawienia->lista_sekcji());
  for (QWidget* r : okno->ramki)
    if (auto* e = qobject_cast<T*>(r)) return e;
  return nullptr;
}

void odswiezaj(benchmark::State& stan, ramka_sekcji* e) {
  if (!e) {
    stan.SkipWithError("the screen is not shown");
    return;
  }
  // Untimed or not, the loop turn runs: events left to pile up would slow every later refresh.
  const bool z_malowaniem = stan.range(0) != 0;
  for (auto _ : stan) {
    e->odswiez();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!z_malowaniem) stan.PauseTiming();
    QCoreApplication::processEvents();
    if (!z_malowaniem) stan.ResumeTiming();
  }
}

}  // namespace

TfrMain* okno_glowne() {
  return glowne.get();
}

static void OdswiezUzytkownikow(benchmark::State& stan) {
  std::unique_ptr<TfrChild> okno;
  auto* e = ekran<Tfr_sekcja_56>(okno, pelni_uzytkownicy());
  std::uint8_t flagi = 0;
  okno->ustawienia->opis_elementu(WIERSZE_UZYTKOWNIKOW, flagi);
  const bajty lista = okno->ustawienia->lista_elementow();
  if (lista.empty() || lista[0] != NAJWIECEJ_UZYTKOWNIKOW)
    stan.SkipWithError("not every user was added");
  else
    odswiezaj(stan, e);
}
BENCHMARK(OdswiezUzytkownikow)->ArgName("malowanie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void OdswiezMedia(benchmark::State& stan) {
  const bajty plik = pelna_pamiec::plik(K740);
  if (plik.size() != pelna_pamiec::ROZMIAR_BEZ_MEDIOW + pelna_pamiec::PAMIEC_MEDIOW) {
    stan.SkipWithError("the media memory is not full");
    return;
  }
  std::unique_ptr<TfrChild> okno;
  odswiezaj(stan, ekran<Tfr_sekcja_55>(okno, z_pliku(plik, GRUPA_MEDIOW)));
}
BENCHMARK(OdswiezMedia)->ArgName("malowanie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void UtworzUklad(benchmark::State& stan) {
  std::unique_ptr<TfrChild> okno;
  ekran<ramka_sekcji>(okno, uklad_pary());
  const bajty sekcje = okno->ustawienia->lista_sekcji();
  if (sekcje.size() < 4) {
    stan.SkipWithError("the system's flowmeter panels are not listed");
    return;
  }
  // The screens of the last turn go first, untimed: left in place, they would pile up and slow
  // every later turn.
  for (auto _ : stan) {
    stan.PauseTiming();
    okno->usun_ramki();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    stan.ResumeTiming();
    okno->utworz_ramki(sekcje);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(UtworzUklad)->Unit(benchmark::kMillisecond);

static void OdswiezUklad(benchmark::State& stan) {
  std::unique_ptr<TfrChild> okno;
  ekran<ramka_sekcji>(okno, uklad_pary());
  const bool z_malowaniem = stan.range(0) != 0;
  for (auto _ : stan) {
    for (QWidget* r : okno->ramki)
      if (auto* e = qobject_cast<ramka_sekcji*>(r)) e->odswiez();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!z_malowaniem) stan.PauseTiming();
    QCoreApplication::processEvents();
    if (!z_malowaniem) stan.ResumeTiming();
  }
}
BENCHMARK(OdswiezUklad)->ArgName("malowanie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  ustaw_wyglad_aplikacji();
  zainstaluj_komunikaty_urzadzenia();
  zarejestruj_ekrany();
  // The program's own start-up, its language dialog answered and its configuration kept apart.
  const QTemporaryDir folder;
  const QString cfg = QDir(folder.path()).filePath(QStringLiteral("740.cfg"));
  if (QFile f(cfg); f.open(QIODevice::WriteOnly)) f.write("[Program]\njezyk=1\n");
  ustaw_plik_konfiguracji(cfg);
  uslugi_skryptowe::zainstaluj().dialog_konczy(QDialog::Accepted);
  glowne = std::make_unique<TfrMain>();
  glowne->show();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  glowne.reset();
  return 0;
}

// The display screen of the steam system with all four table pages in small print and full, so
// that every preview draws five rows.
static void OdswiezEkranGlowny(benchmark::State& stan) {
  auto s = uklad_pary();
  if (!s) return stan.SkipWithError("the set was not made");
  s->komenda(std::uint8_t(PIERWSZA_GRUPA - 1 + GRUPA_EKRANOW));
  constexpr int WIERSZE = 5, KAFELKI = 7;
  for (std::uint32_t strona = 1; strona <= 4; ++strona) {
    s->wybierz(0x35000003u | strona << 8, 1);  // small print
    for (int w = 0; w < WIERSZE; ++w) {
      s->klik(0x35000105u | std::uint32_t(w % KAFELKI + 1) << 16, false);
      s->klik_lcd(0x35000004u | strona << 8, false, 50, std::uint8_t(9 + 11 * w + 5));
    }
  }
  const std::string raport = s->raport();
  if (raport.find("Empty") != std::string::npos)
    return stan.SkipWithError("a table row stayed empty");
  std::unique_ptr<TfrChild> okno;
  odswiezaj(stan, ekran<Tfr_sekcja_53>(okno, std::move(s)));
}
BENCHMARK(OdswiezEkranGlowny)->ArgName("malowanie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
