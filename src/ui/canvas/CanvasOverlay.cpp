#include "canvas/CanvasOverlay.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <cmath>

#include "canvas/Canvas.h"

namespace {
constexpr int kFrameWidth = 2;
// The cursor: a hollow square, black inside a white rim, so that it shows on the white
// canvas and over any series colour, and no dot or marker (all filled discs) looks like it.
constexpr int kCursorHalf = 8;    // from the centre to the outer edge of the black square
constexpr int kCursorStroke = 2;  // the black square's line
constexpr int kCursorRim = 1;     // the white rim on both sides of it
constexpr int kCursorReach = kCursorHalf + kCursorRim;

bool keyboardReason(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}
}  // namespace

void paintFocusFrame(QPainter &p, const QRect &rect, const QPalette &palette) {
    QPen pen(palette.color(QPalette::Highlight), kFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0,
                                     -kFrameWidth / 2.0));
}

FocusFrameOverlay::FocusFrameOverlay(QWidget *watched) : QWidget(watched), watched_(watched) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    watched->installEventFilter(this);
}

bool FocusFrameOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched != watched_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            if (keyboardReason(static_cast<QFocusEvent *>(event)->reason())) {
                setGeometry(watched_->rect());
                show();
            }
            break;
        case QEvent::KeyPress:
            if (watched_->hasFocus() && !isVisible()) {
                setGeometry(watched_->rect());
                show();
            }
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) hide();
            break;
        }
        case QEvent::MouseButtonPress:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(watched_->rect());
            break;
        default:
            break;
    }
    return false;
}

void FocusFrameOverlay::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paintFocusFrame(p, rect(), palette());
}

CanvasOverlay::CanvasOverlay(Canvas *canvas) : QWidget(canvas), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    canvas->installEventFilter(this);
}

QRect CanvasOverlay::cursorRect(QPointF pixel) {
    const QPoint c(int(std::floor(pixel.x())), int(std::floor(pixel.y())));
    return QRect(c - QPoint(kCursorReach, kCursorReach),
                 QSize(2 * kCursorReach + 1, 2 * kCursorReach + 1));
}

void CanvasOverlay::setFrame(bool shown) {
    if (shown == frame_) return;
    frame_ = shown;
    update();
    refresh();
}

void CanvasOverlay::refresh() {
    const int position = canvas_->cursorPosition();
    const QRect now =
        position ? cursorRect(canvas_->worldToPixel(canvas_->cursorPoint())) : QRect();
    const bool wanted = frame_ || position;
    if (!wanted) {
        cursorDrawn_ = QRect();
        hide();
        return;
    }
    if (geometry() != canvas_->rect()) setGeometry(canvas_->rect());
    if (!isVisible()) {
        show();
    } else if (now != cursorDrawn_) {
        // At a part-pixel ratio Qt rounds each rectangle of a region to device pixels on its
        // own, and two that meet inside a device pixel leave that row unpainted: there the
        // old and the new place repaint as one rectangle.
        const qreal dpr = devicePixelRatioF();
        if (dpr != std::floor(dpr)) {
            update(cursorDrawn_ | now);
        } else {
            update(cursorDrawn_);
            update(now);
        }
    }
    cursorDrawn_ = now;
}

bool CanvasOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == canvas_ && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(canvas_->rect());
        cursorDrawn_ = QRect();
        update();
        refresh();
    }
    return false;
}

void CanvasOverlay::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (frame_) paintFocusFrame(p, rect(), palette());
    if (!canvas_->cursorPosition()) return;
    const QRect r = cursorRect(canvas_->worldToPixel(canvas_->cursorPoint()));
    const QPoint c = r.center();
    // Whole pixels: the white rim, then the black square inside it.
    const int outer = kCursorReach, inner = kCursorHalf - kCursorStroke;
    auto ring = [&](int out, int in, const QColor &colour) {
        const QRect o(c - QPoint(out, out), QSize(2 * out + 1, 2 * out + 1));
        const QRect i(c - QPoint(in, in), QSize(2 * in + 1, 2 * in + 1));
        p.fillRect(QRect(o.left(), o.top(), o.width(), out - in), colour);
        p.fillRect(QRect(o.left(), i.bottom() + 1, o.width(), out - in), colour);
        p.fillRect(QRect(o.left(), i.top(), out - in, i.height()), colour);
        p.fillRect(QRect(i.right() + 1, i.top(), out - in, i.height()), colour);
    };
    ring(outer, inner - kCursorRim, Qt::white);
    ring(kCursorHalf, inner, Qt::black);
}
