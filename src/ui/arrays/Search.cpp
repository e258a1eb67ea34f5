// The linear search for the minimum and the maximum: мин and макс remember the quiz
// targets when an array is made; four buttons search on demand and show the result.

#include "canvas/Colour.h"
#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Texts.h"

struct SearchRow {
    bool grid;
    Extreme extreme;
    const char *hint;
    const char *consoleLabel;
    void (Form1::*marker)();
    const char *status;
};

namespace {
// clang-format off
const SearchRow kSearchRows[] = {
    {false, Extreme::Min, Text::MakeArray1, Text::MinIs,     &Form1::sort1, Text::Array1MinFound},  // Command4
    {false, Extreme::Max, Text::MakeArray1, Text::MaxIs,     &Form1::sort1, Text::Array1MaxFound},  // Command5
    {true,  Extreme::Min, Text::MakeArray2, Text::MinIs,     &Form1::sort2, Text::Array2MinFound},  // Command9
    {true,  Extreme::Max, Text::MakeArray2, Text::GridMaxIs, &Form1::sort2, Text::Array2MaxFound},  // Command10
};
// clang-format on
constexpr double kResultFontPoints = 14;
}  // namespace

void Form1::on_Command4_clicked() { search(kSearchRows[0]); }
void Form1::on_Command5_clicked() { search(kSearchRows[1]); }
void Form1::on_Command9_clicked() { search(kSearchRows[2]); }
void Form1::on_Command10_clicked() { search(kSearchRows[3]); }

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
    if (!(row.grid ? wb.Array2Active : wb.Array1Active)) {
        Label1->setText(QString::fromUtf8(row.hint));
        return;
    }
    setMarks(wb, row.extreme);
    if (row.grid) FlattenGrid(wb);
    scanInto(wb, row.extreme, row.grid, nullptr);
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
