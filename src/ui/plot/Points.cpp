// "Точки": the values of the current array listed on the console again, and replotted.

#include "form/Form1.h"
#include "form/Texts.h"

void Form1::on_Command3_clicked() {
    if (wb.Array2Active) {
        console.ClearConsole();
        listArray();
        Graf();
    }
    if (wb.Array1Active) {
        listArray();
        График1();
    }
    if (!wb.Array1Active && !wb.Array2Active)
        Label1->setText(QString::fromUtf8(Text::MakeAnyArray));
}
