#include "binding/symbole.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/obsluga_myszy.h"

namespace {

constexpr int PRZESUNIECIE_INDEKSU = 3;  // pixels a superscript is raised, a subscript lowered

// No "Symbol" font here: the glyphs are the Unicode characters in the label's own font.
QString znak_symbolu(char16_t kod) {
  switch (kod) {
    case KS_RO:
      return QStringLiteral(u"\u03C1");
    case KS_DELTA:
      return QStringLiteral(u"\u0394");
    case KS_SIGMA:
      return QStringLiteral(u"\u03A3");
    case KS_OMEGA:
      return QStringLiteral(u"\u03A9");
    default:
      return QStringLiteral(u"\u221A");
  }
}

// What one extra label shows, and where.
struct symbol {
  QString tekst;
  int przesuniecie;   // from the label's top, upwards negative
  qsizetype pozycja;  // in the text, from 1

  bool operator==(const symbol&) const = default;
};

// The extra labels of one label. Lives as a child of the label, watches it and keeps the extra
// labels in step with it.
class lancuch_symboli : public QObject {
 public:
  explicit lancuch_symboli(QLabel* etykieta) : QObject(etykieta), etykieta_(etykieta) {
    etykieta->installEventFilter(this);
  }
  ~lancuch_symboli() override { usun(); }

  static lancuch_symboli* z_etykiety(QLabel* etykieta, bool utworz) {
    for (QObject* dziecko : etykieta->children())
      if (auto* l = dynamic_cast<lancuch_symboli*>(dziecko)) return l;
    return utworz ? new lancuch_symboli(etykieta) : nullptr;
  }

  void dodaj(const symbol& s) {
    QWidget* rodzic = etykieta_->parentWidget();
    if (!rodzic) return;
    auto* e = new QLabel(rodzic);
    e->setObjectName(etykieta_->objectName() + u'_' + QString::number(s.pozycja));
    e->setTextFormat(Qt::PlainText);
    e->setText(s.tekst);
    kopiuj_obsluge_myszy(etykieta_, e);
    dodatkowe_.push_back({e, s});
  }

  bool pusty() const { return dodatkowe_.empty(); }

  // The label's mouse handlers, switched by the binding since the extra labels were made.
  void przejmij_obsluge_myszy() {
    for (const dodatkowa& d : dodatkowe_) kopiuj_obsluge_myszy(etykieta_, d.etykieta);
  }

  // The chain shows these symbols already, every extra label of it still there.
  bool pokazuje(const std::vector<symbol>& symbole) const {
    return std::equal(dodatkowe_.begin(), dodatkowe_.end(), symbole.begin(), symbole.end(),
                      [](const dodatkowa& d, const symbol& s) { return d.etykieta && d.s == s; });
  }

  void usun() {
    for (const dodatkowa& d : dodatkowe_)
      if (QLabel* e = d.etykieta) {
        e->hide();
        e->setObjectName(QString());
        e->deleteLater();
      }
    dodatkowe_.clear();
  }

