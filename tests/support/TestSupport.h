#pragma once
// Helpers shared by the widget tests: the pixel of a world point, colours read back from the
// canvas, and a shown, exposed window.

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "form/Form1.h"
#include "text/Utf8.h"

namespace testsupport {

// A text of Texts.h as the widgets hold it.
using ::text;

// The anchoring of the design, written out here as the tests' own expectation: each control's
// distance (twips) from the right and bottom edges of the inner area; the canvas is apart,
// since its offsets depend on the size class.
struct Anchor {
    const char *name;
    int a, b;
};
constexpr Anchor kAnchors[] = {
    {"Label2", 3600, 8100},    {"Command1", 1600, 1500},  {"Command2", 3500, 5300},
    {"Command15", 1600, 750},  {"Command4", 1600, 2300},  {"Command5", 1600, 3100},
    {"Command11", 1600, 3900}, {"Command14", 1600, 4600}, {"Command8", 1600, 5300},
    {"Command7", 1600, 6000},  {"Command3", 3500, 6000},  {"Command16", 3500, 750},
    {"Command6", 3500, 1500},  {"Command9", 3500, 2300},  {"Command10", 3500, 3100},
    {"Command12", 3500, 3900}, {"Command13", 3500, 4600}, {"Check1", 5000, 750},
    {"Label1", 11000, 750},    {"HScroll1", 3500, 6600},
};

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

// The smallest rectangle holding every pixel of `within` that satisfies `test`; null when
// there is none.
inline QRect boundsOf(const QImage &image, const std::function<bool(QColor)> &test,
                      QRect within = QRect()) {
    within = within.isNull() ? image.rect() : within & image.rect();
    QRect found;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (test(image.pixelColor(x, y))) found |= QRect(x, y, 1, 1);
    return found;
}

// How many pixels of `within` satisfy `test`.
inline int countIn(const QImage &image, QRect within, const std::function<bool(QColor)> &test) {
    within &= image.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) n += test(image.pixelColor(x, y));
    return n;
}

inline bool isWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
inline bool isDark(QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
inline bool isRed(QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
inline bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; }
inline bool isColoured(QColor c) { return !isWhite(c); }

// The fast canvas against a plain one (Canvas::setPlain, PlainTwin.h). Thick strokes
// are blended and stamped with coverage that differs from the painter's by at most a quarter
// on a stroke's rim (see thickStrokesLookAsPainted): up to 64 in a channel for one stroke
// on white. Where rims of several strokes lie on one another the differences add up, so they
// are bounded only where the picture is flat around a pixel (the pixel and its eight
// neighbours alike in the fast or in the plain picture: the background, the core of a stroke,
// the sides of a thin line): there the two agree within kBlendTolerance in each channel.
// Everything the canvas does besides smoothing (thin strokes, text, clears, kept pictures and
// their copy-back) is exact, and a stroke, dot or tile missing or left over leaves a flat
// pixel in one picture that differs from the other by far more.
constexpr int kBlendTolerance = 64;

struct Difference {
    int worst = 0;      // the largest channel difference
    int worstFlat = 0;  // the same, at the pixels flat around in either picture
    qint64 pixels = 0;  // how many pixels differ at all
};
inline int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}
inline bool flatAround(const QImage &image, int x, int y) {
    const QRgb centre = image.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) != centre) return false;
    return true;
}
// A difference of size counts as the largest.
inline Difference differenceOf(const QImage &fast, const QImage &plain) {
    Difference d;
    const QImage a = fast.convertToFormat(QImage::Format_RGB32);
    const QImage b = plain.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) return {256, 256, -1};
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        if (std::memcmp(ra, rb, size_t(a.width()) * sizeof(QRgb)) == 0) continue;
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] == rb[x]) continue;
            ++d.pixels;
            const int c = channelDifference(ra[x], rb[x]);
            d.worst = std::max(d.worst, c);
            if (c > d.worstFlat && (flatAround(a, x, y) || flatAround(b, x, y))) d.worstFlat = c;
        }
    }
    return d;
}
// Within the blender's tolerance.
inline bool closeEnough(const Difference &d) {
    return d.pixels >= 0 && d.worstFlat <= kBlendTolerance;
}
inline QString describeDifference(const Difference &d) {
    return QStringLiteral("%1 pixels differ, by up to %2, by up to %3 where the picture is flat")
        .arg(d.pixels)
        .arg(d.worst)
        .arg(d.worstFlat);
}

