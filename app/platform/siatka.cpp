/*
 * Lays out each cell's markup as a QTextDocument and paints it through one delegate, so cell texts
 * need no widgets of their own. uloz_komorke parses the markup with czytaj_znacznik and a stack of
 * open runs, and the delegate takes its documents from an application-wide cache keyed by width,
 * font and markup. Cells are items created on first write, with the markup in the display role and
 * the colour as the background. A refill records, per cell, whether its text and its colour have
 * been written since zacznij_wypelnianie, and clears only the unwritten ones at
 * zakoncz_wypelnianie.
 */
#include "platform/siatka.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/wyglad.h"

namespace {

// The markup is the cell's display text, so that texts put on a grid through its model (the
// per-form text setters) show as markup too.
constexpr int ROLA_ZNACZNIKOW = Qt::DisplayRole;
// Horizontal inset on both sides of a cell's text: a 40-pixel-wide cell lays its text out 36
// pixels wide.
constexpr int MARGINES = 2;

// Names in the table match in any letter case. Anything else goes to QColor::fromString, and an
// unknown name gives an invalid colour, which the caller skips.
QColor kolor_z_nazwy(const QString& nazwa) {
  static const std::pair<const char*, QRgb> nazwy[] = {
      {"clBlack", 0x000000}, {"clMaroon", 0x800000},  {"clGreen", 0x008000},
      {"clOlive", 0x808000}, {"clNavy", 0x000080},    {"clPurple", 0x800080},
      {"clTeal", 0x008080},  {"clGray", 0x808080},    {"clSilver", 0xC0C0C0},
      {"clRed", 0xFF0000},   {"clLime", 0x00FF00},    {"clYellow", 0xFFFF00},
      {"clBlue", 0x0000FF},  {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},
      {"clWhite", 0xFFFFFF},
  };
  for (const auto& [n, rgb] : nazwy)
    if (nazwa.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return QColor::fromRgb(rgb);
  return QColor::fromString(nazwa);
}

// The Latin letters of the Symbol face and the Greek letters (and the radical) they stand for.
QChar znak_symbolu(QChar c) {
  static const char16_t wielkie[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  static const char16_t male[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  // A letter's offset from 'A' or 'a' picks its counterpart in the table of the same case.
  // Characters outside both ranges, other than the one extra code, come back unchanged.
  if (c >= u'A' && c <= u'Z') return QChar(wielkie[c.unicode() - u'A']);
  if (c >= u'a' && c <= u'z') return QChar(male[c.unicode() - u'a']);
  if (c.unicode() == 0xD6) return QChar(0x221A);
  return c;
}

// One level of the open-run stack: the tag that opened it, the character format in force, and
// whether letters are remapped through znak_symbolu.
struct run {
  QString znacznik;
  QTextCharFormat format;
  bool symbol = false;
};

// One tag at `i` (just past "<"): its name, whether it closes, its attributes. Nothing when the
// text there is no tag of the markup.
struct znacznik {
  QString nazwa;
  bool zamykajacy = false;
  QList<std::pair<QString, QString>> atrybuty;
  qsizetype koniec = 0;  // just past ">"
};

// Tag names are compared in upper case and attribute names in lower case, so <font Color=red>
// reads as FONT with color=red. An unknown name, a closing tag with attributes, an attribute
// without '=', a missing '>' or an unclosed quote all give nothing, and the caller then shows the
// '<' as text.
std::optional<znacznik> czytaj_znacznik(const QString& t, qsizetype i) {
  znacznik z;
  if (i < t.size() && t[i] == u'/') {
    z.zamykajacy = true;
    ++i;
  }
  const qsizetype start = i;
  while (i < t.size() && t[i].isLetter()) ++i;
  z.nazwa = t.mid(start, i - start).toUpper();
  static const QStringList znane{"B", "I", "U", "FONT", "SUP", "SUB", "P", "BR"};
  if (!znane.contains(z.nazwa)) return std::nullopt;
  for (;;) {
    while (i < t.size() && t[i].isSpace()) ++i;
    if (i >= t.size()) return std::nullopt;
    if (t[i] == u'>') {
      z.koniec = i + 1;
      return z;
    }
    if (z.zamykajacy) return std::nullopt;
    const qsizetype a = i;
    while (i < t.size() && t[i].isLetter()) ++i;
    if (a == i || i >= t.size() || t[i] != u'=') return std::nullopt;
    const QString nazwa = t.mid(a, i - a).toLower();
    ++i;
    QString wartosc;
    // A quoted value runs to the next double quote and may hold spaces and '>'; an unquoted one
    // stops at a space or '>'.
    if (i < t.size() && t[i] == u'"') {
      const qsizetype k = t.indexOf(u'"', i + 1);
      if (k < 0) return std::nullopt;
      wartosc = t.mid(i + 1, k - i - 1);
      i = k + 1;
    } else {
      const qsizetype b = i;
      while (i < t.size() && !t[i].isSpace() && t[i] != u'>') ++i;
      wartosc = t.mid(b, i - b);
    }
    z.atrybuty.append({nazwa, wartosc});
  }
}

Qt::Alignment wyrownanie(const QString& a) {
  const QString w = a.toUpper();
  if (w == QLatin1String("CENTER")) return Qt::AlignHCenter;
  if (w == QLatin1String("RIGHT")) return Qt::AlignRight;
  return Qt::AlignLeft;
}

// Laying out a cell costs far more than drawing it, and the grids paint the same few texts again
// and again: the laid-out documents are kept by markup, width and font, once for all the grids of
// every window, and go with the application.
class ulozone_komorki : public QObject {
 public:
  // The QPointer notices when the application destroys the cache, and the next call then builds a
  // new one.
  static ulozone_komorki& wspolne() {
    static QPointer<ulozone_komorki> w;
    if (!w) w = new ulozone_komorki(QCoreApplication::instance());
    return *w;
  }

  QTextDocument& dokument(const QString& znaczniki, int szerokosc, const QFont& czcionka) {
    // Example: width 96, a font and "<B>x" give "96", the font's key and "<B>x" joined by unit
    // separators, so the same markup at another width or in another font is laid out separately.
    const QString klucz =
        QString::number(szerokosc) + u'\x1f' + czcionka.key() + u'\x1f' + znaczniki;
    auto it = dokumenty_.find(klucz);
    if (it != dokumenty_.end()) return *it->second;
    // Texts pass by as the model changes them; the cache starts afresh before it grows large.
    if (dokumenty_.size() >= NAJWIECEJ) dokumenty_.clear();
    auto d = std::make_unique<QTextDocument>();
    uloz_komorke(*d, znaczniki, czcionka);
    d->setTextWidth(szerokosc);
    return *dokumenty_.emplace(klucz, std::move(d)).first->second;
  }

 private:
  using QObject::QObject;

  static constexpr std::size_t NAJWIECEJ = 1024;
  std::unordered_map<QString, std::unique_ptr<QTextDocument>> dokumenty_;
};

// Black grid lines. A style sheet would draw them too, but it polishes the grid and each of its
// parts with rules of their own, kilobytes a widget in every window; one style over the
// application's, shared by all the grids, costs nothing per grid.
class styl_czarnych_linii : public QProxyStyle {
 public:
  // Owned by the application rather than by the grids: QWidget::setStyle takes no ownership, and
  // one instance serves every grid.
  static styl_czarnych_linii* wspolny() {
    static QPointer<styl_czarnych_linii> s;
    if (!s) {
      s = new styl_czarnych_linii;
      s->setParent(QCoreApplication::instance());
    }
    return s;
  }

  int styleHint(StyleHint podpowiedz, const QStyleOption* opcja, const QWidget* widget,
                QStyleHintReturn* zwrot) const override {
    if (podpowiedz == SH_Table_GridLineColor) return int(QColor(Qt::black).rgba());
    return QProxyStyle::styleHint(podpowiedz, opcja, widget, zwrot);
  }

 private:
  // Wraps the style named by nazwa_stylu_aplikacji, so everything except the grid-line colour
  // comes from that style.
  styl_czarnych_linii() : QProxyStyle(nazwa_stylu_aplikacji()) {}
};

class malarz_komorek : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Paints the background brush, then the cached document inset by MARGINES and centred
  // vertically; a cell with empty markup gets only its background. The save and restore calls undo
  // the translation and clip before the next cell is painted.
  void paint(QPainter* p, const QStyleOptionViewItem& opcja,
             const QModelIndex& indeks) const override {
    p->save();
    const QVariant tlo = indeks.data(Qt::BackgroundRole);
    if (tlo.canConvert<QBrush>()) p->fillRect(opcja.rect, tlo.value<QBrush>());
    const QString znaczniki = indeks.data(ROLA_ZNACZNIKOW).toString();
    if (!znaczniki.isEmpty()) {
      QTextDocument& dokument = ulozone_komorki::wspolne().dokument(
          znaczniki, opcja.rect.width() - 2 * MARGINES, opcja.font);
      const qreal wysokosc = dokument.size().height();
      // Example: in a 20-pixel-high cell, a 14-pixel document starts 3 pixels down; a document
      // taller than the cell starts at the cell's top and is clipped.
      const qreal gora =
          opcja.rect.top() + std::max<qreal>(0, (opcja.rect.height() - wysokosc) / 2);
      p->translate(opcja.rect.left() + MARGINES, gora);
      p->setClipRect(QRectF(0, 0, opcja.rect.width() - 2 * MARGINES, opcja.rect.height()));
      dokument.drawContents(p);
    }
    p->restore();
  }
};

}  // namespace

QColor kolor_wolnej_komorki() {
  return QApplication::palette().color(QPalette::Active, QPalette::Button);
}
QColor kolor_komorki() {
  return QApplication::palette().color(QPalette::Active, QPalette::Base);
}
QColor kolor_wyroznienia() {
  return QColor(Qt::yellow);
}

// Text outside tags collects in kawalek and is written in the innermost run's format when a tag or
// the end of the text is reached, before that tag changes the stack.
void uloz_komorke(QTextDocument& dokument, const QString& t, const QFont& czcionka) {
  dokument.clear();
  dokument.setDocumentMargin(0);
  dokument.setDefaultFont(czcionka);
  QTextCursor kursor(&dokument);
  // The bottom run stands for the cell's own font and is never popped, because the closing-tag
  // search stops above it.
  std::vector<run> stos{run{QString(), QTextCharFormat(), false}};
  QString kawalek;
  auto wypisz = [&] {
    if (kawalek.isEmpty()) return;
    if (stos.back().symbol)
      for (QChar& c : kawalek) c = znak_symbolu(c);
    kursor.insertText(kawalek, stos.back().format);
    kawalek.clear();
  };
  bool pierwszy_akapit = true;
  for (qsizetype i = 0; i < t.size();) {
    // A '<' that opens no known tag is taken as an ordinary character.
    const auto z = t[i] == u'<' ? czytaj_znacznik(t, i + 1) : std::nullopt;
    if (!z) {
      kawalek += t[i++];
      continue;
    }
    wypisz();
    i = z->koniec;
    if (z->nazwa == QLatin1String("BR")) {
      // A line separator breaks the line inside the current paragraph, so the paragraph's
      // alignment carries on.
      kursor.insertText(QString(QChar::LineSeparator), stos.back().format);
      continue;
    }
    if (z->nazwa == QLatin1String("P")) {
      if (z->zamykajacy) continue;
      QTextBlockFormat akapit;
      for (const auto& [n, w] : z->atrybuty)
        if (n == QLatin1String("align")) akapit.setAlignment(wyrownanie(w));
      // The first <P> formats the block already being written, including any text before it. Later
      // ones start a new block unless the current block is still empty, so "<P><P>x" makes one
      // paragraph.
      if (!pierwszy_akapit && !kursor.block().text().isEmpty())
        kursor.insertBlock(akapit);
      else
        kursor.setBlockFormat(akapit);
      pierwszy_akapit = false;
      continue;
    }
    if (z->zamykajacy) {
      // This pops the innermost open run of this name and every run opened after it, so in
      // "<B><I>a</B>b" the b is neither bold nor italic. A closing tag with no matching run is
      // ignored.
      for (std::size_t k = stos.size(); k-- > 1;)
        if (stos[k].znacznik == z->nazwa) {
          stos.resize(k);
          break;
        }
      continue;
    }
    // A new run starts from the enclosing run's format, so nested tags add up.
    run nowy = stos.back();
    nowy.znacznik = z->nazwa;
    if (z->nazwa == QLatin1String("B")) nowy.format.setFontWeight(QFont::Bold);
    if (z->nazwa == QLatin1String("I")) nowy.format.setFontItalic(true);
    if (z->nazwa == QLatin1String("U")) nowy.format.setFontUnderline(true);
    if (z->nazwa == QLatin1String("SUP"))
      nowy.format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (z->nazwa == QLatin1String("SUB"))
      nowy.format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (z->nazwa == QLatin1String("FONT"))
      for (const auto& [n, w] : z->atrybuty) {
        if (n == QLatin1String("face")) {
          // The Symbol face is only a way to reach Greek letters: they are put in as such.
          nowy.symbol = w.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
          if (!nowy.symbol) nowy.format.setFontFamilies({w});
        } else if (n == QLatin1String("size")) {
          bool liczba = false;
          const int punkty = w.toInt(&liczba);
          // Only whole sizes from 1 to 96 points are taken; anything else leaves the size as it
          // was.
          if (liczba && punkty > 0 && punkty <= 96) nowy.format.setFontPointSize(punkty);
        } else if (n == QLatin1String("color")) {
          const QColor k = kolor_z_nazwy(w);
          if (k.isValid()) nowy.format.setForeground(k);
        }
      }
    stos.push_back(nowy);
  }
  wypisz();
}

// The grid has no headers, scroll bars, selection, editing or focus. Its sections may shrink to
// one pixel, and malarz_komorek draws every cell.
siatka::siatka(QWidget* rodzic) : QTableWidget(rodzic) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::NoFocus);
  setShowGrid(true);
  setItemDelegate(new malarz_komorek(this));
}

