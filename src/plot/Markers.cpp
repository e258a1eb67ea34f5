// The red marker of a found extreme, the value labels ("Значения") and "Точки".

#include "canvas/Colour.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "plot/Plot.h"

namespace {
constexpr double kMarkerFontPoints = 14;
constexpr double kPlainFontPoints = 10;
}  // namespace

// MarkMin and MarkMax are tested separately, so with both set two points are drawn at the same x,
// one at each value.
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
        // PrintOnCanvas is given no position, so the label relies on the point plotted just before
        // it. Colour, weight and size are put back afterwards because they stay set on the canvas
        // and would carry over to later labels.
        c.PrintOnCanvas(value);
        c.setForeColour(colourFromNumber(kBlack));
        c.setBold(false);
        c.setFontSize(kPlainFontPoints);
    };
    if (wb.MarkMin) mark(wb.MinValue);
    if (wb.MarkMax) mark(wb.MaxValue);
}

void Form1::sort1() {
    Picture1->setDrawWidth(kMarkerWidth);
    // FoundIndex is shared by both arrays; here it is read as a place on the line axis, in sort2
    // as a place on the grid axis.
    if (wb.Array1Active) drawMarker(kLineAxis.x(static_cast<int>(wb.FoundIndex)));
    Picture1->setDrawWidth(1);
}

void Form1::sort2() {
    Picture1->setDrawWidth(kMarkerWidth);
    if (wb.Array2Active) drawMarker(kGridAxis.x(static_cast<int>(wb.FoundIndex)));
    Picture1->setDrawWidth(1);
}

// The first index runs along a console line and the second picks the line, so the second line
// starts with Array2[1][2], then Array2[2][2].
void Form1::listGrid() {
    for (int j = 1; j <= kGridSide; ++j) {
        for (int i = 1; i <= kGridSide; ++i) console.writeNumber(wb.Array2[i][j]);
        console.endLine();
    }
}

void Form1::on_Command7_clicked() {
    Canvas &c = *Picture1;
    auto label = [&](double x, float value) {
        wb.PlotX = static_cast<float>(x);
        wb.PlotY = value;
        c.PlotPoint(wb.PlotX, wb.PlotY);
        c.PrintOnCanvas(wb.PlotY);
    };
    if (wb.Array2Active) {
        console.ClearConsole();
        listGrid();
        // Every cell is labelled at its own series point, in storage order, so each number
        // stands beside the dot that shows it.
        for (int p = 1; p <= kGridCells; ++p)
            label(kGridAxis.x(p), wb.Array2[gridFirstIndex(p)][gridSecondIndex(p)]);
    }
    // Not an alternative to the grid branch: with both arrays active, both sets of labels are
    // drawn on the one canvas.
    if (wb.Array1Active)
        for (int k = 1; k <= kLineLength; ++k) label(kLineAxis.x(k), wb.Array1[k]);
    if (!wb.Array1Active && !wb.Array2Active)
        Label1->setText(QString::fromUtf8(Text::MakeAnyArray));
}

void Form1::on_Command3_clicked() {
    if (wb.Array2Active) {
        console.ClearConsole();
        listGrid();
        Graf();
    }
    // The console is cleared just in the grid branch, so this row goes below the grid when both
    // arrays are active, and below whatever was already printed when the grid is not.
    if (wb.Array1Active) {
        for (int k = 1; k <= kLineLength; ++k) console.writeNumber(wb.Array1[k]);
        console.endLine();
        График1();
    }
    if (!wb.Array1Active && !wb.Array2Active)
        Label1->setText(QString::fromUtf8(Text::MakeAnyArray));
}