// Shows the window and waits until it is exposed, so that clicks reach it.
inline bool showAndWait(QWidget &w) {
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

}  // namespace testsupport

// ---- arrays and plot: known arrays, the colour at a world point, and the state a hint must
// leave alone ----
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "canvas/Colour.h"

namespace testsupport {

// A fixed clock and start state for the generator, so that every press makes a known array
// and draws known colours.
inline void knownGenerator(Form1 &form, std::uint64_t seed) {
    form.rng.setClock([] { return 1000.0; });
    form.rng.seed(seed);
}

// Makes the one-dimensional array current with the given values, as after "Массив1".
inline void setLine(Form1 &form, const std::vector<float> &values) {
    form.on_Command1_clicked();
    for (int k = 1; k <= kLineLength; ++k) form.wb.Array1[k] = values.at(k - 1);
}

// Makes the grid current with cell (i, j) := value(i, j), as after "Массив2".
inline void setGrid(Form1 &form, const std::function<float(int i, int j)> &value) {
    form.on_Command6_clicked();
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i) form.wb.Array2[i][j] = value(i, j);
}

// The grid in storage order.
inline std::vector<float> gridInStorageOrder(const Workbench &wb) {
    std::vector<float> out;
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i) out.push_back(wb.Array2[i][j]);
    return out;
}

inline std::vector<float> lineValues(const Workbench &wb) {
    return std::vector<float>(wb.Array1 + 1, wb.Array1 + 1 + kLineLength);
}

// The colour the pupil sees at world (x, y); a point on the right or bottom edge reads the
// last pixel, which its dot covers.
inline QColor colourAt(Canvas *canvas, double x, double y) {
    const QImage picture = canvasPicture(canvas);
    const QPoint p = pixelOf(canvas, x, y);
    return picture.pixelColor(std::min(p.x(), picture.width() - 1),
                              std::min(p.y(), picture.height() - 1));
}

// A printed listing as the pupil reads it: each value as a blank or a minus sign, the digits
// and one blank.
inline QString listingOf(const std::vector<float> &values) {
    QString line;
    for (float v : values)
        line += (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
                QString::number(std::abs(static_cast<int>(v))) + QLatin1Char(' ');
    return line;
}

// Clicks the button of that design name, as the pupil does.
inline void press(Form1 &form, const QString &name) {
    auto *button = form.findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The colour a series of the current SeriesColour is drawn in, the way the window draws it.
inline QColor lastSeriesColour(const Form1 &form) {
    return form.contrastColours ? contrastSeriesColourFromNumber(form.wb.SeriesColour)
                                : seriesColourFromNumber(form.wb.SeriesColour);
}

// Everything a hint must leave as it was: console, canvas, the counts and the arrays.
struct Snapshot {
    QString console;
    size_t consoleRuns = 0;
    QImage canvas;
    Workbench wb;
    QString label2;

    static Snapshot of(const Form1 &form) {
        return {form.consoleText(), form.console.runs().size(), form.Picture1->image(), form.wb,
                form.Label2->text()};
    }

    // The names of the parts that differ, so that a failure says what changed.
    QStringList differencesFrom(const Snapshot &o) const {
        QStringList d;
        if (console != o.console) d << QStringLiteral("console");
        if (consoleRuns != o.consoleRuns) d << QStringLiteral("console runs");
        if (canvas != o.canvas) d << QStringLiteral("canvas");
        if (label2 != o.label2) d << QStringLiteral("Label2");
        if (wb.SortPresses != o.wb.SortPresses) d << QStringLiteral("SortPresses");
        if (wb.Array1Active != o.wb.Array1Active || wb.Array2Active != o.wb.Array2Active)
            d << QStringLiteral("array flags");
        if (wb.MarkMin != o.wb.MarkMin || wb.MarkMax != o.wb.MarkMax)
            d << QStringLiteral("mark flags");
        if (wb.FoundIndex != o.wb.FoundIndex || wb.MinValue != o.wb.MinValue ||
            wb.MaxValue != o.wb.MaxValue || wb.MinIndex != o.wb.MinIndex ||
            wb.MaxIndex != o.wb.MaxIndex)
            d << QStringLiteral("extremes");
        if (wb.SeriesColour != o.wb.SeriesColour) d << QStringLiteral("SeriesColour");
        if (!std::equal(std::begin(wb.Array1), std::end(wb.Array1), std::begin(o.wb.Array1)) ||
            gridInStorageOrder(wb) != gridInStorageOrder(o.wb))
            d << QStringLiteral("arrays");
        return d;
    }
};

}  // namespace testsupport