void siatka::ustaw_czarne_linie(bool czarne) {
  // Setting the same value again does nothing; false hands the widget back to the application's
  // style.
  if (czarne == czarne_linie_) return;
  czarne_linie_ = czarne;
  setStyle(czarne ? styl_czarnych_linii::wspolny() : nullptr);
}

QTableWidgetItem* siatka::komorka(int kolumna, int wiersz) {
  // Out-of-range cells give nullptr, which the setters treat as a cell to pass over. A missing
  // item is created with only the enabled flag, so it cannot be selected or edited.
  if (kolumna < 0 || wiersz < 0 || kolumna >= columnCount() || wiersz >= rowCount()) return nullptr;
  QTableWidgetItem* k = item(wiersz, kolumna);
  if (!k) {
    k = new QTableWidgetItem;
    k->setFlags(Qt::ItemIsEnabled);
    setItem(wiersz, kolumna, k);
  }
  return k;
}

void siatka::ustaw_tekst(int kolumna, int wiersz, const QString& znaczniki) {
  if (QTableWidgetItem* k = komorka(kolumna, wiersz)) {
    // Writing a cell, even with the text it already shows, takes the cell off the refill's
    // clearing list.
    k->setData(ROLA_ZNACZNIKOW, znaczniki);
    odhacz(kolumna, wiersz, TEKST_DO_WYCZYSZCZENIA);
  }
}

