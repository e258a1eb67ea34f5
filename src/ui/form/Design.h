#pragma once
// The design values of the window and its 25 controls, one row per control: everything the
// program knows of a control stands in its row, and the event table, the resize layout,
// the screen readers' descriptions and the step player all read it from there. Places,
// sizes and anchors are twips, measured from the top-left corner of the window's inner area.

#include <cmath>
#include <cstdint>
#include <variant>

class Form1;
class QPushButton;
class QCheckBox;
class QScrollBar;
class QLabel;
class Canvas;

constexpr int kTwipsPerPixel = 15;
inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

constexpr int kDesignInnerWidth = 15180;
constexpr int kDesignInnerHeight = 8220;
constexpr int kDesignScreenLeft = 1845;
constexpr int kDesignScreenTop = 1920;
constexpr std::uint32_t kWindowBackground = 0xE0E0E0;
constexpr double kWindowFontPoints = 9.75;
constexpr double kCanvasFontPoints = 8.25;

// The size class of the resize layout: a window is large from 20000 twips wide or 10000
// high (equality counts as large), normal below both.
constexpr int kLargeWidth = 20000;
constexpr int kLargeHeight = 10000;
constexpr bool isLargeWindow(int W, int H) { return W >= kLargeWidth || H >= kLargeHeight; }

enum class ControlKind { Button, CheckBox, ScrollBar, Label, Image, Canvas };

constexpr std::int64_t kSystemColour = -1;
constexpr int kNoTabStop = -1;

// The member of Form1 that holds a control, typed as the control is. Creating the controls
// sets it directly, so nothing looks a control up by name afterwards.
template <class Widget>
using MemberOf = Widget *Form1::*;
using ControlMember = std::variant<MemberOf<QPushButton>, MemberOf<QCheckBox>, MemberOf<QScrollBar>,
                                   MemberOf<QLabel>, MemberOf<Canvas>>;

// Which array a control works on, for the hint and the screen readers' description.
enum class Works { Neither, Line, Grid };

constexpr int kNotAnchored = -1;

struct ControlDesign {
    const char *name;
    ControlMember member;
    ControlKind kind;
    const char *caption;      // nullptr: none
    std::int64_t background;  // a colour number, or kSystemColour
    double fontPoints;        // 0: the window's font
    bool bold;
    int left, top, width, height;
    int tabOrder;  // kNoTabStop for the image views
    // The handler of its event (a button's click, the check box's and the scroll bar's
    // change); nullptr for the controls whose events the event table lists itself.
    void (Form1::*handler)();
    // The resize layout: left = W - anchorA, then top = H - anchorB; kNotAnchored keeps the
    // control where it is.
    int anchorA, anchorB;
    const char *description;  // what screen readers say beyond the caption; nullptr: nothing
    Works works;
    bool endsTrace;  // using it ends a running trace of the step player before it acts
};

extern const ControlDesign kControlDesign[];
extern const int kControlCount;

class QWidget;
// The control a row describes, in that window.
QWidget *controlOf(const Form1 &form, const ControlDesign &row);
// The row of a button; the search and sort tables name their buttons and read here which
// array each works on.
const ControlDesign &designOf(QPushButton *Form1::*button);
// The hint when the array a control works on does not exist.
const char *makeArrayHint(Works works);
