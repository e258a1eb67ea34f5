// The red marker of a found extreme: sort1 for the one-dimensional array, sort2 for the grid.

#include "canvas/Colour.h"
#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "plot/Plot.h"

namespace {
constexpr double kMarkerFontPoints = 14;
}  // namespace

// x is the place along the axis, and the height is the found value itself. Colour, weight and size
// are put back after each mark, but the draw width is the caller's to set and restore.
void Form1::drawMarker(double x) {
    Canvas &c = *Picture1;
    const QColor red = colourFromNumber(kRed);
    auto mark = [&](float value) {
        wb.PlotX = static_cast<float>(x);
        wb.PlotY = value;
        c.PlotPoint(wb.PlotX, wb.PlotY, red);
        c.setForeColour(red);
        c.setBold(true);
        c.setFontSize(kMarkerFontPoints);
        c.PrintOnCanvas(value);
        c.setForeColour(colourFromNumber(kBlack));
        c.setBold(false);
        c.setFontSize(kPlainFontPoints);
    };
    auto tell = [&](const char *found, float value) {
        // Must come before foundExtreme changes, because it keeps the old text for the
        // accessibility event. The text gets the value rounded, 12.6 as 13, while the canvas is
        // given it unrounded.
        plotAccountChanging();
        foundExtreme = QString::fromUtf8(found).arg(qRound(value)).arg(int(wb.FoundIndex));
    };
    if (wb.MarkMin) mark(wb.MinValue), tell(Text::FoundMinAt, wb.MinValue);
    if (wb.MarkMax) mark(wb.MaxValue), tell(Text::FoundMaxAt, wb.MaxValue);
}

void Form1::sort1() {
    Picture1->setDrawWidth(kMarkerWidth);
    if (wb.Array1Active) drawMarker(kLineAxis.x(static_cast<int>(wb.FoundIndex)));
    Picture1->setDrawWidth(1);
}

void Form1::sort2() {
    Picture1->setDrawWidth(kMarkerWidth);
    // The same axis places the flattened grid's dots, numbered from 1, so the marker stands at the
    // place of dot FoundIndex.
    if (wb.Array2Active) drawMarker(kGridAxis.x(static_cast<int>(wb.FoundIndex)));
    Picture1->setDrawWidth(1);
}