QString siatka::tekst(int kolumna, int wiersz) const {
  const QTableWidgetItem* k = item(wiersz, kolumna);
  return k ? k->data(ROLA_ZNACZNIKOW).toString() : QString();
}

void siatka::ustaw_kolor(int kolumna, int wiersz, const QColor& kolor) {
  if (QTableWidgetItem* k = komorka(kolumna, wiersz)) {
    k->setBackground(kolor);
    odhacz(kolumna, wiersz, KOLOR_DO_WYCZYSZCZENIA);
  }
}

// Every cell starts out due for both a text clear and a colour clear. The flags are laid out row
// by row over the column count at this moment.
void siatka::zacznij_wypelnianie(const QColor& kolor) {
  kolor_czyszczenia_ = kolor;
  kolumny_wypelniania_ = columnCount();
  do_wyczyszczenia_.assign(std::size_t(rowCount()) * std::size_t(kolumny_wypelniania_),
                           TEKST_DO_WYCZYSZCZENIA | KOLOR_DO_WYCZYSZCZENIA);
}

void siatka::zakoncz_wypelnianie() {
  std::vector<std::uint8_t> reszta;
  // The list is swapped out first, so the setters called below find it empty and leave it alone;
  // cells set after this are no longer tracked.
  reszta.swap(do_wyczyszczenia_);
  for (std::size_t i = 0; i < reszta.size(); ++i) {
    // Example: with 3 columns, index 5 is row 1, column 2. With no columns the list is empty and
    // the division never runs.
    const int wiersz = int(i) / kolumny_wypelniania_, kolumna = int(i) % kolumny_wypelniania_;
    if (reszta[i] & TEKST_DO_WYCZYSZCZENIA) ustaw_tekst(kolumna, wiersz, QString());
    if (reszta[i] & KOLOR_DO_WYCZYSZCZENIA) ustaw_kolor(kolumna, wiersz, kolor_czyszczenia_);
  }
}

