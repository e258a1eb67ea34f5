// The resize handler: every control but the image views keeps its distance from the lower
// right corner of the inner area; large windows get the larger canvas and console font.

#include "form/Design.h"
#include "form/Form1.h"

namespace {
// Each control gets left = W - a, then top = H - b (twips), in this order. The control is
// reached through its member, so a resize neither searches the children nor builds names.
struct AnchorRow {
    QWidget *(*control)(Form1 &);
    int a, b;
};
template <auto member>
QWidget *control(Form1 &f) {
    return f.*member;
}
constexpr AnchorRow kAnchors[] = {
    {control<&Form1::Label2>, 3600, 8100},    {control<&Form1::Command1>, 1600, 1500},
    {control<&Form1::Command2>, 3500, 5300},  {control<&Form1::Command15>, 1600, 750},
    {control<&Form1::Command4>, 1600, 2300},  {control<&Form1::Command5>, 1600, 3100},
    {control<&Form1::Command11>, 1600, 3900}, {control<&Form1::Command14>, 1600, 4600},
    {control<&Form1::Command8>, 1600, 5300},  {control<&Form1::Command7>, 1600, 6000},
    {control<&Form1::Command3>, 3500, 6000},  {control<&Form1::Command16>, 3500, 750},
    {control<&Form1::Command6>, 3500, 1500},  {control<&Form1::Command9>, 3500, 2300},
    {control<&Form1::Command10>, 3500, 3100}, {control<&Form1::Command12>, 3500, 3900},
    {control<&Form1::Command13>, 3500, 4600}, {control<&Form1::Check1>, 5000, 750},
    {control<&Form1::Label1>, 11000, 750},    {control<&Form1::Picture1>, 11000, 8150},
    {control<&Form1::HScroll1>, 3500, 6600},
};

struct SizeClass {
    double consoleFontPoints;
    int canvasA, canvasB, canvasSide;  // canvas left = W - a, top = H - b, width = height
};
constexpr SizeClass kNormal{10, 11000, 8150, 7335};
constexpr SizeClass kLarge{20, 12000, 9150, 8335};
}  // namespace

void Form1::on_Form1_resized() {
    const int W = width() * kTwipsPerPixel;
    const int H = height() * kTwipsPerPixel;
    for (const AnchorRow &row : kAnchors)
        row.control(*this)->move(twipsToPixels(W - row.a), twipsToPixels(H - row.b));
    const SizeClass &size = isLargeWindow(W, H) ? kLarge : kNormal;
    console.setFontSize(size.consoleFontPoints);
    Picture1->setGeometry(twipsToPixels(W - size.canvasA), twipsToPixels(H - size.canvasB),
                          twipsToPixels(size.canvasSide), twipsToPixels(size.canvasSide));
    Picture1->SetWorldScale();
    Picture1->ClearCanvas();
    Оси();
}
