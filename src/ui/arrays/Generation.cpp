// "Массив1" and "Массив2": a new random array, printed, plotted on fresh axes, its extremes
// remembered for the quiz. Drawing the values and installing them are two steps, so typed
// values go through the very same install.

#include <cmath>

#include "form/Form1.h"
#include "form/Texts.h"

struct ArrayKind {
    bool grid;
    int spanRange;   // Span = Int(r * spanRange) + 10
    int shiftRange;  // Shift = Int(r * shiftRange) + 10
    const char *status;
};

namespace {
constexpr ArrayKind kLineKind{false, 190, 90, Text::Array1Made};
constexpr ArrayKind kGridKind{true, 180, 80, Text::Array2Made};
constexpr int kRangeBase = 10;
constexpr float kLimit = 100;
}  // namespace

void Form1::on_Command1_clicked() { makeArray(kLineKind); }
void Form1::on_Command6_clicked() { makeArray(kGridKind); }

void Form1::makeArray(const ArrayKind &kind) { installArray(kind.grid, drawArray(kind.grid)); }

std::vector<float> Form1::drawArray(bool grid) {
    const ArrayKind &kind = grid ? kGridKind : kLineKind;
    rng.reseedFromTimeOfDay();
    auto wholePart = [](double v) { return std::floor(v); };
    wb.Span = static_cast<float>(wholePart(double(rng.next()) * kind.spanRange) + kRangeBase);
    wb.Shift =
        static_cast<std::int16_t>(wholePart(double(rng.next()) * kind.shiftRange) + kRangeBase);
    // Draws values until one lies within -100..100; more than half of them always do.
    std::vector<float> values(kind.grid ? kGridCells : kLineLength);
    for (float &cell : values) {
        do {
            cell = static_cast<float>(wholePart(double(wb.Span) * double(rng.next())) - wb.Shift);
        } while (cell > kLimit || cell < -kLimit);
    }
    return values;
}

void Form1::installArray(bool grid, const std::vector<float> &values) {
    const ArrayKind &kind = grid ? kGridKind : kLineKind;
    if (values.size() != size_t(grid ? kGridCells : kLineLength)) return;
    hideHelpPictures();
    HScroll1->setValue(0);
    Label2->setText(QString());
    wb.SortPresses = 1;
    console.ClearConsole();
    if (grid) {
        for (int p = 1; p <= kGridCells; ++p)
            wb.Array2[gridFirstIndex(p)][gridSecondIndex(p)] = values[size_t(p - 1)];
    } else {
        for (int p = 1; p <= kLineLength; ++p) wb.Array1[p] = values[size_t(p - 1)];
    }
    wb.Array2Active = grid;
    wb.Array1Active = !grid;
    listArray();
    Оси();
    Graf();
    Label1->setText(QString::fromUtf8(kind.status));
    мин();
    макс();
}