  void uloz() {
    QWidget* rodzic = etykieta_->parentWidget();
    if (!rodzic || dodatkowe_.empty()) return;
    const bool widoczna = etykieta_->isVisibleTo(rodzic);
    const bool wlaczona = etykieta_->isEnabledTo(rodzic);
    const QMargins marginesy = etykieta_->contentsMargins();
    const int margines = etykieta_->margin();
    int x = koniec_tekstu();
    for (const dodatkowa& d : dodatkowe_) {
      QLabel* e = d.etykieta;
      if (!e) continue;
      e->setFont(etykieta_->font());
      e->setPalette(etykieta_->palette());
      if (etykieta_->testAttribute(Qt::WA_SetCursor))
        e->setCursor(etykieta_->cursor());
      else
        e->unsetCursor();
      e->setEnabled(wlaczona);
      e->setAlignment(Qt::AlignLeft | (etykieta_->alignment() & Qt::AlignVertical_Mask));
      e->setContentsMargins(0, marginesy.top() + margines, 0, marginesy.bottom() + margines);
      const int szerokosc = std::max(1, e->fontMetrics().horizontalAdvance(e->text()));
      e->setGeometry(x, etykieta_->y() + d.s.przesuniecie, szerokosc, etykieta_->height());
      e->raise();
      e->setVisible(widoczna);
      x += szerokosc;
    }
  }

  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (obiekt != etykieta_) return false;
    switch (zdarzenie->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::EnabledChange:
      case QEvent::PaletteChange:
      case QEvent::FontChange:
      case QEvent::CursorChange:
        uloz();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  struct dodatkowa {
    QPointer<QLabel> etykieta;
    symbol s;
  };

  // Where the label's own text ends, in its parent's coordinates.
  int koniec_tekstu() const {
    const QFontMetrics miary = etykieta_->fontMetrics();
    QRect obszar = etykieta_->contentsRect();
    const int m = etykieta_->margin();
    obszar.adjust(m, m, -m, -m);
    const Qt::Alignment wyrownanie = etykieta_->alignment();
    int wciecie = etykieta_->indent();
    if (wciecie < 0 && etykieta_->frameWidth() > 0) wciecie = miary.horizontalAdvance(u'x') / 2;
    if (wciecie > 0) {
      if (wyrownanie & Qt::AlignLeft) obszar.setLeft(obszar.left() + wciecie);
      if (wyrownanie & Qt::AlignRight) obszar.setRight(obszar.right() - wciecie);
    }
    int flagi = int(wyrownanie);
    if (etykieta_->wordWrap()) flagi |= Qt::TextWordWrap;
    const QRect tekst = miary.boundingRect(obszar, flagi, etykieta_->text());
    return etykieta_->x() + tekst.x() + tekst.width();
  }

  QLabel* etykieta_;
  std::vector<dodatkowa> dodatkowe_;
};

}  // namespace

void pisz_symbole(int tryb, const QString& tekst, QLabel* etykieta, bool zachowaj) {
  if (!etykieta || (tryb != 0 && tryb != 1)) return;
  QString wlasny;
  std::vector<symbol> symbole;
  bool w_etykiecie = true;  // until the first symbol code
  const qsizetype n = tryb == 1 ? tekst.size() : 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t znak = tekst.at(i).unicode();
    const qsizetype pozycja = i + 1;
    if (znak < KS_DO_KWADRATU || znak > KS_INDEKS_GORNY) {
      if (w_etykiecie)
        wlasny += QChar(znak);
      else
        symbole.push_back({QString(QChar(znak)), 0, pozycja});
      continue;
    }
    w_etykiecie = false;
    switch (znak) {
      case KS_DO_KWADRATU:
        symbole.push_back({QStringLiteral("2"), -PRZESUNIECIE_INDEKSU, pozycja});
        break;
      case KS_DO_SZESCIANU:
        symbole.push_back({QStringLiteral("3"), -PRZESUNIECIE_INDEKSU, pozycja});
        break;
      case KS_INDEKS_DOLNY:
      case KS_INDEKS_GORNY:
        // A code with nothing after it draws nothing.
        if (i + 1 < n) {
          symbole.push_back({QString(tekst.at(i + 1)),
                             znak == KS_INDEKS_DOLNY ? PRZESUNIECIE_INDEKSU : -PRZESUNIECIE_INDEKSU,
                             pozycja});
          ++i;
        }
        break;
      default:
        symbole.push_back({znak_symbolu(znak), 0, pozycja});
        break;
    }
  }
  lancuch_symboli* lancuch = lancuch_symboli::z_etykiety(etykieta, tryb == 1);
  // The label keeps a text it already shows, so that drawing the same text again repaints
  // nothing of it; its extra labels too when asked to.
  const bool ta_sama = etykieta->textFormat() == Qt::PlainText && etykieta->pixmap().isNull() &&
                       etykieta->text() == wlasny;
  const bool te_same_symbole =
      lancuch ? (lancuch->pusty() && symbole.empty()) || (zachowaj && lancuch->pokazuje(symbole))
              : symbole.empty();
  if (lancuch && te_same_symbole) lancuch->przejmij_obsluge_myszy();
  if (ta_sama && te_same_symbole) return;
  if (!ta_sama) {
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->clear();
  }
  // Mode 1 starts afresh too, so that drawing twice never leaves two chains.
  if (lancuch && !te_same_symbole) lancuch->usun();
  if (tryb == 0) return;
  if (!te_same_symbole)
    for (const symbol& s : symbole) lancuch->dodaj(s);
  if (!ta_sama) etykieta->setText(wlasny);
  // Placed again also when kept: the label's own text, where they start, may have changed.
  lancuch->uloz();
}

void zamien_potegi(std::string& tekst) {
  const std::pair<const char*, char> zamiany[] = {{"^2", char(KS_DO_KWADRATU)},
                                                  {"^3", char(KS_DO_SZESCIANU)}};
  for (const auto& [wpisane, kod] : zamiany)
    for (std::size_t p = tekst.find(wpisane); p != std::string::npos; p = tekst.find(wpisane, p))
      tekst.replace(p, 2, 1, kod);
}

QString pokaz_potegi(QString tekst) {
  tekst.replace(QChar(KS_DO_KWADRATU), QStringLiteral("^2"));
  tekst.replace(QChar(KS_DO_SZESCIANU), QStringLiteral("^3"));
  return tekst;
}
