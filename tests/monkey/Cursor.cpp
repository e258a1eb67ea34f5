// The keyboard cursor, as the pupil is told the keys work: the arrows, Home and End step the
// cursor through the current array's points (the first key only shows it), Enter and Space
// press the point under it and click on their release, the menu key and С (C in the Latin
// layout, without Control or Alt) press with the right button. The point comes from the
// array, not the canvas.

#include <QKeyEvent>

#include "form/Form1.h"
#include "monkey/Models.h"

namespace monkey {

void CursorModel::canvasKey(const Form1 &form, const QKeyEvent &ke, bool down, QuizModel &quiz,
                            FirstFault &faults) {
    const Canvas &c = *form.Picture1;
    if (!c.hasFocus()) return;  // not the pupil's key
    const int key = ke.key();
    const bool pressKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool scoreKey = (key == Qt::Key_C || key == 0x0421) &&
                          !(ke.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!down) {
        if (pressKey && key == keyHeld && !ke.isAutoRepeat()) {
            keyHeld = 0;
            quiz.keyClick();
        }
        return;
    }
    const std::vector<double> values = currentValues(form.wb);
    const int n = c.cursorPointCount(), at = c.cursorPosition();
    if (n != 0 && n != int(values.size()))
        return faults.raise(
            QStringLiteral("keyboard cursor"),
            QStringLiteral("%1 points for an array of %2").arg(n).arg(values.size()));
    auto pointAt = [&](int p) { return QPointF(plotX(form.wb, p), values[size_t(p - 1)]); };
    if (scoreKey) {
        quiz.keyPress(form, 2, at ? pointAt(at) : c.currentPosition());
        ++keyPresses;
        return;
    }
    if (n == 0) return;
    if (pressKey) {
        if (!at) {
            cursorExpected = 1;
        } else {
            quiz.keyPress(form, 1, pointAt(at));
            ++keyPresses;
            keyHeld = key;
        }
        return;
    }
    ++cursorMoves;
    switch (key) {
        case Qt::Key_Home:
            cursorExpected = 1;
            break;
        case Qt::Key_End:
            cursorExpected = n;
            break;
        case Qt::Key_Left:
            cursorExpected = std::max(1, at - 1);
            break;
        case Qt::Key_Right:
            cursorExpected = at ? std::min(n, at + 1) : 1;
            break;
        case Qt::Key_Up:
            cursorExpected = !at ? 1 : at > 10 ? at - 10 : at;
            break;
        case Qt::Key_Down:
            cursorExpected = !at ? 1 : at + 10 <= n ? at + 10 : at;
            break;
        default:
            break;
    }
}

std::optional<Failure> CursorModel::afterEvent(const Form1 &form) const {
    if (cursorExpected && form.Picture1->cursorPosition() != *cursorExpected)
        return Failure{-1, QStringLiteral("keyboard cursor"),
                       QStringLiteral("the cursor at %1, expected at %2")
                           .arg(form.Picture1->cursorPosition())
                           .arg(*cursorExpected)};
    return std::nullopt;
}

}  // namespace monkey
