#pragma once
// What the plain and the fast canvas draw alike: the pen of a stroke, the square a thin dot
// fills, the canvas font, and how far beyond a drawing's outline its pixels may change.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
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

}  // namespace canvaspens
