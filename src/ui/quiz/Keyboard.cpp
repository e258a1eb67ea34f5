// The quiz from the keyboard: the canvas's cursor steps through the plotted points and its
// keys press where it stands (canvas/CanvasKeys.cpp); here is what a screen reader hears of
// it. While the keyboard is in use the canvas's description tells where the cursor stands
// and, after an answer, the verdict or the score; otherwise it says what is plotted.

#include "arrays/StoredArray.h"
#include "form/Form1.h"
#include "form/Texts.h"

namespace {
QString cursorText(const Canvas &c) {
    const QPointF at = c.cursorPoint();
    const int p = c.cursorPosition(), count = c.cursorPointCount();
    if (count != kGridCells)
        return QString::fromUtf8(Text::CursorAt).arg(p).arg(count).arg(qRound(at.y()));
    const GridPlace place = gridPlaceOf(p);
    return QString::fromUtf8(Text::CursorAtCell)
        .arg(p)
        .arg(count)
        .arg(place.row)
        .arg(place.column)
        .arg(qRound(at.y()));
}
}  // namespace

QString Form1::plotDescription() const {
    switch (Picture1->cursorPointCount()) {
        case 0:
            return QString::fromUtf8(Text::PlotAxesOnly);
        case kLineLength:
            return QString::fromUtf8(Text::PlotLine);
        default:
            return QString::fromUtf8(Text::PlotGrid);
    }
}

void Form1::on_Picture1_cursorMoved(int position) {
    Picture1->setAccessibleDescription(position ? cursorText(*Picture1) : plotDescription());
}

void Form1::on_Picture1_keyPressDone() {
    if (!Picture1->cursorPosition()) return;
    Picture1->setAccessibleDescription(Label2->text() + QStringLiteral(". ") +
                                       cursorText(*Picture1));
}
