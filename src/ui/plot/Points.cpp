// "Точки": the values of the current array listed on the console again, and replotted.

#include "form/Form1.h"
#include "form/Texts.h"

void Form1::on_Command3_clicked() {
    if (wb.Array2Active) {
        console.ClearConsole();
        listGrid();
        Graf();
    }
    if (wb.Array1Active) {
        for (int k = 1; k <= kLineLength; ++k) console.writeNumber(wb.Array1[k]);
        console.endLine();
        График1();
    }
    if (!wb.Array1Active && !wb.Array2Active)
        Label1->setText(QString::fromUtf8(Text::MakeAnyArray));
}
