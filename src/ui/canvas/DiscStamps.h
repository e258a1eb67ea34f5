#pragma once
// Thick round dots stamped from kept coverage masks instead of stroked one by one: a mask is
// the smoothed disc the painter draws for a round-capped dot of one diameter, at one of a few
// sub-pixel places of its centre, and it serves every colour. Stamping blends the colour
// into the image through the mask, as the painter blends a solid colour through the
// coverage it computes, so the dot keeps its diameter, its centre (to a quarter of a device
// pixel) and its colour.

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

// `colour` laid over `background` at a coverage of a/255, each channel rounded as the painter
// rounds: t = c·a + b·(255 − a) + 128, then (t + t/256) / 256. Red and blue are worked side by
// side in one word, 16 bits each, since t never exceeds 65535; green on its own.
inline QRgb mixPixel(QRgb colour, QRgb background, uint a) {
    const uint b = 255 - a;
    uint rb = (colour & 0xFF00FFu) * a + (background & 0xFF00FFu) * b + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint g = ((colour >> 8) & 0xFFu) * a + ((background >> 8) & 0xFFu) * b + 0x80u;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    return 0xFF000000u | rb | (g << 8);
}

class DiscStamps {
public:
    // Blends a disc of `diameter` device pixels centred at `centre` (device pixels) in
    // `colour` into an RGB32 image; the parts outside the image are cut off.
    void stamp(QImage &image, QPointF centre, qreal diameter, QRgb colour) {
        // Writable first: a shared image copies itself here, and when its memory cannot be
        // had the image turns null and nothing is drawn.
        uchar *bits = image.bits();
        if (!bits) return;
        const Place x = place(centre.x()), y = place(centre.y());
        const Mask &m = mask(diameter, x.phase, y.phase);
        const int left = x.pixel - m.half, top = y.pixel - m.half, side = 2 * m.half;
        const int x0 = std::max(0, -left), x1 = std::min(side, image.width() - left);
        const int y0 = std::max(0, -top), y1 = std::min(side, image.height() - top);
        if (x0 >= x1 || y0 >= y1) return;
        const qsizetype stride = image.bytesPerLine();
        const QRgb opaque = colour | 0xFF000000u;
        for (int my = y0; my < y1; ++my) {
            auto *line = reinterpret_cast<QRgb *>(bits + (top + my) * stride) + left;
            const uchar *alpha = m.alpha.data() + my * side;
            for (int mx = x0; mx < x1; ++mx) {
                const uint a = alpha[mx];
                if (a == 0) continue;
                if (a == 255) {
                    line[mx] = opaque;
                    continue;
                }
                line[mx] = mixPixel(opaque, line[mx], a);
            }
        }
    }

private:
    static constexpr int kPhases = 4;  // sub-pixel places of a centre along each axis

    struct Place {
        int pixel;  // the device pixel line at or before the centre
        int phase;  // 0 .. kPhases-1 parts of a pixel past it
    };
    static Place place(qreal v) {
        v = std::clamp(v, qreal(-1e6), qreal(1e6));  // far off any image: an int still holds it
        const qreal whole = std::floor(v);
        int phase = static_cast<int>(std::lround((v - whole) * kPhases));
        int pixel = static_cast<int>(whole);
        if (phase == kPhases) {
            phase = 0;
            ++pixel;
        }
        return {pixel, phase};
    }

    struct Mask {
        int half;                  // the mask is 2·half pixels square, the disc at half + phase
        std::vector<uchar> alpha;  // coverage, row by row
    };

    const Mask &mask(qreal diameter, int phaseX, int phaseY) {
        const auto key = std::make_tuple(diameter, phaseX, phaseY);
        auto known = masks_.find(key);
        if (known != masks_.end()) return known->second;
        Mask m;
        m.half = static_cast<int>(std::ceil(diameter / 2)) + 1;
        const int side = 2 * m.half;
        QImage disc(side, side, QImage::Format_ARGB32_Premultiplied);
        disc.fill(Qt::transparent);
        {
            QPainter p(&disc);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, diameter, Qt::SolidLine, Qt::RoundCap));
            p.drawPoint(
                QPointF(m.half + qreal(phaseX) / kPhases, m.half + qreal(phaseY) / kPhases));
        }
        m.alpha.resize(size_t(side) * side);
        for (int y = 0; y < side; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(disc.constScanLine(y));
            for (int x = 0; x < side; ++x) m.alpha[size_t(y) * side + x] = uchar(qAlpha(row[x]));
        }
        return masks_.emplace(key, std::move(m)).first->second;
    }

    std::map<std::tuple<qreal, int, int>, Mask> masks_;
};