void siatka::odhacz(int kolumna, int wiersz, std::uint8_t co) {
  // Columns added since the refill began lie outside the list and are ignored; rows added later
  // fail the size check below.
  if (kolumna >= kolumny_wypelniania_) return;
  const std::size_t i =
      std::size_t(wiersz) * std::size_t(kolumny_wypelniania_) + std::size_t(kolumna);
  if (i < do_wyczyszczenia_.size()) do_wyczyszczenia_[i] &= std::uint8_t(~co);
}

QColor siatka::kolor(int kolumna, int wiersz) const {
  const QTableWidgetItem* k = item(wiersz, kolumna);
  // A cell that was never coloured, or that has no brush, reads as an invalid QColor.
  return k && k->background().style() != Qt::NoBrush ? k->background().color() : QColor();
}

void siatka::wyczysc(const QColor& kolor) {
  for (int w = 0; w < rowCount(); ++w)
    for (int k = 0; k < columnCount(); ++k) {
      ustaw_tekst(k, w, QString());
      ustaw_kolor(k, w, kolor);
    }
}

int siatka::domyslna_szerokosc() const {
  return horizontalHeader()->defaultSectionSize();
}
void siatka::ustaw_domyslna_szerokosc(int szerokosc) {
  horizontalHeader()->setDefaultSectionSize(szerokosc);
}
void siatka::ustaw_domyslna_wysokosc(int wysokosc) {
  verticalHeader()->setDefaultSectionSize(wysokosc);
}
void siatka::ustaw_kolumny(int kolumny) {
  setColumnCount(std::max(0, kolumny));
}
void siatka::ustaw_wiersze(int wiersze) {
  setRowCount(std::max(0, wiersze));
}

