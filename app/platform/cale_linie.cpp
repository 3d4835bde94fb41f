#include "platform/cale_linie.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <optional>

namespace {

// The box's own height while the window cuts it, and whether it follows its text already.
constexpr char PELNA_WYSOKOSC[] = "cale_linie_wysokosc";
constexpr char SLEDZONY[] = "cale_linie_sledzony";

// From the box's top edge down to the top of its first line that does not end within
// `widoczne` pixels of that edge; nothing when every line does.
std::optional<int> do_pierwszej_scietej(const QPlainTextEdit& memo, int widoczne) {
  const int gora = memo.viewport()->y();
  QAbstractTextDocumentLayout* uklad_dokumentu = memo.document()->documentLayout();
  for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
    // Lays the block out if it has not been yet.
    uklad_dokumentu->blockBoundingRect(b);
    const QTextLayout* uklad = b.layout();
    for (int i = 0; uklad && i < uklad->lineCount(); ++i) {
      QTextCursor c(b);
      c.setPosition(b.position() + uklad->lineAt(i).textStart());
      const QRect linia = memo.cursorRect(c).translated(0, gora);
      if (linia.bottom() < gora) continue;  // scrolled up within the box
      if (linia.bottom() >= widoczne) return std::max(0, linia.top());
    }
  }
  return std::nullopt;
}

}  // namespace

void pokaz_cale_linie(QScrollArea& okno) {
  QWidget* tresc = okno.widget();
  if (!tresc) return;
  const QWidget* widok = okno.viewport();
  for (QPlainTextEdit* memo : tresc->findChildren<QPlainTextEdit*>()) {
    if (!memo->isReadOnly()) continue;
    if (!memo->property(SLEDZONY).toBool()) {
      memo->setProperty(SLEDZONY, true);
      QObject::connect(memo, &QPlainTextEdit::textChanged, &okno,
                       [o = QPointer<QScrollArea>(&okno)] {
                         if (o) pokaz_cale_linie(*o);
                       });
    }
    const QVariant zapisana = memo->property(PELNA_WYSOKOSC);
    const int pelna = zapisana.isValid() ? zapisana.toInt() : memo->height();
    const int widoczne = widok->height() - memo->mapTo(widok, QPoint()).y();
    int wysokosc = pelna;
    if (widoczne > 0 && widoczne < pelna)
      wysokosc = do_pierwszej_scietej(*memo, widoczne).value_or(pelna);
    if (wysokosc == memo->height()) continue;
    memo->setProperty(PELNA_WYSOKOSC, pelna);
    memo->resize(memo->width(), wysokosc);
  }
}
