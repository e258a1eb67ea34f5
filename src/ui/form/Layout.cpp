// The resize handler: every control but the image views keeps its distance from the lower
// right corner of the inner area; large windows get the larger canvas and console font.

#include "form/Design.h"
#include "form/Form1.h"

namespace {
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
    // Each control its design row anchors: left = W - a, then top = H - b (twips).
    for (int n = 0; n < kControlCount; ++n) {
        const ControlDesign &d = kControlDesign[n];
        if (d.anchorA == kNotAnchored) continue;
        QWidget *control = controlOf(*this, d);
        control->move(twipsToPixels(W - d.anchorA), twipsToPixels(H - d.anchorB));
    }
    const SizeClass &size = isLargeWindow(W, H) ? kLarge : kNormal;
    console.setFontSize(size.consoleFontPoints);
    Picture1->setGeometry(twipsToPixels(W - size.canvasA), twipsToPixels(H - size.canvasB),
                          twipsToPixels(size.canvasSide), twipsToPixels(size.canvasSide));
    Picture1->SetWorldScale();
    Picture1->ClearCanvas();
    Оси();
}
