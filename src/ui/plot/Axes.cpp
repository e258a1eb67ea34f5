// Оси: the coordinate cross of the world square, a short tick every 2 units, a long tick
// and a number label at every multiple of 10 but 0.

#include <cmath>

#include "canvas/Colour.h"
#include "form/Form1.h"
#include "form/Texts.h"

namespace {
constexpr double kAxesFontPoints = 10;
constexpr int kTickStep = 2;
constexpr int kLabelStep = 10;
constexpr int kFirstTick = -100;
constexpr int kLastTick = 100;

bool isLabelPlace(double v) { return kLabelStep * std::floor(v / kLabelStep) == v; }
}  // namespace

void Form1::Оси() {
    Canvas &c = *Picture1;
    const QColor black = colourFromNumber(kBlack);
    const QColor white = colourFromNumber(kWhite);
    c.setVisible(true);
    c.ClearCanvas();
    c.setCursorPoints({});
    plotAccountChanging();
    plottedValues.clear();
    foundExtreme.clear();
    if (!c.cursorPlaced()) c.setAccessibleDescription(plotDescription());
    c.setFontSize(kAxesFontPoints);
    // The axes come out alike for one canvas size, pixel ratio and draw state, so the first
    // drawing is kept and later calls copy it, with the loop counter it leaves.
    c.drawKeptPicture(
        QStringLiteral("axes"),
        [&] {
            c.PlotPoint(0, 0, black);
            c.PlotLineRelative(-100, 0, 200, 0);
            c.PlotPoint(0, 0, black);
            c.PlotLineRelative(0, -100, 0, 200);
            for (int step = kFirstTick; step <= kLastTick; step += kTickStep) {
                wb.PlotX = static_cast<float>(step);
                const double v = wb.PlotX;
                c.PlotPoint(v, 0, black);
                c.PlotLineRelative(0, 0, 0, 2);
                if (isLabelPlace(v)) {
                    c.PlotLineRelative(0, 0, 0, 3);
                    if (v != 0) {
                        c.PlotPoint(v - 5, -5, white);
                        c.PrintOnCanvas(v);
                    }
                }
                c.PlotPoint(0, v, black);
                c.PlotLineRelative(0, 0, -2, 0);
                if (isLabelPlace(v)) {
                    c.PlotLineRelative(0, 0, -3, 0);
                    if (v != 0) {
                        c.PlotPoint(-15, v + 5, white);
                        c.PrintOnCanvas(v);
                    }
                }
            }
        },
        wb.PlotX);
}
