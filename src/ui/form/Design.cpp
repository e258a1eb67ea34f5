/*
 * Describes the form's controls in one constant table, a row each, and answers questions about it.
 * Code that handles all controls walks the rows up to kControlCount and turns each into the live
 * widget with controlOf; code that has only a button's member goes the other way, to its row, with
 * designOf. Rows name Form1 members by pointer to member, so the table needs no form to exist and
 * can be checked while compiling. The build stops if a row's member cannot hold the widget its
 * kind calls for.
 */
#include "form/Design.h"

#include "form/Form1.h"
#include "form/Texts.h"

// clang-format off
constexpr ControlDesign kControlDesign[] = {
    // name        member              kind                  caption              background    font  bold  left   top   width  height tab
    //   handler, anchors (W - a, H - b), the screen readers' description, the array it works on, ends a trace
    {"Command1",  &Form1::Command1,  ControlKind::Button,    Text::Array1Button, 0xFFFFC0,     13.5, true, 13560, 6720, 1575,  495,   0,
     &Form1::on_Command1_clicked, 1600, 1500, Text::DescribeArray1, Works::Line, true},
    {"Command2",  &Form1::Command2,  ControlKind::Button,    Text::Question1,    kSystemColour, 12,  true, 11760, 3000, 1575,  495,  18,
     &Form1::on_Command2_clicked, 3500, 5300, nullptr, Works::Neither, true},
    {"Command3",  &Form1::Command3,  ControlKind::Button,    Text::Points,       kSystemColour, 12,  true, 11760, 2160, 1575,  495,   1,
     &Form1::on_Command3_clicked, 3500, 6000, nullptr, Works::Neither, true},
    {"Command4",  &Form1::Command4,  ControlKind::Button,    Text::SearchMin,    0xFFFFC0,      12,  true, 13560, 5880, 1575,  615,   2,
     &Form1::on_Command4_clicked, 1600, 2300, Text::DescribeSearchMin1, Works::Line, true},
    {"Command5",  &Form1::Command5,  ControlKind::Button,    Text::SearchMax,    0xFFFFC0,      12,  true, 13560, 5160, 1575,  615,   3,
     &Form1::on_Command5_clicked, 1600, 3100, Text::DescribeSearchMax1, Works::Line, true},
    {"Command6",  &Form1::Command6,  ControlKind::Button,    Text::Array2Button, 0xC0FFC0,     13.5, true, 11640, 6720, 1575,  495,   4,
     &Form1::on_Command6_clicked, 3500, 1500, Text::DescribeArray2, Works::Grid, true},
    {"Command7",  &Form1::Command7,  ControlKind::Button,    Text::Values,       kSystemColour, 12,  true, 13560, 2160, 1575,  495,   5,
     &Form1::on_Command7_clicked, 1600, 6000, nullptr, Works::Neither, true},
    {"Command8",  &Form1::Command8,  ControlKind::Button,    Text::Clear,        0xFFFFFF,      12,  true, 13560, 3000, 1575,  495,   6,
     &Form1::on_Command8_clicked, 1600, 5300, nullptr, Works::Neither, true},
    {"Command9",  &Form1::Command9,  ControlKind::Button,    Text::SearchMin,    0xC0FFC0,      12,  true, 11640, 5880, 1575,  615,   7,
     &Form1::on_Command9_clicked, 3500, 2300, Text::DescribeSearchMin2, Works::Grid, true},
    {"Command10", &Form1::Command10, ControlKind::Button,    Text::SearchMax,    0xC0FFC0,      12,  true, 11640, 5160, 1575,  615,   8,
     &Form1::on_Command10_clicked, 3500, 3100, Text::DescribeSearchMax2, Works::Grid, true},
    {"Command11", &Form1::Command11, ControlKind::Button,    Text::Sort1Up,      0xFFFFC0,      12,  true, 13560, 4440, 1575,  495,   9,
     &Form1::on_Command11_clicked, 1600, 3900, Text::DescribeSort1Up, Works::Line, true},
    {"Command12", &Form1::Command12, ControlKind::Button,    Text::Sort2Down,    0xC0FFC0,      12,  true, 11640, 4440, 1575,  495,  10,
     &Form1::on_Command12_clicked, 3500, 3900, Text::DescribeSort2Down, Works::Grid, true},
    {"Command13", &Form1::Command13, ControlKind::Button,    Text::Sort2Up,      0xC0FFC0,      12,  true, 11640, 3720, 1575,  495,  11,
     &Form1::on_Command13_clicked, 3500, 4600, Text::DescribeSort2Up, Works::Grid, true},
    {"Command14", &Form1::Command14, ControlKind::Button,    Text::Sort1Down,    0xFFFFC0,      12,  true, 13560, 3720, 1575,  495,  12,
     &Form1::on_Command14_clicked, 1600, 4600, Text::DescribeSort1Down, Works::Line, true},
    {"Command15", &Form1::Command15, ControlKind::Button,    Text::Plot1,        0xFFFFC0,      12,  true, 13560, 7440, 1575,  495,  14,
     &Form1::on_Command15_clicked, 1600, 750, Text::DescribePlot1, Works::Line, true},
    {"Command16", &Form1::Command16, ControlKind::Button,    Text::Plot2,        0xC0FFC0,      12,  true, 11640, 7440, 1575,  495,  15,
     &Form1::on_Command16_clicked, 3500, 750, Text::DescribePlot2, Works::Grid, true},
    {"Picture1",  &Form1::Picture1,  ControlKind::Canvas,    nullptr,            0xFFFFFF,    8.25, false, 4200,    0, 7335, 7335,  13,
     nullptr, 11000, 8150, nullptr, Works::Neither, true},
    {"Check1",    &Form1::Check1,    ControlKind::CheckBox,  Text::Lines,        0xC0C0FF,       0,  true, 10200, 7440, 1335,  495,  16,
     &Form1::on_Check1_clicked, 5000, 750, nullptr, Works::Neither, true},
    {"HScroll1",  &Form1::HScroll1,  ControlKind::ScrollBar, nullptr,            kSystemColour,  0, false, 11760, 1680, 3255,  375,  20,
     &Form1::on_HScroll1_valueChanged, 3500, 6600, nullptr, Works::Neither, true},
    {"Label1",    &Form1::Label1,    ControlKind::Label,     Text::Label1Start,  kSystemColour, 13.5, true, 4200, 7440, 5775,  735,  17,
     nullptr, 11000, 750, nullptr, Works::Neither, false},
    {"Label2",    &Form1::Label2,    ControlKind::Label,     Text::Label2Start,  kSystemColour, 13.5, true, 11640,   0, 3495, 1455,  19,
     nullptr, 3600, 8100, nullptr, Works::Neither, false},
    {"Image1",    &Form1::Image1,    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   120,  360, 4125, 3885, kNoTabStop,
     nullptr, kNotAnchored, kNotAnchored, nullptr, Works::Neither, false},
    {"Image2",    &Form1::Image2,    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   120,  480, 4125, 3885, kNoTabStop,
     nullptr, kNotAnchored, kNotAnchored, nullptr, Works::Neither, false},
    {"Image3",    &Form1::Image3,    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   120,  480, 4125, 5265, kNoTabStop,
     nullptr, kNotAnchored, kNotAnchored, nullptr, Works::Neither, false},
    {"Image4",    &Form1::Image4,    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   240,  360, 4125, 5205, kNoTabStop,
     nullptr, kNotAnchored, kNotAnchored, nullptr, Works::Neither, false},
};
// clang-format on
constexpr int kControlCount = static_cast<int>(sizeof kControlDesign / sizeof kControlDesign[0]);

