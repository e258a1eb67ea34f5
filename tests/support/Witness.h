#pragma once
// The repaint witness: what the screen shows against a fresh drawing of the whole window.
//
// A widget that forgets to ask for the repaint of a place it changed (or of the place a
// thing left) leaves old pixels on the screen, while a fresh drawing of the widget shows the
// new state: a test that reads grab() or repaints the window first cannot see that. The
// witness reads the window's backing store once the pending updates are painted and flushed,
// which is what the screen shows, and compares it, pixel for pixel, with the whole window
// rendered afresh at the same pixel ratio.

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace testsupport {

// Paints the updates asked for so far, and those that work the event loop had left to do
// (a zero timer's) asks for in turn: what the screen shows a moment later.
inline void flushUpdates() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The window as the screen shows it, after the updates asked for so far (or, with `flush`
// false, as it stands); null where the window has no backing image (hidden, or empty).
inline QImage onScreen(QWidget &window, bool flush = true) {
    if (flush) flushUpdates();
    QBackingStore *store = window.backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return QImage();
    return static_cast<QImage *>(device)->copy().convertToFormat(QImage::Format_RGB32);
}

// The whole window drawn afresh by every widget's paint handler, at the screen's pixel ratio.
inline QImage drawnAfresh(QWidget &window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the screen and a fresh drawing part: how many device pixels differ, the logical
// rectangle around them, and the widget that covers its centre.
struct StaleScreen {
    qint64 pixels = 0;
    QRect bounds;    // logical pixels of the window
    QString widget;  // object name (or class) of the deepest widget at the centre
    QString describe() const {
        return QStringLiteral(
                   "%1 device pixels on the screen are not what a fresh drawing "
                   "shows, within (%2, %3) %4 x %5 px, over %6")
            .arg(pixels)
            .arg(bounds.x())
            .arg(bounds.y())
            .arg(bounds.width())
            .arg(bounds.height())
            .arg(widget);
    }
};

// At a fractional pixel ratio a widget's edge may fall inside a device pixel, which the
// widget then shares with what lies beside it. That pixel shows whichever of the two painted
// last, so the screen after a partial repaint and a drawing of the whole window may rightly
// differ there: those pixels are left out. At a whole ratio there are none. So are the device
// pixels of `leftOut` (logical pixels of the window).
inline std::vector<bool> pixelsLeftOut(QWidget &window, QSize device, qreal dpr,
                                       const QRegion &leftOut) {
    std::vector<bool> shared(size_t(device.width()) * size_t(device.height()));
    auto mark = [&](int x0, int x1, int y0, int y1) {
        for (int y = std::max(0, y0); y <= std::min(device.height() - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(device.width() - 1, x1); ++x)
                shared[size_t(y) * size_t(device.width()) + size_t(x)] = true;
    };
    for (const QRect &r : leftOut)
        mark(int(std::floor(r.left() * dpr)), int(std::ceil((r.right() + 1) * dpr)) - 1,
             int(std::floor(r.top() * dpr)), int(std::ceil((r.bottom() + 1) * dpr)) - 1);
    auto fractional = [](qreal v) { return v != std::floor(v); };
    if (dpr == std::floor(dpr)) return shared;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible()) continue;
        const QPoint at = w->mapTo(&window, QPoint());
        const qreal left = at.x() * dpr, right = (at.x() + w->width()) * dpr;
        const qreal top = at.y() * dpr, bottom = (at.y() + w->height()) * dpr;
        const int x0 = int(std::floor(left)), x1 = int(std::ceil(right)) - 1;
        const int y0 = int(std::floor(top)), y1 = int(std::ceil(bottom)) - 1;
        if (fractional(left)) mark(x0, x0, y0, y1);
        if (fractional(right)) mark(x1, x1, y0, y1);
        if (fractional(top)) mark(x0, x1, y0, y0);
        if (fractional(bottom)) mark(x0, x1, y1, y1);
    }
    return shared;
}

// Nothing when the screen shows what a fresh drawing does (or there is nothing to compare:
// a window with no backing image, or of no size); otherwise where they part. A pixel
// within `leftOut` (logical pixels of the window) is not compared. With `flush` false the
// caller has painted the pending updates.
inline std::optional<StaleScreen> staleScreen(QWidget &window, const QRegion &leftOut = QRegion(),
                                              bool flush = true) {
    const QImage screen = onScreen(window, flush);
    if (screen.isNull() || screen.width() == 0 || screen.height() == 0) return std::nullopt;
    const QImage fresh = drawnAfresh(window);
    StaleScreen s;
    const qreal dpr = window.devicePixelRatioF();
    if (fresh.size() != screen.size()) {
        s.pixels = -1;
        s.bounds = window.rect();
        s.widget = QStringLiteral(
                       "the window: the screen holds %1 x %2 device pixels, the "
                       "drawing %3 x %4")
                       .arg(screen.width())
                       .arg(screen.height())
                       .arg(fresh.width())
                       .arg(fresh.height());
        return s;
    }
    const bool whole = dpr == std::floor(dpr) && leftOut.isEmpty();
    const std::vector<bool> shared =
        whole ? std::vector<bool>() : pixelsLeftOut(window, screen.size(), dpr, leftOut);
    QRect device;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        if (std::memcmp(a, b, size_t(screen.width()) * sizeof(QRgb)) == 0) continue;
        for (int x = 0; x < screen.width(); ++x)
            if (a[x] != b[x] &&
                (whole || !shared[size_t(y) * size_t(screen.width()) + size_t(x)])) {
                ++s.pixels;
                device |= QRect(x, y, 1, 1);
            }
    }
    if (s.pixels == 0) return std::nullopt;
    s.bounds =
        QRectF(device.x() / dpr, device.y() / dpr, device.width() / dpr, device.height() / dpr)
            .toAlignedRect();
    const QWidget *under = window.childAt(s.bounds.center());
    s.widget = !under ? QStringLiteral("the window's own surface")
               : under->objectName().isEmpty()
                   ? QString::fromLatin1(under->metaObject()->className())
                   : under->objectName();
    return s;
}

// The same as a sentence for a test's message: empty when the screen is right.
inline QString screenFault(QWidget &window) {
    const std::optional<StaleScreen> s = staleScreen(window);
    return s ? s->describe() : QString();
}

}  // namespace testsupport
