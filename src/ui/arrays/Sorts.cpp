// The four bubble sorts: fixed-length passes of listing 3 or 4 (arrays/Workbench.h), then the
// listing of the values and the replot.

#include "arrays/Listing.h"
#include "form/Design.h"
#include "form/Form1.h"
#include "form/Texts.h"

// One row per sort button; the button's design row says which array it sorts.
struct SortRow {
    // A pointer to member needs no live form, so the table can be constant, and it doubles as the
    // key that sortRowOf compares.
    QPushButton *Form1::*button;
    Order order;
    const char *status;
};

namespace {
const SortRow kSortRows[] = {
    {&Form1::Command11, Order::Ascending, Text::Array1SortedUp},
    {&Form1::Command14, Order::Descending, Text::Array1SortedDown},
    {&Form1::Command13, Order::Ascending, Text::Array2SortedUp},
    {&Form1::Command12, Order::Descending, Text::Array2SortedDown},
};
constexpr int kLinePasses = 9;
constexpr int kGridPasses = 1000;

// A button without a row runs into Q_UNREACHABLE, which is undefined behaviour, so a new sort
// handler needs its row in kSortRows first.
const SortRow &sortRowOf(QPushButton *Form1::*button) {
    for (const SortRow &row : kSortRows)
        if (row.button == button) return row;
    Q_UNREACHABLE();
}
}  // namespace

void Form1::on_Command11_clicked() { sortArray(sortRowOf(&Form1::Command11)); }
void Form1::on_Command14_clicked() { sortArray(sortRowOf(&Form1::Command14)); }
void Form1::on_Command13_clicked() { sortArray(sortRowOf(&Form1::Command13)); }
void Form1::on_Command12_clicked() { sortArray(sortRowOf(&Form1::Command12)); }

void Form1::sortArray(const SortRow &row) {
    const Works works = designOf(row.button).works;
    const bool grid = works == Works::Grid;
    if (!(grid ? wb.Array2Active : wb.Array1Active)) {
        Label1->setText(QString::fromUtf8(makeArrayHint(works)));
        return;
    }
    // Counted only after the check above, so a press refused for want of an array leaves
    // SortPresses alone. The console is cleared before the listing below is printed, otherwise the
    // new values would be wiped with the old.
    const SortPress press = countSortPress(wb.SortPresses);
    wb.SortPresses = press.presses;
    if (press.clearConsole) console.ClearConsole();
    if (grid) {
        // The sort runs on Array1 for both kinds. The grid is laid out there first and must be
        // written back before listArray and Graf, so that Array2 holds the sorted order too.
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
    if (grid)
        Graf();
    else
        График1();
}
