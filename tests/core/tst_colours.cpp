// The series colours every pupil can see, over every colour number there is, with the
// contrast and the hue worked out here on their own from the sRGB definitions.

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/SeriesContrast.h"

namespace {
struct Measure {
    double linear[256];
    Measure() {
        for (int n = 0; n < 256; ++n) {
            const double c = n / 255.0;
            linear[n] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
    }
    double contrast(Rgb c) const {
        const double y = 0.2126 * linear[c.r] + 0.7152 * linear[c.g] + 0.0722 * linear[c.b];
        return (1.0 + 0.05) / (y + 0.05);
    }
};

int chromaOf(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// Hue angle (degrees, 0 red, 120 green, 240 blue) from the colour's opponent axes.
double hueDegrees(Rgb c) {
    const double a = c.r - 0.5 * (c.g + c.b), b = std::sqrt(3.0) / 2 * (c.g - c.b);
    const double h = std::atan2(b, a) * 180 / M_PI;
    return h < 0 ? h + 360 : h;
}
double fromRed(Rgb c) {
    const double h = hueDegrees(c);
    return std::min(h, 360 - h);
}
Rgb rgb(unsigned rrggbb) {
    return {int(rrggbb >> 16), int(rrggbb >> 8 & 0xFF), int(rrggbb & 0xFF)};
}
double number(unsigned rrggbb) {
    const Rgb c = rgb(rrggbb);
    return double(c.r | c.g << 8 | c.b << 16);
}
}  // namespace

class tst_colours : public QObject {
    Q_OBJECT
private slots:
    // Every low-24-bit value: at least 3 : 1 on white, a visible hue never near the marker's
    // red, never lighter than it was, and the colours stay many.
    void everyColourNumberShows() {
        const Measure m;
        double worst = 100, nearest = 180;
        unsigned worstAt = 0, nearestAt = 0;
        std::vector<bool> seen(1u << 24);
        long distinct = 0;
        for (unsigned n = 0; n < (1u << 24); ++n) {
            const Rgb raw = rgbFromNumber(n), c = contrastSeriesRgbFromNumber(n);
            const double contrast = m.contrast(c);
            if (contrast < worst) worst = contrast, worstAt = n;
            if (contrast < kSeriesMinContrast)
                QFAIL(qPrintable(QStringLiteral("%1 gives %2: %3 : 1")
                                     .arg(n, 6, 16, QLatin1Char('0'))
                                     .arg(c.rrggbb(), 6, 16, QLatin1Char('0'))
                                     .arg(contrast)));
            // A hue shows once the parts differ by a sixth of their range.
            if (chromaOf(c) >= 42) {
                const double d = fromRed(c);
                if (d < nearest) nearest = d, nearestAt = n;
            }
            if (m.contrast(c) + 1e-9 < std::min(m.contrast(raw), kSeriesMinContrast))
                QFAIL(qPrintable(QStringLiteral("%1 was made lighter").arg(n, 6, 16)));
            if (!seen[c.rrggbb()]) seen[c.rrggbb()] = true, ++distinct;
        }
        qInfo(
            "worst contrast %.3f : 1 (number %06X), nearest hue to red %.1f degrees (number "
            "%06X), %ld colours",
            worst, worstAt, nearest, nearestAt, distinct);
        QVERIFY(worst >= kSeriesMinContrast);
        QVERIFY2(nearest >= 40, qPrintable(QString::number(nearest)));
        // Darkening joins light colours, but most stay apart.
        QVERIFY(distinct > (1 << 20));
    }

    void knownColours_data() {
        QTest::addColumn<unsigned>("raw");  // 0xRRGGBB
        QTest::addColumn<double>("hueFrom");
        QTest::addColumn<double>("hueTo");
        // The colours that faded or looked like the marker.
        QTest::newRow("golden yellow, 1.95 : 1") << 0xE2B412u << 55.0 << 80.0;
        QTest::newRow("bright green, 1.6 : 1") << 0x1DEA05u << 90.0 << 135.0;
        QTest::newRow("rose, near the marker") << 0xDA767Fu << 300.0 << 320.0;
        QTest::newRow("the marker's red itself") << 0xFF0000u << 44.0 << 46.0;
        QTest::newRow("pure blue stays blue") << 0x0000FFu << 239.0 << 241.0;
        QTest::newRow("white becomes a grey") << 0xFFFFFFu << -1.0 << -1.0;
    }
    void knownColours() {
        QFETCH(unsigned, raw);
        QFETCH(double, hueFrom);
        QFETCH(double, hueTo);
        const Measure m;
        const Rgb c = contrastSeriesRgbFromNumber(number(raw));
        // With bits above the low 24, the same colour.
        QCOMPARE(contrastSeriesRgbFromNumber(number(raw) + 7 * 16777216.0), c);
        QVERIFY2(m.contrast(c) >= 3, qPrintable(QString::number(m.contrast(c))));
        if (hueFrom < 0) {
            QCOMPARE(chromaOf(c), 0);
            QVERIFY(m.contrast(c) < 3.2);  // as light as the limit allows
            return;
        }
        const double h = hueDegrees(c);
        QVERIFY2(h >= hueFrom && h <= hueTo, qPrintable(QString::number(h)));
    }

    void blackStaysBlack() { QCOMPARE(contrastSeriesRgbFromNumber(0), (Rgb{0, 0, 0})); }
};

QTEST_MAIN(tst_colours)
#include "tst_colours.moc"
