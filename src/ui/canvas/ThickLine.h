#pragma once
// A thick smoothed line with round ends, blended straight into an RGB32 image: every pixel
// within half the width of the segment is covered, the pixels on the rim by the share of
// their square that lies inside, as the painter covers them. One pass over the pixels near the
// segment, with no outline to build and fill, so a series of a hundred lines costs little.

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <algorithm>
#include <cmath>

#include "canvas/DiscStamps.h"

// A pixel column or row, held within [low, high] (whole numbers) before it becomes an int so
// that a line far off the image cannot overflow: the first at or after `v`, or the last at or
// before it. Clamping first makes the rounding a plain conversion.
inline int ceilToPixel(qreal v, int low, int high) {
    v = std::clamp(v, qreal(low), qreal(high));
    const int i = static_cast<int>(v);
    return i + (qreal(i) < v);
}
inline int floorToPixel(qreal v, int low, int high) {
    v = std::clamp(v, qreal(low), qreal(high));
    const int i = static_cast<int>(v);
    return i - (qreal(i) > v);
}

// The share of a pixel's square on the near side of a straight edge that runs `t` past the
// pixel's centre, measured along the edge's unit normal `normal` (negative `t`: short of the
// centre). Level or upright, the square is 1 across and the share grows evenly with `t`.
// Slanted, the square is wider across the edge (half a diagonal either way at 45 degrees) and
// its corners cross it first, so the share grows as a square near both ends. Taken as the
// even ramp, a slanted rim would be covered too much where the edge takes in only a corner of
// a pixel and too little where it leaves out only a corner; along a line close to the
// diagonal that changes only slowly, so one end of the line would come out heavier.
class EdgeShare {
public:
    explicit EdgeShare(QPointF normal) {
        const qreal a = std::max(std::abs(normal.x()), std::abs(normal.y()));
        const qreal b = std::min(std::abs(normal.x()), std::abs(normal.y()));
        slanted_ = b > 1e-12;
        reach_ = slanted_ ? (a + b) / 2 : 0.5;
        flat_ = slanted_ ? (a - b) / 2 : 0.5;
        perA_ = slanted_ ? 1 / a : 1;
        perCorner_ = slanted_ ? 1 / (2 * a * b) : 0;
    }
    // Beyond this distance from the centre the edge no longer crosses the square.
    qreal reach() const { return reach_; }
    // Level and upright: the share is the even ramp 0.5 + t.
    bool slanted() const { return slanted_; }
    qreal operator()(qreal t) const {
        if (t >= reach_) return 1;
        if (t <= -reach_) return 0;
        if (t > flat_) {
            const qreal out = reach_ - t;
            return 1 - out * out * perCorner_;
        }
        if (t < -flat_) {
            const qreal in = reach_ + t;
            return in * in * perCorner_;
        }
        return 0.5 + t * perA_;
    }

private:
    bool slanted_;
    qreal reach_, flat_, perA_, perCorner_;
};

