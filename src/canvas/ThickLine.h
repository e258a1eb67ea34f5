#pragma once
// A thick smoothed line with round ends, blended straight into an RGB32 image: every pixel
// within half the width of the segment is covered, the pixels on the rim in proportion to
// how far inside it their centre lies. One pass over the pixels near the segment, with no
// outline to build and fill, so a series of a hundred lines costs little.

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <algorithm>
#include <cmath>

#include "canvas/DiscStamps.h"

// A whole pixel coordinate held within [low, high] before it becomes an int, so that a line
// far off the image cannot overflow.
inline int toPixel(qreal v, int low, int high) {
    return static_cast<int>(std::clamp(v, qreal(low), qreal(high)));
}

// From `a` to `b` (device pixels), `width` device pixels across, in `colour`; the parts
// outside the image are cut off. A line of no length draws nothing, as the painter has it.
inline void blendThickLine(QImage &image, QPointF a, QPointF b, qreal width, QRgb colour) {
    const QPointF d = b - a;
    const qreal length2 = QPointF::dotProduct(d, d);
    if (length2 == 0) return;
    const qreal half = width / 2;
    const qreal reach = half + 0.5;  // a pixel centre this far away still touches the rim
    // Only the pixels whose centres lie within reach are visited.
    const int top = toPixel(std::ceil(std::min(a.y(), b.y()) - reach - 0.5), 0, image.height());
    const int bottom =
        toPixel(std::floor(std::max(a.y(), b.y()) + reach - 0.5), -1, image.height() - 1);
    const qreal boxLeft = std::min(a.x(), b.x()) - reach, boxRight = std::max(a.x(), b.x()) + reach;
    const qreal length = std::sqrt(length2);
    const qreal nx = -d.y() / length, ny = d.x() / length;  // the unit normal
    // Reciprocals, so that the rows multiply; unused where the divisor is near 0.
    const qreal invLength2 = 1 / length2;
    const qreal invNx = std::abs(nx) > 1e-12 ? 1 / nx : 0;
    const qreal invDx = std::abs(d.x()) > 1e-12 ? 1 / d.x() : 0;
    const QRgb opaque = colour | 0xFF000000u;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
        const qreal py = y + 0.5;
        // The row within the band along the line, and within the line's box.
        qreal from = boxLeft, to = boxRight;
        if (std::abs(nx) > 1e-12) {
            const qreal across = ny * (py - a.y());
            const qreal u = a.x() + (-reach - across) * invNx, v = a.x() + (reach - across) * invNx;
            from = std::max(from, std::min(u, v));
            to = std::min(to, std::max(u, v));
        }
        const int x0 = toPixel(std::ceil(from - 0.5), 0, image.width());
        const int x1 = toPixel(std::floor(to - 0.5), -1, image.width() - 1);
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        const qreal rowY = py - a.y();
        auto blend = [&](int x) {
            const qreal px = x + 0.5 - a.x();
            const qreal along = (px * d.x() + rowY * d.y()) * invLength2;
            qreal distance;
            if (along >= 0 && along <= 1) {
                distance = std::abs(px * nx + rowY * ny);
            } else {  // past an end: the distance to that end point
                const QPointF end =
                    along < 0 ? QPointF(px, rowY) : QPointF(px - d.x(), rowY - d.y());
                distance = std::sqrt(end.x() * end.x() + end.y() * end.y());
            }
            const qreal cover = reach - distance;
            if (cover >= 1)
                line[x] = opaque;
            else if (cover > 0)
                line[x] = mixPixel(opaque, line[x], uint(cover * 255 + 0.5));
        };
        // The pixels wholly inside, between the ends and a pixel within the rim, are filled
        // at once; only the rim and the ends are worked out pixel by pixel.
        qreal lo = -1e300, hi = 1e300;  // pixel centres relative to a.x()
        bool inside = half >= 0.5;      // a pixel within the rim at all
        auto within = [&](qreal slope, qreal invSlope, qreal offset, qreal from, qreal to) {
            // slope·p + offset in [from, to]
            if (std::abs(slope) < 1e-12) {
                if (offset < from || offset > to) inside = false;
                return;
            }
            const qreal u = (from - offset) * invSlope, v = (to - offset) * invSlope;
            lo = std::max(lo, std::min(u, v));
            hi = std::min(hi, std::max(u, v));
        };
        const qreal inner = half - 0.5;
        within(nx, invNx, rowY * ny, -inner, inner);
        within(d.x(), invDx, rowY * d.y(), 0, length2);
        int f0 = x1 + 1, f1 = x1;
        if (inside && hi >= lo) {
            f0 = toPixel(std::ceil(lo + a.x() - 0.5), x0, x1 + 1);
            f1 = toPixel(std::floor(hi + a.x() - 0.5), x0 - 1, x1);
        }
        if (f0 > f1) {
            for (int x = x0; x <= x1; ++x) blend(x);
            continue;
        }
        for (int x = x0; x < f0; ++x) blend(x);
        std::fill(line + f0, line + f1 + 1, opaque);
        for (int x = f1 + 1; x <= x1; ++x) blend(x);
    }
}
