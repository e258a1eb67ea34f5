// What screen readers say of the buttons beyond their captions: the two columns have the
// same captions ("Поиск min" twice, ...), so each button's description says which array
// it works on. The captions, and so the names, stay as designed.

#include "form/Form1.h"
#include "form/Texts.h"

namespace {
struct ButtonDescription {
    QPushButton *Form1::*button;
    const char *description;
};
constexpr ButtonDescription kButtonDescriptions[] = {
    {&Form1::Command4, Text::DescribeSearchMin1}, {&Form1::Command5, Text::DescribeSearchMax1},
    {&Form1::Command9, Text::DescribeSearchMin2}, {&Form1::Command10, Text::DescribeSearchMax2},
    {&Form1::Command11, Text::DescribeSort1Up},   {&Form1::Command14, Text::DescribeSort1Down},
    {&Form1::Command13, Text::DescribeSort2Up},   {&Form1::Command12, Text::DescribeSort2Down},
    {&Form1::Command15, Text::DescribePlot1},     {&Form1::Command16, Text::DescribePlot2},
    {&Form1::Command1, Text::DescribeArray1},     {&Form1::Command6, Text::DescribeArray2},
};
}  // namespace

void Form1::describeControls() {
    for (const ButtonDescription &d : kButtonDescriptions)
        (this->*d.button)->setAccessibleDescription(QString::fromUtf8(d.description));
}
