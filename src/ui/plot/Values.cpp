// "Значения": every value of the current array written at its point on the canvas; the
// grid is listed on the console too.

#include "arrays/StoredArray.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "plot/Plot.h"

void Form1::on_Command7_clicked() {
    const StoredArray a = storedArray(wb);
    if (a.shape == ArrayShape::None) {
        Label1->setText(QString::fromUtf8(Text::MakeAnyArray));
        return;
    }
    if (a.shape == ArrayShape::Grid) {
        console.ClearConsole();
        listArray();
    }
    // Each value is labelled at its own series point, in storage order, so each number
    // stands beside the dot that shows it.
    Canvas &c = *Picture1;
    const PlotAxis &axis = a.shape == ArrayShape::Grid ? kGridAxis : kLineAxis;
    for (int p = 1; p <= a.count; ++p) {
        wb.PlotX = static_cast<float>(axis.x(p));
        wb.PlotY = a.values[p];
        c.PlotPoint(wb.PlotX, wb.PlotY);
        c.PrintOnCanvas(wb.PlotY);
    }
}
