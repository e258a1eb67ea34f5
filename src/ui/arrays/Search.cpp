// The linear search for the minimum and the maximum: мин and макс remember the quiz
// targets when an array is made; four buttons search on demand and show the result.

#include "canvas/Colour.h"
#include "form/Design.h"
#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Texts.h"

// One row per search button; the button's design row says which array it searches.
struct SearchRow {
    QPushButton *Form1::*button;
    Extreme extreme;
    const char *consoleLabel;
    void (Form1::*marker)();
    const char *status;
};

namespace {
// clang-format off
const SearchRow kSearchRows[] = {
    {&Form1::Command4,  Extreme::Min, Text::MinIs,     &Form1::sort1, Text::Array1MinFound},
    {&Form1::Command5,  Extreme::Max, Text::MaxIs,     &Form1::sort1, Text::Array1MaxFound},
    {&Form1::Command9,  Extreme::Min, Text::MinIs,     &Form1::sort2, Text::Array2MinFound},
    {&Form1::Command10, Extreme::Max, Text::GridMaxIs, &Form1::sort2, Text::Array2MaxFound},
};
// clang-format on
constexpr double kResultFontPoints = 14;

const SearchRow &searchRowOf(QPushButton *Form1::*button) {
    for (const SearchRow &row : kSearchRows)
        if (row.button == button) return row;
    Q_UNREACHABLE();
}
}  // namespace

void Form1::on_Command4_clicked() { search(searchRowOf(&Form1::Command4)); }
void Form1::on_Command5_clicked() { search(searchRowOf(&Form1::Command5)); }
void Form1::on_Command9_clicked() { search(searchRowOf(&Form1::Command9)); }
void Form1::on_Command10_clicked() { search(searchRowOf(&Form1::Command10)); }

namespace {
// The scan over the current array; the found value and position go to the Workbench.
void scanInto(Workbench &wb, Extreme extreme, bool grid, float *index) {
    float &value = extreme == Extreme::Min ? wb.MinValue : wb.MaxValue;
    const int found = scanExtreme(wb.Array1, grid ? kGridCells : kLineLength, extreme, &value);
    wb.FoundIndex = static_cast<float>(found);
    if (index) *index = wb.FoundIndex;
}

void setMarks(Workbench &wb, Extreme extreme) {
    wb.MarkMin = extreme == Extreme::Min;
    wb.MarkMax = extreme == Extreme::Max;
}

// мин and макс: the extreme of the current array and its position become the quiz target;
// with the one-dimensional array the series is plotted once more.
void rememberExtreme(Form1 &form, Extreme extreme) {
    Workbench &wb = form.wb;
    float *index = extreme == Extreme::Min ? &wb.MinIndex : &wb.MaxIndex;
    if (wb.Array1Active) {
        setMarks(wb, extreme);
        scanInto(wb, extreme, false, index);
        form.Graf();
    }
    if (wb.Array2Active) {
        setMarks(wb, extreme);
        FlattenGrid(wb);
        scanInto(wb, extreme, true, index);
    }
}
}  // namespace

void Form1::мин() { rememberExtreme(*this, Extreme::Min); }
void Form1::макс() { rememberExtreme(*this, Extreme::Max); }

void Form1::search(const SearchRow &row) {
    const Works works = designOf(row.button).works;
    const bool grid = works == Works::Grid;
    if (!(grid ? wb.Array2Active : wb.Array1Active)) {
        Label1->setText(QString::fromUtf8(makeArrayHint(works)));
        return;
    }
    setMarks(wb, row.extreme);
    if (grid) FlattenGrid(wb);
    scanInto(wb, row.extreme, grid, nullptr);
    console.setColour(colourFromNumber(kRed));
    console.setFontSize(kResultFontPoints);
    console.write(QString::fromUtf8(row.consoleLabel));
    console.writeNumber(row.extreme == Extreme::Min ? wb.MinValue : wb.MaxValue);
    console.endLine();
    console.setColour(colourFromNumber(kBlack));
    console.setFontSize(kPlainFontPoints);
    (this->*row.marker)();
    Label1->setText(QString::fromUtf8(row.status));
    Graf();
}