namespace {
// Each control's member is of the type its kind creates, so creating it can set the member
// without a cast that could go wrong.
constexpr bool memberFitsKind(const ControlDesign &d) {
    // Looks only at which pointer type the row's variant holds, not at which member it names:
    // Command4's row with &Form1::Command5 in it would pass as well, both being push buttons. The
    // name and the member of a row therefore have to be kept in step by hand.
    switch (d.kind) {
        case ControlKind::Button:
            return std::holds_alternative<MemberOf<QPushButton>>(d.member);
        case ControlKind::CheckBox:
            return std::holds_alternative<MemberOf<QCheckBox>>(d.member);
        case ControlKind::ScrollBar:
            return std::holds_alternative<MemberOf<QScrollBar>>(d.member);
        case ControlKind::Label:
        case ControlKind::Image:
            // Labels and images are both QLabel members, so this check cannot tell one from the
            // other; Label1 and Image1 differ only in the kind their rows state.
            return std::holds_alternative<MemberOf<QLabel>>(d.member);
        case ControlKind::Canvas:
            return std::holds_alternative<MemberOf<Canvas>>(d.member);
    }
    // Reached by a kind that has no case above. Answering false makes the assertion below fail, so
    // a new kind cannot be used in the table until its widget type is added here.
    return false;
}
// Evaluated by the compiler over the whole table, so it costs nothing at run time. It gives one
// answer for all rows: a failed build does not say which row is at fault.
constexpr bool everyMemberFitsItsKind() {
    for (const ControlDesign &d : kControlDesign)
        if (!memberFitsKind(d)) return false;
    return true;
}
// A row of kind Label that names &Form1::Check1, for example, stops the build here, because that
// member holds a QCheckBox and not a QLabel.
static_assert(everyMemberFitsItsKind(), "a control's member does not hold its kind of widget");
}  // namespace

// Gives what the form's member holds at the moment of the call, so the controls have to be created
// before a caller such as describeControls uses the result. The form is const but the widget is
// not: only the pointer inside the form is protected, and callers may change the control.
QWidget *controlOf(const Form1 &form, const ControlDesign &row) {
    // The lambda is instantiated for each member type in the variant. Its return type is spelled
    // out because std::visit needs the same type from all of them, while the members are pointers
    // to different widget classes.
    return std::visit([&form](auto member) -> QWidget * { return form.*member; }, row.member);
}

// Takes the member and not a widget, so it needs no form. designOf(&Form1::Command6) passes over
// five rows and returns the sixth, the one with Text::Array2Button and Works::Grid. The reference
// is into the constant table and stays valid for the whole run.
const ControlDesign &designOf(QPushButton *Form1::*button) {
    // For a row whose member is no push button, get_if gives null and the row is passed over; the
    // canvas, the labels and the rest can therefore stand anywhere in the table.
    for (const ControlDesign &d : kControlDesign)
        if (const auto *member = std::get_if<MemberOf<QPushButton>>(&d.member);
            member && *member == button)
            return d;
    // Getting here is undefined behaviour, not a reported error. Each button asked about must have
    // a row, so a row may go only together with the calls that look it up.
    Q_UNREACHABLE();
}

const char *makeArrayHint(Works works) {
    // Works::Neither falls in with Works::Line: Command9's row, marked Grid, leads to MakeArray2,
    // while Command4's, marked Line, and Command2's, marked Neither, both lead to MakeArray1. A
    // further value of Works would also get MakeArray1 unless it is given a case of its own.
    return works == Works::Grid ? Text::MakeArray2 : Text::MakeArray1;
}