std::optional<pozycja_komorki> siatka::komorka_z_punktu(const QPoint& punkt_ekranu) const {
  // The point must fall inside the cells' viewport; columnAt and rowAt give -1 past the last
  // column or row.
  const QPoint p = viewport()->mapFromGlobal(punkt_ekranu);
  if (!viewport()->rect().contains(p)) return std::nullopt;
  const int k = columnAt(p.x()), w = rowAt(p.y());
  if (k < 0 || w < 0) return std::nullopt;
  return pozycja_komorki{k, w};
}

void siatka::nacisnij(QMouseEvent* zdarzenie) {
  // The press reaches the cells' area; its handlers speak of the grid.
  const QPointF p = viewport()->mapTo(this, zdarzenie->position().toPoint());
  // The copy carries the position in the grid's coordinates, which include the grid's frame. The
  // original is accepted so the press does not travel on to the parent.
  QMouseEvent w_siatce(zdarzenie->type(), p, zdarzenie->globalPosition(), zdarzenie->button(),
                       zdarzenie->buttons(), zdarzenie->modifiers());
  emit nacisniecie(this, &w_siatce);
  zdarzenie->accept();
}

void siatka::mousePressEvent(QMouseEvent* zdarzenie) {
  nacisnij(zdarzenie);
}
void siatka::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
  nacisnij(zdarzenie);
}
void siatka::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  // Release and move are accepted and go no further, and the table's own handling of them is
  // skipped.
  zdarzenie->accept();
}
void siatka::mouseMoveEvent(QMouseEvent* zdarzenie) {
  zdarzenie->accept();
}
