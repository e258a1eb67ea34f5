// "Массив1" and "Массив2": a new random array, printed, plotted on fresh axes, its extremes
// remembered for the quiz.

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

void Form1::makeArray(const ArrayKind &kind) {
    hideHelpPictures();
    HScroll1->setValue(0);
    Label2->setText(QString());
    wb.SortPresses = 1;
    console.ClearConsole();
    rng.reseedFromTimeOfDay();
    auto wholePart = [](double v) { return std::floor(v); };
    wb.Span = static_cast<float>(wholePart(double(rng.next()) * kind.spanRange) + kRangeBase);
    wb.Shift = static_cast<std::int16_t>(wholePart(double(rng.next()) * kind.shiftRange) +
                                         kRangeBase);
    // Draws values until one lies within -100..100; more than half of them always do.
    auto drawValue = [&](float &cell) {
        do {
            cell = static_cast<float>(wholePart(double(wb.Span) * double(rng.next())) - wb.Shift);
        } while (cell > kLimit || cell < -kLimit);
        console.writeNumber(cell);
    };
    if (kind.grid) {
        for (int j = 1; j <= kGridSide; ++j) {
            for (int i = 1; i <= kGridSide; ++i) drawValue(wb.Array2[i][j]);
            console.endLine();
        }
        wb.Array2Active = true;
        wb.Array1Active = false;
    } else {
        for (int p = 1; p <= kLineLength; ++p) drawValue(wb.Array1[p]);
        console.endLine();
        wb.Array2Active = false;
        wb.Array1Active = true;
    }
    Оси();
    Graf();
    Label1->setText(QString::fromUtf8(kind.status));
    мин();
    макс();
}