// From `a` to `b` (device pixels), `width` device pixels across, in `colour`; the parts
// outside the image are cut off. A line of no length draws nothing, as the painter has it.
inline void blendThickLine(QImage &image, QPointF a, QPointF b, qreal width, QRgb colour) {
    const QPointF d = b - a;
    const qreal length2 = QPointF::dotProduct(d, d);
    if (length2 == 0) return;
    // Writable first: a shared image copies itself here, and when its memory cannot be had
    // the image turns null and nothing is drawn.
    uchar *bits = image.bits();
    if (!bits) return;
    const qreal half = width / 2;
    const qreal reach = half + 0.5;  // a pixel centre this far from the ends still touches them
    // Only the rows and columns whose pixel centres lie within reach are visited.
    const int top = ceilToPixel(std::min(a.y(), b.y()) - reach - 0.5, 0, image.height());
    const int bottom = floorToPixel(std::max(a.y(), b.y()) + reach - 0.5, -1, image.height() - 1);
    const qreal length = std::sqrt(length2);
    const qreal nx = -d.y() / length, ny = d.x() / length;  // the unit normal
    const EdgeShare share(QPointF(nx, ny));
    // Between the ends: a pixel centre this far from the segment still touches the rim, and one
    // this close is wholly covered.
    const qreal sideReach = half + share.reach();
    const qreal inner = half - share.reach();
    const bool narrow = inner < 0;  // a pixel may stick out of both edges of the band
    const qreal invLength2 = 1 / length2;
    // Within a row, the band along the line, its wholly covered middle and the part between
    // the ends are each a range of x that moves by a fixed step from row to row. The ranges
    // are kept as pixel centre minus a half, so that a range [lo, hi] holds the columns
    // ceil(lo) .. floor(hi).
    const qreal ax = a.x() - 0.5;
    const qreal boxLeft = std::min(a.x(), b.x()) - reach - 0.5;
    const qreal boxRight = std::max(a.x(), b.x()) + reach - 0.5;
    const bool slanted = std::abs(nx) > 1e-12;    // not level: the band's place depends on x
    const bool across = std::abs(d.x()) > 1e-12;  // not upright: so does the place along it
    const qreal bandShift = slanted ? ny / nx : 0;
    const qreal bandHalf = slanted ? sideReach / std::abs(nx) : 0;
    const qreal fillHalf = slanted ? inner / std::abs(nx) : 0;
    const qreal endShift = across ? d.y() / d.x() : 0;
    const qreal endSpan = across ? length2 / d.x() : 0;  // from the start's column to the end's
    const QRgb opaque = colour | 0xFF000000u;
    const qsizetype stride = image.bytesPerLine();
    const int imageWidth = image.width();
    for (int y = top; y <= bottom; ++y) {
        const qreal rowY = y + 0.5 - a.y();
        const qreal rowAcross = rowY * ny, rowAlong = rowY * d.y();
        qreal from = boxLeft, to = boxRight, centre = 0;
        if (slanted) {
            centre = ax - rowY * bandShift;
            from = std::max(from, centre - bandHalf);
            to = std::min(to, centre + bandHalf);
        } else if (std::abs(rowAcross) >= sideReach) {
            continue;
        }
        const int x0 = ceilToPixel(from, 0, imageWidth);
        const int x1 = floorToPixel(to, -1, imageWidth - 1);
        if (x0 > x1) continue;
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        // The pixels wholly inside, between the ends and a pixel within the rim, are filled
        // at once; only the rim and the ends are worked out pixel by pixel.
        int f0 = x1 + 1, f1 = x1;
        if (inner >= 0) {
            qreal lo = from, hi = to;
            bool inside = true;
            if (slanted) {
                lo = std::max(lo, centre - fillHalf);
                hi = std::min(hi, centre + fillHalf);
            } else {
                inside = std::abs(rowAcross) <= inner;
            }
            if (across) {
                const qreal start = ax - rowY * endShift, end = start + endSpan;
                lo = std::max(lo, std::min(start, end));
                hi = std::min(hi, std::max(start, end));
            } else {
                inside = inside && rowAlong >= 0 && rowAlong <= length2;
            }
            if (inside && hi >= lo) {
                f0 = ceilToPixel(lo, x0, x1 + 1);
                f1 = floorToPixel(hi, x0 - 1, x1);
                if (f0 > f1) {
                    f0 = x1 + 1;
                    f1 = x1;
                }
            }
        }
        auto blend = [&](int x, qreal cover) {
            if (cover >= 1)
                line[x] = opaque;
            else if (cover > 0)
                line[x] = mixPixel(opaque, line[x], uint(cover * 255 + 0.5));
        };
        // Between the ends, the share of the pixel inside both edges of the band; level and
        // upright, that is the even ramp on the distance from the segment.
        auto coverAcross = [&](qreal distance) {
            if (!share.slanted()) return reach - distance;
            const qreal inside = share(half - distance);
            return narrow ? inside - share(-half - distance) : inside;
        };
        // Past an end, the even ramp on the distance to that end point.
        auto coverNearEnds = [&](int x) {
            const qreal px = x + 0.5 - a.x();
            const qreal along = (px * d.x() + rowAlong) * invLength2;
            if (along >= 0 && along <= 1) return coverAcross(std::abs(px * nx + rowAcross));
            const QPointF end = along < 0 ? QPointF(px, rowY) : QPointF(px - d.x(), rowY - d.y());
            return reach - std::sqrt(end.x() * end.x() + end.y() * end.y());
        };
        auto coverBetweenEnds = [&](int x) {
            return coverAcross(std::abs((x + 0.5 - a.x()) * nx + rowAcross));
        };
        // The place along the line changes steadily along the row, so a row whose first and
        // last pixels lie between the ends has all of them there.
        const qreal along0 = ((x0 + 0.5 - a.x()) * d.x() + rowAlong) * invLength2;
        const qreal along1 = ((x1 + 0.5 - a.x()) * d.x() + rowAlong) * invLength2;
        if (along0 >= 0 && along0 <= 1 && along1 >= 0 && along1 <= 1) {
            for (int x = x0; x < f0; ++x) blend(x, coverBetweenEnds(x));
            for (int x = f1 + 1; x <= x1; ++x) blend(x, coverBetweenEnds(x));
        } else {
            for (int x = x0; x < f0; ++x) blend(x, coverNearEnds(x));
            for (int x = f1 + 1; x <= x1; ++x) blend(x, coverNearEnds(x));
        }
        for (int x = f0; x <= f1; ++x) line[x] = opaque;
    }
}
