// What always holds of the whole window, whatever the event: the array flags, every value
// whole in -100..100, the quiz counts, the canvas's draw state and image (and, every few
// checks, its picture against the plain twin), only the program's own texts in the labels
// and the console, the last listing the current array, the help picture that the scroll bar
// names, every control where the anchoring table puts it, and the step player's panel.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "form/Design.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "monkey/Models.h"
#include "support/PlainTwin.h"
#include "support/TestSupport.h"

namespace monkey {

namespace {
using testsupport::text;

// The fast canvas is compared with its plain twin at every this many checks.
constexpr long kPlainEvery = 4;

int px(double twips) { return static_cast<int>(std::round(twips / kTwipsPerPixel)); }
}  // namespace

std::optional<Failure> WindowModel::check(const Form1 &form, const TraceModel &trace) {
    const Form1 &f = form;
    const Workbench &wb = f.wb;
    auto fail = [](const char *check, const QString &detail) {
        return std::optional<Failure>(Failure{-1, QString::fromLatin1(check), detail});
    };
    if (wb.Array1Active && wb.Array2Active)
        return fail("modes", QStringLiteral("both arrays active"));
    for (int k = 1; k <= 100; ++k)
        if (!whole(wb.Array1[k]))
            return fail("values", QStringLiteral("Array1(%1) = %2").arg(k).arg(wb.Array1[k]));
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            if (!whole(wb.Array2[i][j]))
                return fail(
                    "values",
                    QStringLiteral("Array2(%1, %2) = %3").arg(i).arg(j).arg(wb.Array2[i][j]));
    if (!(wb.CorrectCount == 0 || wb.CorrectCount == 1) || wb.ErrorCount < 0 || wb.ErrorCount > 3)
        return fail("counts", QStringLiteral("CorrectCount %1, ErrorCount %2")
                                  .arg(wb.CorrectCount)
                                  .arg(wb.ErrorCount));
    if (wb.MarkMin && wb.MarkMax) return fail("marks", QStringLiteral("both marks set"));

    const Canvas &c = *f.Picture1;
    if (c.drawWidth() != 1)
        return fail("canvas state", QStringLiteral("draw width %1").arg(c.drawWidth()));
    if (c.foreColour() != QColor(Qt::black) && c.foreColour() != startColour)
        return fail("canvas state", QStringLiteral("fore colour %1").arg(c.foreColour().name()));
    if (c.bold()) return fail("canvas state", QStringLiteral("bold on"));
    if (c.cursorPosition() < 0 || c.cursorPosition() > c.cursorPointCount() ||
        (c.cursorPosition() && !c.hasFocus()))
        return fail("keyboard cursor", QStringLiteral("the cursor at %1 of %2 points, focus %3")
                                           .arg(c.cursorPosition())
                                           .arg(c.cursorPointCount())
                                           .arg(c.hasFocus()));
    if (c.fontSize() != 10)
        return fail("canvas state", QStringLiteral("font %1").arg(c.fontSize()));
    if (!c.size().isEmpty() &&
        (c.image().isNull() || c.image().size() != c.size() * c.devicePixelRatioF()))
        return fail("canvas image", QStringLiteral("image %1 x %2 for a canvas of %3 x %4")
                                        .arg(c.image().width())
                                        .arg(c.image().height())
                                        .arg(c.width())
                                        .arg(c.height()));

    // The fast canvas against its plain twin, when the run keeps one: every few events, as
    // the comparison costs as much as the event, and whenever the window is checked alone.
    const bool compareNow = checks++ % kPlainEvery == 0;
    testsupport::PlainTwin *twin = compareNow ? testsupport::PlainTwin::of(c) : nullptr;
    if (const QImage *plain = twin ? &twin->image() : nullptr) {
        const testsupport::Difference d = testsupport::differenceOf(c.image(), *plain);
        if (!testsupport::closeEnough(d))
            return fail("plain canvas", QStringLiteral("the canvas against its plain twin: %1")
                                            .arg(testsupport::describeDifference(d)));
    }

    if (!label1Texts().contains(f.Label1->text()))
        return fail("texts", QStringLiteral("Label1 \"%1\"").arg(f.Label1->text()));
    if (!label2Texts().contains(f.Label2->text()))
        return fail("texts", QStringLiteral("Label2 \"%1\"").arg(f.Label2->text()));
    if (f.Command2->text() != text(Text::Question1) && f.Command2->text() != text(Text::Question2))
        return fail("texts", QStringLiteral("Command2 \"%1\"").arg(f.Command2->text()));
    const QStringList lines = f.consoleText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (!consoleLineOk(line)) return fail("console", QStringLiteral("line \"%1\"").arg(line));
    // The last listing on the console is the current array as it stands: one line, or the
    // grid's ten in storage order.
    if (wb.Array1Active || wb.Array2Active) {
        QStringList listed;
        for (const QString &line : lines)
            if (isListing(line)) listed << line;
        QStringList expected;
        if (wb.Array2Active) {
            const std::vector<float> cells = testsupport::gridInStorageOrder(wb);
            for (int j = 0; j < kGridSide; ++j)
                expected << testsupport::listingOf(std::vector<float>(
                    cells.begin() + j * kGridSide, cells.begin() + (j + 1) * kGridSide));
        } else {
            expected << testsupport::listingOf(testsupport::lineValues(wb));
        }
        const QStringList last = listed.mid(std::max(0, int(listed.size() - expected.size())));
        if (!listed.isEmpty() && last != expected)
            return fail("console listing",
                        QStringLiteral("the console lists \"%1\", the array is \"%2\"")
                            .arg(last.join(QLatin1Char('|')), expected.join(QLatin1Char('|'))));
    }

    // Help pictures: picture k shows exactly while the scroll bar stands at k.
    const QLabel *images[] = {f.Image1, f.Image2, f.Image3, f.Image4};
    for (int k = 1; k <= 4; ++k)
        if (images[k - 1]->isVisibleTo(&form) != (f.HScroll1->value() == k))
            return fail("help pictures", QStringLiteral("Image%1 visible %2 at scroll value %3")
                                             .arg(k)
                                             .arg(images[k - 1]->isVisibleTo(&form))
                                             .arg(f.HScroll1->value()));

    // Layout against the lower right corner, from the table's numbers.
    const int W = f.width() * kTwipsPerPixel, H = f.height() * kTwipsPerPixel;
    for (const testsupport::Anchor &a : testsupport::kAnchors) {
        const QWidget *w = f.findChild<QWidget *>(QLatin1String(a.name));
        const QPoint want(px(W - a.a), px(H - a.b));
        if (w->pos() != want)
            return fail("layout",
                        QStringLiteral("%1 at (%2, %3), expected (%4, %5) for %6 x %7 twips")
                            .arg(QLatin1String(a.name))
                            .arg(w->x())
                            .arg(w->y())
                            .arg(want.x())
                            .arg(want.y())
                            .arg(W)
                            .arg(H));
    }
    const bool large = W >= kLargeWidth || H >= kLargeHeight;
    const QRect canvasWant(px(W - (large ? 12000 : 11000)), px(H - (large ? 9150 : 8150)),
                           px(large ? 8335 : 7335), px(large ? 8335 : 7335));
    if (c.geometry() != canvasWant)
        return fail("layout", QStringLiteral("Picture1 at %1,%2 %3x%4 for %5 x %6 twips")
                                  .arg(c.x())
                                  .arg(c.y())
                                  .arg(c.width())
                                  .arg(c.height())
                                  .arg(W)
                                  .arg(H));
    if (auto f = trace.checkPanel(form)) return f;
    const double consolePoints = f.console.font().pointSizeF();
    if (consolePoints != 10 && consolePoints != 20)
        return fail("layout", QStringLiteral("console font %1").arg(consolePoints));
    return std::nullopt;
}

}  // namespace monkey
