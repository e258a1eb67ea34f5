// The canvas from the keyboard: a cursor that steps from point to point of the plotted
// series, and the keys that press where it stands, as the mouse buttons do.
//
//   Left, Right      the previous, the next point in storage order
//   Up, Down         ten points back or on (a row of the grid), when there are that many
//   Home, End        the first, the last point
//   Enter, Space     a left press at the point, and its release when the key comes up
//   С                a right press: the score ("Счёт"; the same key in the Russian and the
//                    Latin layout, where it is C). The menu key stays the window's.

#include <QKeyEvent>

#include "canvas/Canvas.h"
#include "canvas/CanvasOverlay.h"

namespace {
constexpr int kRowStep = 10;

// Where a moving key takes the cursor from `position` among `count` points; -1 for a key
// that does not move it. The first key shows it on the first point (End: on the last).
int steppedTo(int key, int position, int count) {
    switch (key) {
        case Qt::Key_Home:
            return 1;
        case Qt::Key_End:
            return count;
        case Qt::Key_Left:
            return position ? std::max(1, position - 1) : 1;
        case Qt::Key_Right:
            return position ? std::min(count, position + 1) : 1;
        case Qt::Key_Up:
            if (!position) return 1;
            return position - kRowStep >= 1 ? position - kRowStep : position;
        case Qt::Key_Down:
            if (!position) return 1;
            return position + kRowStep <= count ? position + kRowStep : position;
        default:
            return -1;
    }
}

bool isPressKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

constexpr int kCyrillicEs = 0x0421;  // С

bool isScoreKey(const QKeyEvent *e) {
    return (e->key() == Qt::Key_C || e->key() == kCyrillicEs) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
}  // namespace

CanvasOverlay &Canvas::overlay() {
    if (!overlay_) overlay_ = new CanvasOverlay(this);
    return *overlay_;
}

void Canvas::setCursorPoints(std::vector<QPointF> points) {
    if (!points.empty() && points.size() != cursorCount_) cursor_ = 0;
    cursorPoints_ = std::move(points);
    if (overlay_) overlay_->refresh();
}

int Canvas::cursorPosition() const {
    return !cursorPoints_.empty() && cursorPoints_.size() == cursorCount_ ? cursor_ : 0;
}

QPointF Canvas::cursorPoint() const {
    const int p = cursorPosition();
    return p ? cursorPoints_[size_t(p - 1)] : current_;
}

bool Canvas::focusFrameShown() const { return overlay_ && overlay_->frame(); }

void Canvas::moveCursorTo(int position) {
    const bool moved = position != cursorPosition();
    cursor_ = position;
    cursorCount_ = cursorPoints_.size();
    overlay().refresh();
    if (moved) emit cursorMoved(cursorPosition());
}

void Canvas::showFocusFrame(bool shown) {
    if (shown || overlay_) overlay().setFrame(shown);
}

void Canvas::hideKeyboardAids() {
    heldKey_ = 0;
    showFocusFrame(false);
    if (cursorPosition()) moveCursorTo(0);
    cursor_ = 0;
}

void Canvas::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    const bool modifier =
        key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
    if (covered_ && !modifier) {
        event->accept();
        emit usedWhileCovered();
        return;
    }
    const int count = cursorPointCount();
    const int to = count ? steppedTo(key, cursorPosition(), count) : -1;
    // Keys reach the canvas only while it has the focus; a key given to it otherwise is not
    // the pupil's.
    if (!hasFocus() || (to < 0 && !isPressKey(key) && !isScoreKey(event))) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    showFocusFrame(true);
    if (event->isAutoRepeat() && to < 0) return;  // a held key presses once
    if (to > 0) {
        moveCursorTo(to);
    } else if (isScoreKey(event)) {
        const QPointF at = cursorPoint();
        emit mousePressed(2, shiftCode(event->modifiers()), float(at.x()), float(at.y()));
        emit keyPressDone();
    } else if (count && !cursorPosition()) {
        moveCursorTo(1);  // the first press shows where the cursor stands
    } else if (count) {
        heldKey_ = key;
        const QPointF at = cursorPoint();
        emit mousePressed(1, shiftCode(event->modifiers()), float(at.x()), float(at.y()));
    }
}

void Canvas::keyReleaseEvent(QKeyEvent *event) {
    if (!heldKey_ || event->key() != heldKey_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) return;
    heldKey_ = 0;
    emit clicked();
    emit keyPressDone();
}

void Canvas::focusInEvent(QFocusEvent *event) {
    const Qt::FocusReason r = event->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
        showFocusFrame(true);
    QWidget::focusInEvent(event);
}

void Canvas::focusOutEvent(QFocusEvent *event) {
    hideKeyboardAids();
    QWidget::focusOutEvent(event);
}
