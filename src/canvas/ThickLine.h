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

// From `a` to `b` (device pixels), `width` device pixels across, in `colour`; the parts
// outside the image are cut off. A line of no length draws nothing, as the painter has it.
inline void blendThickLine(QImage &image, QPointF a, QPointF b, qreal width, QRgb colour) {
    const QPointF d = b - a;
    const qreal length2 = QPointF::dotProduct(d, d);
    if (length2 == 0) return;
    const qreal half = width / 2;
    const qreal reach = half + 0.5;  // a pixel centre this far away still touches the rim
    const int top = std::max(0, int(std::floor(std::min(a.y(), b.y()) - reach)));
    const int bottom = std::min(image.height() - 1, int(std::ceil(std::max(a.y(), b.y()) + reach)));
    const qreal boxLeft = std::min(a.x(), b.x()) - reach, boxRight = std::max(a.x(), b.x()) + reach;
    const qreal length = std::sqrt(length2);
    const qreal nx = -d.y() / length, ny = d.x() / length;  // the unit normal
    const QRgb opaque = colour | 0xFF000000u;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
        const qreal py = y + 0.5;
        // The row within the band along the line, and within the line's box.
        qreal from = boxLeft, to = boxRight;
        if (std::abs(nx) > 1e-9) {
            const qreal across = ny * (py - a.y());
            const qreal u = a.x() + (-reach - across) / nx, v = a.x() + (reach - across) / nx;
            from = std::max(from, std::min(u, v));
            to = std::min(to, std::max(u, v));
        }
        const int x0 = std::max(0, int(std::floor(from - 0.5)));
        const int x1 = std::min(image.width() - 1, int(std::ceil(to - 0.5)));
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        // Along the row the place along the line and the distance across it change by a
        // fixed step; only past the ends does the distance to an end point need a root.
        const qreal rowY = py - a.y();
        qreal px = x0 + 0.5 - a.x();
        qreal along = (px * d.x() + rowY * d.y()) / length2;
        qreal side = px * nx + rowY * ny;
        const qreal alongStep = d.x() / length2;
        for (int x = x0; x <= x1; ++x, px += 1, along += alongStep, side += nx) {
            qreal distance;
            if (along >= 0 && along <= 1) {
                distance = std::abs(side);
            } else {
                const QPointF end =
                    along < 0 ? QPointF(px, rowY) : QPointF(px - d.x(), rowY - d.y());
                distance = std::sqrt(end.x() * end.x() + end.y() * end.y());
            }
            const qreal cover = reach - distance;
            if (cover <= 0) continue;
            if (cover >= 1)
                line[x] = opaque;
            else
                line[x] = mixPixel(opaque, line[x], uint(cover * 255 + 0.5));
        }
    }
}
