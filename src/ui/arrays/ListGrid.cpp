// The grid listed on the text console, as "Массив2", the grid sorts, "Значения" and "Точки"
// print it: ten lines in storage order.

#include "form/Form1.h"

void Form1::listGrid() {
    for (int j = 1; j <= kGridSide; ++j) {
        for (int i = 1; i <= kGridSide; ++i) console.writeNumber(wb.Array2[i][j]);
        console.endLine();
    }
}
