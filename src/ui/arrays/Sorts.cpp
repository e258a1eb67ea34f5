// The four bubble sorts: fixed-length passes of listing 3 or 4 (arrays/Workbench.h), then the
// listing of the values and the replot.

#include "arrays/Listing.h"
#include "form/Form1.h"
#include "form/Texts.h"

struct SortRow {
    bool grid;
    Order order;
    const char *hint;
    const char *status;
};

namespace {
const SortRow kSortRows[] = {
    {false, Order::Ascending, Text::MakeArray1, Text::Array1SortedUp},     // Command11
    {false, Order::Descending, Text::MakeArray1, Text::Array1SortedDown},  // Command14
    {true, Order::Ascending, Text::MakeArray2, Text::Array2SortedUp},      // Command13
    {true, Order::Descending, Text::MakeArray2, Text::Array2SortedDown},   // Command12
};
constexpr int kLinePasses = 9;
constexpr int kGridPasses = 1000;
}  // namespace

void Form1::on_Command11_clicked() { sortArray(kSortRows[0]); }
void Form1::on_Command14_clicked() { sortArray(kSortRows[1]); }
void Form1::on_Command13_clicked() { sortArray(kSortRows[2]); }
void Form1::on_Command12_clicked() { sortArray(kSortRows[3]); }

void Form1::sortArray(const SortRow &row) {
    if (!(row.grid ? wb.Array2Active : wb.Array1Active)) {
        Label1->setText(QString::fromUtf8(row.hint));
        return;
    }
    const SortPress press = countSortPress(wb.SortPresses);
    wb.SortPresses = press.presses;
    if (press.clearConsole) console.ClearConsole();
    if (row.grid) {
        FlattenGrid(wb);
        bubbleSort(wb.Array1, kGridCells, row.order, kGridPasses, wb.SwapTemp);
        UnflattenGrid(wb);
        console.endLine();
        listArray();
    } else {
        bubbleSort(wb.Array1, kLineLength, row.order, kLinePasses, wb.SwapTemp);
        console.endLine();
        listArray();
    }
    Label1->setText(QString::fromUtf8(row.status));
    if (row.grid)
        Graf();
    else
        График1();
}
