// Оси read back from the canvas's pixels: the cross through the centre, short ticks every
// 2 units, long ticks and labels every 10, no label at 0, white everywhere else.

#include <QTest>
#include <cmath>
#include <memory>

#include "form/Form1.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
bool isLong(int v) { return v % 10 == 0; }

// The glyphs a label would have: the number printed alone on a white canvas of the same
// size, at the same place, in the axes' font.
QImage labelAlone(const Canvas *like, double x, double y, double v) {
    Canvas alone;
    alone.resize(like->size());
    alone.SetWorldScale();
    alone.ClearCanvas();
    alone.setForeColour(Qt::black);
    alone.setFontSize(10);
    alone.setCurrentPosition(x, y);
    alone.PrintOnCanvas(v);
    return canvasPicture(&alone);
}

// The share of a label's glyph pixels that are dark on the axes picture.
double shareShown(const QImage &axes, const QImage &label) {
    int glyph = 0, shown = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (isDark(label.pixelColor(x, y))) {
                ++glyph;
                shown += isDark(axes.pixelColor(x, y));
            }
    return glyph ? double(shown) / glyph : -1;
}
}  // namespace

class tst_axes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void axesCrossAtTheCentre();
    void ticksOnTheXAxis();
    void ticksOnTheYAxis();
    void labelsAtEveryTenButZero();
    void whiteAwayFromTheAxes();
    void redrawingGivesTheSamePicture();

private:
    std::unique_ptr<Form1> form;
    QImage axes;  // the canvas as the first layout left it
    QPoint at(double x, double y) const { return pixelOf(form->Picture1, x, y); }
    // A tick crosses this pixel's row (an upright tick) or column (a level one) nearby.
    bool darkAcross(QPoint p) const { return countIn(axes, QRect(p.x() - 1, p.y(), 3, 1), isDark); }
    bool darkAlong(QPoint p) const { return countIn(axes, QRect(p.x(), p.y() - 1, 1, 3), isDark); }
};

void tst_axes::initTestCase() {
    form = std::make_unique<Form1>();
    QVERIFY(showAndWait(*form));
    axes = canvasPicture(form->Picture1);
    QCOMPARE(axes.size(), form->Picture1->size());
}

void tst_axes::axesCrossAtTheCentre() {
    // One column and one row, within a pixel of the centre, are dark from edge to edge.
    const QPointF centre = form->Picture1->worldToPixel(QPointF(0, 0));
    int column = -1, row = -1;
    for (int x = int(centre.x()) - 1; x <= int(centre.x()) + 1; ++x)
        if (countIn(axes, QRect(x, 0, 1, axes.height()), isDark) == axes.height()) column = x;
    for (int y = int(centre.y()) - 1; y <= int(centre.y()) + 1; ++y)
        if (countIn(axes, QRect(0, y, axes.width(), 1), isDark) == axes.width()) row = y;
    QVERIFY(column >= 0);
    QVERIFY(row >= 0);
    // The lines are one pixel wide: beside them, between the ticks, it is white.
    QVERIFY(isWhite(axes.pixelColor(at(51, -1.5))));
    QVERIFY(isWhite(axes.pixelColor(at(1.5, 51))));
}

void tst_axes::ticksOnTheXAxis() {
    // Upwards from the axis: 2 units at every even x, 5 units at the multiples of 10.
    for (int v = -98; v <= 98; v += 2) {
        const QByteArray where = "x = " + QByteArray::number(v);
        const double top = isLong(v) ? 5 : 2;
        QVERIFY2(darkAcross(at(v, top - 0.5)), where);
        QVERIFY2(isWhite(axes.pixelColor(at(v + 1, 1))), where);  // between two ticks
        if (std::abs(v) > 4) {                                    // clear of the y axis's ticks
            QVERIFY2(!darkAcross(at(v, top + 0.6)), where);
            QVERIFY2(isWhite(axes.pixelColor(at(v, -1.5))), where);  // none downwards
        }
    }
    // The tick at -100 stands on the left edge.
    QVERIFY(darkAcross(at(-100, 4.5)));
}

void tst_axes::ticksOnTheYAxis() {
    // Leftwards from the axis: 2 units at every even y, 5 units at the multiples of 10.
    for (int v = -98; v <= 98; v += 2) {
        if (v == 0) continue;
        const QByteArray where = "y = " + QByteArray::number(v);
        const double end = isLong(v) ? -5 : -2;
        QVERIFY2(darkAlong(at(end + 0.5, v)), where);
        QVERIFY2(isWhite(axes.pixelColor(at(-1, v + 1))), where);  // between two ticks
        if (std::abs(v) > 4) {                                     // clear of the x axis's ticks
            QVERIFY2(!darkAlong(at(end - 0.6, v)), where);
            QVERIFY2(isWhite(axes.pixelColor(at(1.5, v))), where);  // none rightwards
        }
    }
    QVERIFY(darkAlong(at(-4.5, 100)));  // the top edge's tick
}

void tst_axes::labelsAtEveryTenButZero() {
    for (int v = -100; v <= 100; v += 10) {
        const QByteArray where = "label " + QByteArray::number(v);
        // x axis: starting 5 units left of the tick and 5 below; y axis: 15 units left of
        // the axis, its top 5 units above the tick. Labels at the edges are cut there.
        const double onX = shareShown(axes, labelAlone(form->Picture1, v - 5, -5, v));
        const double onY = shareShown(axes, labelAlone(form->Picture1, -15, v + 5, v));
        if (v != 0) {
            QVERIFY2(onX == 1.0, where);
            QVERIFY2(onY == 1.0, where);
        } else {
            // Only the few pixels where a 0 would cross ticks are dark.
            QVERIFY2(onX >= 0 && onX < 0.3, qPrintable(QString::number(onX)));
            QVERIFY2(onY >= 0 && onY < 0.3, qPrintable(QString::number(onY)));
        }
    }
    // The match is exact: one unit off, or other digits, would not pass.
    QVERIFY(shareShown(axes, labelAlone(form->Picture1, 46, -5, 50)) < 0.5);
    QVERIFY(shareShown(axes, labelAlone(form->Picture1, 45, -6, 50)) < 0.5);
    QVERIFY(shareShown(axes, labelAlone(form->Picture1, 45, -5, 30)) < 1.0);
}

void tst_axes::whiteAwayFromTheAxes() {
    // The four quadrants beyond 20 units from both axes hold nothing.
    const QRect corners[] = {
        QRect(QPoint(0, 0), at(-20, 20)),
        QRect(at(20, 100), at(100, 20)),
        QRect(at(-100, -20), at(-20, -100)),
        QRect(at(20, -20), at(100, -100)),
    };
    for (const QRect &r : corners) {
        QVERIFY(r.width() > 150 && r.height() > 150);
        QCOMPARE(countIn(axes, r, isColoured), 0);
    }
}

void tst_axes::redrawingGivesTheSamePicture() {
    form->Picture1->PlotLine(-50, 50, 50, -50, Qt::red);
    form->Оси();
    const QImage once = canvasPicture(form->Picture1);
    form->Оси();
    QCOMPARE(canvasPicture(form->Picture1), once);
    QCOMPARE(once, axes);  // the drawing in between is gone
}

QTEST_MAIN(tst_axes)
#include "tst_axes.moc"
