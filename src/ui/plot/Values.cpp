// "Значения": every value of the current array written at its point on the canvas; the
// grid is listed on the console too.

#include "form/Form1.h"
#include "form/Texts.h"
#include "plot/Plot.h"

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
    if (wb.Array1Active)
        for (int k = 1; k <= kLineLength; ++k) label(kLineAxis.x(k), wb.Array1[k]);
    if (!wb.Array1Active && !wb.Array2Active)
        Label1->setText(QString::fromUtf8(Text::MakeAnyArray));
}
