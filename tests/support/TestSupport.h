#pragma once
// Helpers shared by the widget tests: the pixel of a world point, colours read back from the
// canvas, and a shown, exposed window.

#include <QImage>
#include <QTest>
#include <functional>

#include "form/Form1.h"

namespace testsupport {

// The logical pixel of world (x, y) on the canvas.
inline QPoint pixelOf(const Canvas *canvas, double x, double y) {
    const QPointF p(((x + 100) / 200) * canvas->width(), ((100 - y) / 200) * canvas->height());
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// What the pupil sees on the canvas, at one device pixel per logical pixel.
inline QImage canvasPicture(Canvas *canvas) {
    return canvas->grab().toImage().scaled(canvas->size()).convertToFormat(QImage::Format_RGB32);
}

// True when some pixel within `radius` of `at` satisfies `test`.
inline bool anyNear(const QImage &image, QPoint at, int radius,
                    const std::function<bool(QColor)> &test) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && test(image.pixelColor(p))) return true;
        }
    return false;
}

inline bool isWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
inline bool isDark(QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
inline bool isRed(QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
inline bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; }
inline bool isColoured(QColor c) { return !isWhite(c); }

// Shows the window and waits until it is exposed, so that clicks reach it.
inline bool showAndWait(QWidget &w) {
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

}  // namespace testsupport
