// The resize handler: every control but the image views keeps its distance from the lower
// right corner of the inner area; large windows get the larger canvas and console font.

#include "form/Design.h"
#include "form/Form1.h"

namespace {
// Each control gets left = W - a, then top = H - b (twips), in this order.
struct AnchorRow {
    const char *name;
    int a, b;
};
constexpr AnchorRow kAnchors[] = {
    {"Label2", 3600, 8100},   {"Command1", 1600, 1500},  {"Command2", 3500, 5300},
    {"Command15", 1600, 750}, {"Command4", 1600, 2300},  {"Command5", 1600, 3100},
    {"Command11", 1600, 3900}, {"Command14", 1600, 4600}, {"Command8", 1600, 5300},
    {"Command7", 1600, 6000}, {"Command3", 3500, 6000},  {"Command16", 3500, 750},
    {"Command6", 3500, 1500}, {"Command9", 3500, 2300},  {"Command10", 3500, 3100},
    {"Command12", 3500, 3900}, {"Command13", 3500, 4600}, {"Check1", 5000, 750},
    {"Label1", 11000, 750},   {"Picture1", 11000, 8150}, {"HScroll1", 3500, 6600},
};

struct SizeClass {
    double consoleFontPoints;
    int canvasA, canvasB, canvasSide;  // canvas left = W - a, top = H - b, width = height
};
constexpr SizeClass kNormal{10, 11000, 8150, 7335};
constexpr SizeClass kLarge{20, 12000, 9150, 8335};
constexpr int kLargeWidth = 20000;
constexpr int kLargeHeight = 10000;
}  // namespace

void Form1::on_Form1_resized() {
    const int W = width() * kTwipsPerPixel;
    const int H = height() * kTwipsPerPixel;
    for (const AnchorRow &row : kAnchors) {
        QWidget *w = findChild<QWidget *>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
        w->move(twipsToPixels(W - row.a), twipsToPixels(H - row.b));
    }
    const SizeClass &size = (W >= kLargeWidth || H >= kLargeHeight) ? kLarge : kNormal;
    console.setFontSize(size.consoleFontPoints);
    Picture1->setGeometry(twipsToPixels(W - size.canvasA), twipsToPixels(H - size.canvasB),
                          twipsToPixels(size.canvasSide), twipsToPixels(size.canvasSide));
    Picture1->SetWorldScale();
    Picture1->ClearCanvas();
    Оси();
}
