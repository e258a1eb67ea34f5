#pragma once
// What the plain and the fast canvas draw alike: the pen of a stroke, the square a thin dot
// fills, the canvas font, how far beyond a drawing's outline its pixels may change, and how
// the picture is copied to the screen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <cmath>

#include "canvas/DevicePixels.h"
#include "form/Fonts.h"

namespace canvaspens {

// What a drawing may change beyond half its pen's width around its outline, in logical
// pixels: the smoothed edge and the rounding of a dot or a text box to whole pixels.
constexpr qreal kTouchMargin = 2;

// Thin strokes stay pixel-exact; thick dots and lines are smoothed.
inline void setPen(QPainter &p, int width, const QColor &colour) {
    p.setRenderHint(QPainter::Antialiasing, width > 1);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// What a thin dot at `at` fills: the logical pixel it falls in, or at a fractional ratio the
// whole device pixels a thin line through it covers.
inline QRectF thinDot(QPointF at, qreal dpr) {
    if (fractionalRatio(dpr)) return thinDotOnDevicePixels(at, dpr);
    return QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1);
}

inline QFont font(double points, bool bold) {
    QFont f(installedDesignFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Copies the parts of `region` (logical pixels) of a canvas `width` x `height` logical pixels
// from its `image`, rectangle by rectangle: with a plain rectangle as its clip the painter
// copies whole rows, while a clip of many rectangles makes it work span by span. At a
// fractional ratio the image, rounded to whole device pixels, may end a part of a pixel short
// of the canvas's edge, while the screen gives the canvas that last row or column of pixels
// whole: it is painted white, the paper, so that it never keeps what an earlier repaint left.
inline void paintImage(QPainter &painter, const QRegion &region, const QImage &image, int width,
                       int height) {
    const qreal dpr = image.devicePixelRatio();
    const qreal imageRight = image.width() / dpr, imageBottom = image.height() / dpr;
    for (const QRect &r : region) {
        QRectF clip(r);
        const bool right = r.right() + 1 >= width && imageRight < r.right() + 1;
        const bool bottom = r.bottom() + 1 >= height && imageBottom < r.bottom() + 1;
        if (right) clip.setRight(r.right() + 2);
        if (bottom) clip.setBottom(r.bottom() + 2);
        if (region.rectCount() > 1 || right || bottom) painter.setClipRect(clip);
        painter.drawImage(QRectF(r), image,
                          QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
        if (right) painter.fillRect(QRectF(imageRight, r.top(), 1, clip.height()), Qt::white);
        if (bottom) painter.fillRect(QRectF(r.left(), imageBottom, clip.width(), 1), Qt::white);
    }
}

}  // namespace canvaspens
