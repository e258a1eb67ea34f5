#pragma once
// Thin strokes on whole device pixels. A stroke one logical pixel wide is as many device
// pixels across as the pixel ratio rounds to (1, 1, 2, 2, 2, 3 at 1, 1.25, 1.5, 1.75, 2, 3).
// At a whole ratio the painter already gives every such stroke that many pixels; at a
// fractional one a line or dot is moved onto the device pixel grid first, so that every tick
// covers the same number of whole pixels instead of one here and two there.

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>

// How many device pixels across a stroke one logical pixel wide covers.
inline int thinStrokeAcross(double dpr) { return std::max(1, int(std::lround(dpr))); }

// Only a fractional ratio needs the strokes moved onto the grid.
inline bool fractionalRatio(double dpr) { return dpr != std::floor(dpr); }

// A thin stroke's point (logical pixels) where the stroke covers whole device pixels: an odd
// number of them stands centred on a pixel's middle, an even one on the line between two.
inline QPointF onDevicePixels(QPointF logical, double dpr) {
    const bool middle = thinStrokeAcross(dpr) % 2 == 1;
    auto snap = [&](double v) { return middle ? std::floor(v * dpr) + 0.5 : std::round(v * dpr); };
    return QPointF(snap(logical.x()), snap(logical.y())) / dpr;
}

// The square (logical pixels) a thin dot at `logical` covers at a fractional ratio: the
// device pixels a thin line through that point covers both ways.
inline QRectF thinDotOnDevicePixels(QPointF logical, double dpr) {
    const double side = thinStrokeAcross(dpr);
    const QPointF centre = onDevicePixels(logical, dpr) * dpr;
    return QRectF((centre - QPointF(side, side) / 2) / dpr, QSizeF(side, side) / dpr);
}
