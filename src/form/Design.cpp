#include "form/Design.h"

#include "form/Texts.h"

// clang-format off
const ControlDesign kControlDesign[] = {
    // name        kind                  caption              background    font  bold  left   top   width  height tab
    {"Command1",  ControlKind::Button,    Text::Array1Button, 0xFFFFC0,     13.5, true, 13560, 6720, 1575,  495,   0},
    {"Command2",  ControlKind::Button,    Text::Question1,    kSystemColour, 12,  true, 11760, 3000, 1575,  495,  18},
    {"Command3",  ControlKind::Button,    Text::Points,       kSystemColour, 12,  true, 11760, 2160, 1575,  495,   1},
    {"Command4",  ControlKind::Button,    Text::SearchMin,    0xFFFFC0,      12,  true, 13560, 5880, 1575,  615,   2},
    {"Command5",  ControlKind::Button,    Text::SearchMax,    0xFFFFC0,      12,  true, 13560, 5160, 1575,  615,   3},
    {"Command6",  ControlKind::Button,    Text::Array2Button, 0xC0FFC0,     13.5, true, 11640, 6720, 1575,  495,   4},
    {"Command7",  ControlKind::Button,    Text::Values,       kSystemColour, 12,  true, 13560, 2160, 1575,  495,   5},
    {"Command8",  ControlKind::Button,    Text::Clear,        0xFFFFFF,      12,  true, 13560, 3000, 1575,  495,   6},
    {"Command9",  ControlKind::Button,    Text::SearchMin,    0xC0FFC0,      12,  true, 11640, 5880, 1575,  615,   7},
    {"Command10", ControlKind::Button,    Text::SearchMax,    0xC0FFC0,      12,  true, 11640, 5160, 1575,  615,   8},
    {"Command11", ControlKind::Button,    Text::Sort1Up,      0xFFFFC0,      12,  true, 13560, 4440, 1575,  495,   9},
    {"Command12", ControlKind::Button,    Text::Sort2Down,    0xC0FFC0,      12,  true, 11640, 4440, 1575,  495,  10},
    {"Command13", ControlKind::Button,    Text::Sort2Up,      0xC0FFC0,      12,  true, 11640, 3720, 1575,  495,  11},
    {"Command14", ControlKind::Button,    Text::Sort1Down,    0xFFFFC0,      12,  true, 13560, 3720, 1575,  495,  12},
    {"Command15", ControlKind::Button,    Text::Plot1,        0xFFFFC0,      12,  true, 13560, 7440, 1575,  495,  14},
    {"Command16", ControlKind::Button,    Text::Plot2,        0xC0FFC0,      12,  true, 11640, 7440, 1575,  495,  15},
    {"Picture1",  ControlKind::Canvas,    nullptr,            0xFFFFFF,    8.25, false, 4200,    0, 7335, 7335,  13},
    {"Check1",    ControlKind::CheckBox,  Text::Lines,        0xC0C0FF,       0,  true, 10200, 7440, 1335,  495,  16},
    {"HScroll1",  ControlKind::ScrollBar, nullptr,            kSystemColour,  0, false, 11760, 1680, 3255,  375,  20},
    {"Label1",    ControlKind::Label,     Text::Label1Start,  kSystemColour, 13.5, true, 4200, 7440, 5775,  735,  17},
    {"Label2",    ControlKind::Label,     Text::Label2Start,  kSystemColour, 13.5, true, 11640,   0, 3495, 1455,  19},
    {"Image1",    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   120,  360, 4125, 3885, kNoTabStop},
    {"Image2",    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   120,  480, 4125, 3885, kNoTabStop},
    {"Image3",    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   120,  480, 4125, 5265, kNoTabStop},
    {"Image4",    ControlKind::Image,     nullptr,            kSystemColour,  0, false,   240,  360, 4125, 5205, kNoTabStop},
};
// clang-format on
const int kControlCount = static_cast<int>(sizeof kControlDesign / sizeof kControlDesign[0]);
