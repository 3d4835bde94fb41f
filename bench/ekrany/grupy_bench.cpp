// Every screen group of the eight typical sets (arguments: the set, 0-3 metric, 4-7 imperial,
// each by fuel; the group, 1-11), in a settings window opened as the program opens a typical set.
// A refresh counts with the deletions it leaves behind; with "malowanie:1" also with the event-loop
// turn that lays out and paints what it changed, and the counter "malowane" tells how many widgets
// that turn painted. The data do not change between refreshes, so a refresh should paint next to
// nothing. The budget of either is a tenth of a 60 Hz frame, 1.7 ms; a switch to a group, its
// first paint included, has one 60 Hz frame, 16.7 ms.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "ramka/ramka_sekcji.h"
#include "srodowisko.h"
#include "typowe.h"
#include "uChild.h"
#include "uMain.h"

namespace {

constexpr int LICZBA_TYPOWYCH = 8, LICZBA_GRUP = 11;
constexpr int PIERWSZA_GRUPA = 4;  // the tool-bar command of screen group 1

// Counts the paint events of every widget while it is installed on the application.
class licznik_malowania : public QObject {
 public:
  licznik_malowania() { qApp->installEventFilter(this); }
  ~licznik_malowania() override { qApp->removeEventFilter(this); }
  long long ile = 0;

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint) ++ile;
    return false;
  }
};

void obrot_petli() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The typical set in a maximized settings window of the main window, showing group `grupa`.
class okno_typowe {
 public:
  okno_typowe(int zestaw, int grupa) {
    TfrMain* glowne = okno_glowne();
    auto s = wczytaj_ustawienia(zestaw_typowy(PIERWSZE_PALIWO + zestaw % 4, zestaw >= 4));
    if (!s) return;
    okno = new TfrChild(glowne, PIERWSZE_PALIWO + zestaw % 4, QStringLiteral("R740"), std::move(s));
    podokno_ = glowne->obszar()->addSubWindow(okno);
    podokno_->showMaximized();
    glowne->obszar()->setActiveSubWindow(podokno_);
    okno->pokaz_ramki();
    idz_do(grupa);
  }
  ~okno_typowe() {
    delete podokno_;
    obrot_petli();
  }
  okno_typowe(const okno_typowe&) = delete;
  okno_typowe& operator=(const okno_typowe&) = delete;

  void idz_do(int grupa) { okno_glowne()->menu_klik(PIERWSZA_GRUPA - 1 + grupa); }

  // The sections of the screens shown, for the benchmark's label.
  std::string sekcje() const {
    std::string s;
    for (const QWidget* r : okno->ramki)
      if (const auto* e = qobject_cast<const ramka_sekcji*>(r))
        s += (s.empty() ? "" : " ") + std::to_string(e->sekcja());
    return s;
  }

  TfrChild* okno = nullptr;

 private:
  QPointer<QMdiSubWindow> podokno_;
};

void zestawy_i_grupy(benchmark::internal::Benchmark* b) {
  b->ArgNames({"zestaw", "grupa", "malowanie"});
  for (int z = 0; z < LICZBA_TYPOWYCH; ++z)
    for (int g = 1; g <= LICZBA_GRUP; ++g)
      for (int m : {0, 1}) b->Args({z, g, m});
}

}  // namespace

static void OdswiezGrupe(benchmark::State& stan) {
  okno_typowe o(int(stan.range(0)), int(stan.range(1)));
  if (!o.okno || o.okno->ramki.empty()) return stan.SkipWithError("the group shows no screen");
  stan.SetLabel(o.sekcje());
  obrot_petli();
  const bool z_malowaniem = stan.range(2) != 0;
  licznik_malowania licznik;
  for (auto _ : stan) {
    for (QWidget* r : o.okno->ramki)
      if (auto* e = qobject_cast<ramka_sekcji*>(r)) e->odswiez();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Untimed or not, the loop turn runs: events left to pile up would slow every later refresh.
    if (!z_malowaniem) stan.PauseTiming();
    QCoreApplication::processEvents();
    if (!z_malowaniem) stan.ResumeTiming();
  }
  stan.counters["malowane"] =
      benchmark::Counter(double(licznik.ile), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OdswiezGrupe)->Apply(zestawy_i_grupy)->Unit(benchmark::kMillisecond);

// From a neighbouring group to this one, as the tool bar switches it, up to its first paint.
static void PrzelaczGrupe(benchmark::State& stan) {
  const int grupa = int(stan.range(1));
  const int inna = grupa == 1 ? 2 : grupa - 1;
  okno_typowe o(int(stan.range(0)), grupa);
  if (!o.okno || o.okno->ramki.empty()) return stan.SkipWithError("the group shows no screen");
  stan.SetLabel(o.sekcje());
  for (auto _ : stan) {
    stan.PauseTiming();
    o.idz_do(inna);
    obrot_petli();
    stan.ResumeTiming();
    o.idz_do(grupa);
    obrot_petli();
  }
}
BENCHMARK(PrzelaczGrupe)
    ->ArgNames({"zestaw", "grupa"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, LICZBA_TYPOWYCH - 1, 1),
                   benchmark::CreateDenseRange(1, LICZBA_GRUP, 1)})
    ->Unit(benchmark::kMillisecond);

namespace {
// Bytes the allocator has handed out and not yet been given back.
double zajete_bajty() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd);
}

// How much the heap in use grows per window while the group is open in a window of each set.
double przyrost_na_okno(int grupa) {
  obrot_petli();
  const double przed = zajete_bajty();
  std::vector<std::unique_ptr<okno_typowe>> okna;
  for (int z = 0; z < LICZBA_TYPOWYCH; ++z) okna.push_back(std::make_unique<okno_typowe>(z, grupa));
  obrot_petli();
  const double na_okno = (zajete_bajty() - przed) / LICZBA_TYPOWYCH;
  okna.clear();
  obrot_petli();
  return na_okno;
}

constexpr double MB = 1024.0 * 1024.0;
}  // namespace

// What an open settings window holds, with the screens of its group and their first paint: the
// heap in use grows by this much per window of each typical set (the counter "MB", its budget 3).
// The first windows also fill what the application keeps for every window and keeps after they
// close (the laid-out cell texts, the shared pictures of the pixmap cache, the font caches), so
// "MB" is taken from windows opened a second time; "MB_pierwsze", from the first ones, has that
// share in it too.
static void PamiecOkna(benchmark::State& stan) {
  const int grupa = int(stan.range(0));
  double pierwsze = 0, na_okno = 0;
  for (auto _ : stan) {
    pierwsze = przyrost_na_okno(grupa);
    na_okno = przyrost_na_okno(grupa);
  }
  stan.counters["MB"] = na_okno / MB;
  stan.counters["MB_pierwsze"] = pierwsze / MB;
}
BENCHMARK(PamiecOkna)
    ->ArgName("grupa")
    ->DenseRange(1, LICZBA_GRUP, 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
