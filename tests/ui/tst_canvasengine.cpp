// The canvas's short cuts must not show: the kept axes picture is the picture Оси draws, and
// what reaches the screen after a handler is what the canvas holds, while the canvas and the
// console ask for only part of the window to be repainted.

#include <QBackingStore>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>

#ifdef Q_OS_LINUX
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#endif

#include "canvas/CanvasEngine.h"
#include "canvas/Colour.h"
#include "canvas/DiscStamps.h"
#include "canvas/NumberText.h"
#include "form/Design.h"
#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "support/PlainTwin.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The window as the screen holds it: only the painted dirty regions have been updated.
QImage onScreen(Form1 &form) {
    settle();
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

struct DrawState {
    QColor fore;
    bool bold;
};
void apply(Canvas &c, const DrawState &s) {
    c.setForeColour(s.fore);
    c.setBold(s.bold);
}

// The ink of the stroke tests: its channels differ, so a swapped channel shows.
const QColor kInk(30, 120, 200);

// How much of each device pixel the ink covers on white, read from the red channel; a pixel
// whose other channels disagree with that reading counts as not covered at all, so a wrong
// colour shows as a difference.
std::vector<double> inkCoverage(const QImage &image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<double> out;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            const double k = (255.0 - c.red()) / (255 - kInk.red());
            const bool inkLike = qAbs(255 - k * (255 - kInk.green()) - c.green()) <= 2 &&
                                 qAbs(255 - k * (255 - kInk.blue()) - c.blue()) <= 2;
            out.push_back(inkLike ? k : -1);
        }
    return out;
}

struct Footprint {
    double area = 0;  // in device pixels
    QPointF centre;   // weighted by coverage
};
Footprint footprintOf(const std::vector<double> &coverage, int width) {
    Footprint f;
    for (size_t i = 0; i < coverage.size(); ++i) {
        const double k = std::max(0.0, coverage[i]);
        f.area += k;
        f.centre += k * QPointF(int(i) % width + 0.5, int(i) / width + 0.5);
    }
    if (f.area > 0) f.centre /= f.area;
    return f;
}

// A thick stroke looks as the painter draws it: the same area and centre, and no pixel far
// from the painter's; only the smoothed edge may differ.
void compareStrokes(const QImage &drawn, const QImage &painted) {
    const std::vector<double> a = inkCoverage(drawn), b = inkCoverage(painted);
    const Footprint fa = footprintOf(a, drawn.width()), fb = footprintOf(b, painted.width());
    double worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, qAbs(a[i] - b[i]));
    const QString where = QStringLiteral("area %1 vs %2, centre (%3, %4) vs (%5, %6), worst %7")
                              .arg(fa.area)
                              .arg(fb.area)
                              .arg(fa.centre.x())
                              .arg(fa.centre.y())
                              .arg(fb.centre.x())
                              .arg(fb.centre.y())
                              .arg(worst);
    if (fb.area == 0) {
        QVERIFY2(fa.area == 0, qPrintable(where));
        return;
    }
    QVERIFY2(qAbs(fa.area - fb.area) <= 0.04 * fb.area, qPrintable(where));
    QVERIFY2(QLineF(fa.centre, fb.centre).length() <= 0.2, qPrintable(where));
    QVERIFY2(worst <= 0.25, qPrintable(where));
}

// White, in the canvas's own size and pixel ratio, painted with a round pen of `width`.
QImage paintedLikeCanvas(Canvas &c, int width, const std::function<void(QPainter &)> &draw) {
    QImage image(c.image().size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(c.image().devicePixelRatio());
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    return image;
}
}  // namespace

#ifdef Q_OS_LINUX
// Leaves the process `headroom` bytes of address space beyond what it holds now, for as long
// as it lives: an allocation larger than that fails, as it does on a pupil's machine that runs
// out of memory.
class AddressSpaceLimit {
public:
    // Large blocks mapped and unmapped one by one, so that no freed image lingers in the heap
    // to serve the next one: call before the program makes any.
    static void mapLargeBlocksAlone() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

    explicit AddressSpaceLimit(qint64 headroom) {
        getrlimit(RLIMIT_AS, &old_);
        std::ifstream statm("/proc/self/statm");
        qint64 pages = 0;
        statm >> pages;
        rlimit tight = old_;
        tight.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + headroom);
        active_ = pages > 0 && setrlimit(RLIMIT_AS, &tight) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }
    bool active() const { return active_; }

private:
    rlimit old_{};
    bool active_ = false;
};
#endif

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

using CanvasOperation = std::function<void(Canvas &)>;
Q_DECLARE_METATYPE(CanvasOperation)

// What a picture drawing reads: the position, the draw width, the fore colour, the font.
void drawProbe(Canvas &c, float &result) {
    c.PlotPoint(c.currentPosition().x(), c.currentPosition().y());
    c.PlotLineRelative(0, 0, 40, -30);
    c.PrintOnCanvas(42);
    result = 7;
}

// The area of the paint events a widget receives.
class RegionRecorder : public QObject {
public:
    qint64 area = 0;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint)
            for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                area += qint64(r.width()) * r.height();
        return false;
    }
};

using Between = std::function<void(Form1 &)>;
Q_DECLARE_METATYPE(Between)
Q_DECLARE_METATYPE(DrawState)

class tst_canvasengine : public QObject {
    Q_OBJECT
private slots:
#ifdef Q_OS_LINUX
    void initTestCase() { AddressSpaceLimit::mapLargeBlocksAlone(); }
#endif

    // The axes drawn from the kept picture equal the axes drawn afresh in the same state,
    // with the same position, font size and loop counter left behind.
    void keptAxesEqualFreshAxes_data() {
        QTest::addColumn<DrawState>("state");
        QTest::addColumn<Between>("between");
        const DrawState plain{Qt::black, false};
        QTest::newRow("series drawn over the kept picture") << plain << Between([](Form1 &f) {
            f.Check1->setChecked(true);  // lines too: the heaviest drawing over it
            f.on_Command6_clicked();
            f.on_Command7_clicked();
        });
        QTest::newRow("resized to large and back") << plain << Between([](Form1 &f) {
            f.resize(1400, 800);
            settle();
            f.resize(twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
            settle();
        });
        // Drawn on at once, before any repaint: the kept picture must not take the drawing.
        QTest::newRow("series drawn right after keeping")
            << DrawState{Qt::black, true} << Between([](Form1 &f) {
                   f.on_Command1_clicked();
                   f.Picture1->setBold(true);
                   f.Оси();
                   f.Graf();
               });
        QTest::newRow("fore colour changed") << DrawState{Qt::red, false} << Between();
        QTest::newRow("bold labels") << DrawState{Qt::black, true} << Between();
    }
    void keptAxesEqualFreshAxes() {
        QFETCH(DrawState, state);
        QFETCH(Between, between);
        Form1 kept;
        QVERIFY(showAndWait(kept));
        Canvas &k = *kept.Picture1;
        apply(k, {Qt::black, false});
        kept.Оси();
        if (between) between(kept);
        apply(k, state);
        kept.Оси();

        // A window whose last axes were drawn in another state, so it draws these afresh.
        Form1 fresh;
        QVERIFY(showAndWait(fresh));
        Canvas &f = *fresh.Picture1;
        apply(f, {Qt::blue, !state.bold});
        fresh.Оси();
        apply(f, state);
        fresh.wb.PlotX = 0;
        fresh.Оси();

        QCOMPARE(k.image(), f.image());
        QCOMPARE(k.currentPosition(), f.currentPosition());
        QCOMPARE(k.fontSize(), f.fontSize());
        QCOMPARE(kept.wb.PlotX, fresh.wb.PlotX);
        QCOMPARE(kept.wb.PlotX, 100.0f);
    }

    // A kept picture is served only to the very state it was drawn from: when any input of
    // its drawing differs, it is drawn afresh, and looks as a canvas that never kept it draws
    // it. When it is served, the position and the results are as its drawing left them.
    void keptPictureOnlyForItsOwnState_data() {
        QTest::addColumn<CanvasOperation>("change");
        QTest::addColumn<bool>("served");
        QTest::newRow("nothing") << CanvasOperation([](Canvas &) {}) << true;
        QTest::newRow("size") << CanvasOperation([](Canvas &c) { c.resize(210, 200); }) << false;
        QTest::newRow("draw width")
            << CanvasOperation([](Canvas &c) { c.setDrawWidth(4); }) << false;
        QTest::newRow("fore colour")
            << CanvasOperation([](Canvas &c) { c.setForeColour(kInk); }) << false;
        QTest::newRow("font size")
            << CanvasOperation([](Canvas &c) { c.setFontSize(14); }) << false;
        QTest::newRow("bold") << CanvasOperation([](Canvas &c) { c.setBold(true); }) << false;
        QTest::newRow("position") << CanvasOperation([](Canvas &c) {
            c.setCurrentPosition(-20, 10);
        }) << false;
        QTest::newRow("not cleared") << CanvasOperation([](Canvas &c) {
            c.PlotPoint(50, 50, Qt::red);
            c.setCurrentPosition(0, 0);
        }) << false;
    }
    void keptPictureOnlyForItsOwnState() {
        QFETCH(CanvasOperation, change);
        QFETCH(bool, served);
        auto start = [](Canvas &c) {
            c.resize(200, 200);
            c.SetWorldScale();
            c.setForeColour(Qt::black);
            c.setFontSize(10);
        };
        Canvas c;
        start(c);
        float result = 0;
        int draws = 0;
        auto drawKept = [&] {
            c.drawKeptPicture(
                QStringLiteral("probe"),
                [&] {
                    ++draws;
                    drawProbe(c, result);
                },
                result);
        };
        c.ClearCanvas();
        drawKept();
        c.ClearCanvas();
        change(c);
        result = -1;  // the served picture must set it again
        drawKept();
        QCOMPARE(draws, served ? 1 : 2);
        QCOMPARE(result, 7.0f);

        Canvas fresh;
        start(fresh);
        fresh.ClearCanvas();
        change(fresh);
        float freshResult = 0;
        drawProbe(fresh, freshResult);
        QCOMPARE(c.image(), fresh.image());
        QCOMPARE(c.currentPosition(), fresh.currentPosition());
        // Another picture in the same state is another drawing.
        c.ClearCanvas();
        change(c);
        bool other = false;
        c.drawKeptPicture(QStringLiteral("another"), [&] { other = true; });
        QVERIFY(other);
    }

    // The pixel ratio is an input too: the engine keeps a picture per ratio.
    void keptPictureFollowsThePixelRatio() {
        CanvasEngine engine(nullptr);
        const CanvasEngine::PictureState state{QStringLiteral("line"), 1, Qt::black, 10, false, {}};
        auto drawn = [&](qreal dpr) {
            QPointF current;
            engine.ensureImage(QSize(50, 40), dpr);
            engine.clear();
            if (engine.restore(state, current)) return false;
            engine.line({5, 5}, {45, 30}, 1, Qt::black);
            engine.keep(current, {});
            return true;
        };
        QVERIFY(drawn(1));
        QVERIFY(!drawn(1));
        QVERIFY(drawn(2));
        QCOMPARE(engine.image().size(), QSize(100, 80));
        QVERIFY(!drawn(2));
        QVERIFY(!drawn(1));
    }

    // The fast canvas and a plain one, driven alike, show the same picture within the
    // blender's tolerance; after "Очистка" the fast one shows exactly a fresh window's axes.
    void fastCanvasLooksPlain_data() {
        QTest::addColumn<Between>("handlers");
        QTest::newRow("Массив1, searches") << Between([](Form1 &f) {
            f.on_Command1_clicked();
            f.on_Command4_clicked();
            f.on_Command5_clicked();
        });
        QTest::newRow("Массив2, Линии, Значения") << Between([](Form1 &f) {
            f.on_Command6_clicked();
            f.Check1->click();
            f.on_Command7_clicked();
            f.on_Command9_clicked();
        });
        QTest::newRow("sorts over lines") << Between([](Form1 &f) {
            f.Check1->click();
            f.on_Command1_clicked();
            f.on_Command11_clicked();
            f.on_Command6_clicked();
            f.on_Command12_clicked();
            f.on_Command10_clicked();
        });
        QTest::newRow("quiz presses") << Between([](Form1 &f) {
            f.on_Command6_clicked();
            for (const QPointF w : {QPointF(-50, 20), QPointF(30, -70), QPointF(0, 0)}) {
                const QPoint at = pixelOf(f.Picture1, w.x(), w.y());
                QTest::mousePress(f.Picture1, Qt::LeftButton, {}, at);
                QTest::mouseRelease(f.Picture1, Qt::LeftButton, {}, at);
            }
        });
        // The last row and column of tiles are cut short by the canvas's edge.
        QTest::newRow("along every edge") << Between([](Form1 &f) {
            f.on_Command1_clicked();
            Canvas &c = *f.Picture1;
            for (const int width : {1, 5}) {
                c.setDrawWidth(width);
                c.PlotLine(-100, -99.8, 100, -99.8, Qt::red);
                c.PlotLine(99.8, -100, 99.8, 100, Qt::red);
                c.PlotLine(-100, 99.8, 100, 99.8, Qt::red);
                c.PlotLine(-99.8, -100, -99.8, 100, Qt::red);
                c.PlotPoint(100, -100, Qt::blue);
            }
            c.setDrawWidth(1);
        });
        QTest::newRow("large window") << Between([](Form1 &f) {
            f.resize(1400, 800);
            settle();
            f.on_Command6_clicked();
            f.on_Command3_clicked();
            f.on_Command16_clicked();
        });
    }
    void fastCanvasLooksPlain() {
        QFETCH(Between, handlers);
        Form1 fast, plain;
        plain.Picture1->setPlain(true);
        for (Form1 *f : {&fast, &plain}) {
            knownGenerator(*f, 11);
            QVERIFY(showAndWait(*f));
            // Twice, so that the fast canvas draws over restored axes.
            handlers(*f);
            settle();
            handlers(*f);
            settle();
        }
        QVERIFY(!fast.Picture1->plain());
        QVERIFY(plain.Picture1->plain());
        const Difference d = differenceOf(fast.Picture1->image(), plain.Picture1->image());
        QVERIFY2(closeEnough(d), qPrintable(describeDifference(d)));

        fast.on_Command8_clicked();
        settle();
        Form1 fresh;
        if (fast.size() != fresh.size()) fresh.resize(fast.size());
        QVERIFY(showAndWait(fresh));
        QCOMPARE(fast.Picture1->image(), fresh.Picture1->image());
    }

    // Text and thin strokes are drawn exactly as the painter draws them, so a canvas that
    // holds nothing else shows the plain canvas's very pixels: the grid's values written over
    // the bare axes, by clicks, at sizes whose labels fall at many places within a pixel.
    // (At 150 % and a canvas 556 pixels across, a label whose baseline fell near a half
    // device pixel came out a pixel low.)
    void valuesOverBareAxesArePlain_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size")
            << QSize(twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
        QTest::newRow("canvas 556 across") << QSize(1334, 700);
        QTest::newRow("canvas 600 across") << QSize(1400, 800);
    }
    void valuesOverBareAxesArePlain() {
        QFETCH(QSize, size);
        Form1 fast, plain;
        plain.Picture1->setPlain(true);
        for (Form1 *f : {&fast, &plain}) {
            knownGenerator(*f, 7);
            QVERIFY(showAndWait(*f));
            f->resize(size);
            settle();
            for (const char *name : {"Command6", "Command8", "Command7"})
                press(*f, QString::fromLatin1(name));
            settle();
        }
        QVERIFY(!fast.Picture1->plain());
        QCOMPARE(fast.Picture1->image(), plain.Picture1->image());
    }

    // A twin told every drawing of a fast canvas holds exactly what a plain canvas driven
    // alike holds, the drawings of kept axes copied back included.
    void twinToldEveryDrawingIsPlain() {
        Form1 fast, plain;
        PlainTwin twin(*fast.Picture1);
        QCOMPARE(PlainTwin::of(*fast.Picture1), &twin);
        plain.Picture1->setPlain(true);
        for (Form1 *f : {&fast, &plain}) {
            knownGenerator(*f, 4);
            QVERIFY(showAndWait(*f));
            for (const char *name : {"Command6", "Command13", "Command1", "Command7", "Command4",
                                     "Command11", "Command8", "Command6"})
                press(*f, QString::fromLatin1(name));
            settle();
        }
        QCOMPARE(twin.image(), plain.Picture1->image());
    }

    // Axes restored over older drawings show none of them, however the drawing after each
    // restore finds the image's memory: shared with the kept picture, or set aside.
    void drawingOverRestoredAxesShowsNoOlderDrawing() {
        auto draw = [](Canvas &c, const QColor &colour) {
            c.setDrawWidth(4);
            c.PlotLine(-80, -50, 70, 60, colour);
            c.PlotPoint(10, 10, colour);
            c.setDrawWidth(1);
            c.PlotLine(-90, 20, 90, 25, colour);
        };
        Form1 used;
        QVERIFY(showAndWait(used));
        Canvas &c = *used.Picture1;
        for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::green)}) {
            used.Оси();
            draw(c, colour);
        }
        Form1 fresh;
        QVERIFY(showAndWait(fresh));
        fresh.Оси();
        draw(*fresh.Picture1, Qt::green);
        QCOMPARE(c.image(), fresh.Picture1->image());
        // And the kept axes are still the bare axes.
        used.Оси();
        fresh.Оси();
        QCOMPARE(c.image(), fresh.Picture1->image());
    }

    // After every handler and its repaint, the canvas on the screen is the canvas's picture,
    // though only the tiles that changed were repainted and copied back.
    void screenShowsTheCanvas_data() {
        QTest::addColumn<Between>("handler");
        QTest::newRow("Массив1") << Between([](Form1 &f) { f.on_Command1_clicked(); });
        QTest::newRow("Поиск min") << Between([](Form1 &f) { f.on_Command4_clicked(); });
        QTest::newRow("Линии") << Between([](Form1 &f) { f.Check1->click(); });
        QTest::newRow("Линии on, off") << Between([](Form1 &f) {
            f.Check1->click();
            f.Check1->click();
        });
        QTest::newRow("Массив2") << Between([](Form1 &f) { f.on_Command6_clicked(); });
        QTest::newRow("Массив2 twice") << Between([](Form1 &f) {
            f.on_Command6_clicked();
            f.on_Command6_clicked();
        });
        QTest::newRow("Значения") << Between([](Form1 &f) { f.on_Command7_clicked(); });
        QTest::newRow("Сорт2>") << Between([](Form1 &f) { f.on_Command13_clicked(); });
        QTest::newRow("Очистка") << Between([](Form1 &f) { f.on_Command8_clicked(); });
        QTest::newRow("Очистка, Массив1") << Between([](Form1 &f) {
            f.on_Command8_clicked();
            f.on_Command1_clicked();
        });
        QTest::newRow("quiz miss and release") << Between([](Form1 &f) {
            const QPoint miss(f.Picture1->width() / 2, f.Picture1->height() / 3);
            QTest::mousePress(f.Picture1, Qt::LeftButton, {}, miss);
            QTest::mouseRelease(f.Picture1, Qt::LeftButton, {}, miss);
        });
        QTest::newRow("resized") << Between([](Form1 &f) {
            f.resize(1400, 800);
            f.on_Command6_clicked();
        });
    }
    void screenShowsTheCanvas() {
        QFETCH(Between, handler);
        if (qApp->devicePixelRatio() != 1) QSKIP("the screen grab is read at ratio 1");
        Form1 form;
        knownGenerator(form, 3);
        QVERIFY(showAndWait(form));
        // The handlers before this row's, so that each row draws over a used canvas.
        form.on_Command1_clicked();
        form.on_Command6_clicked();
        onScreen(form);
        handler(form);
        const QImage screen = onScreen(form).copy(form.Picture1->geometry());
        QCOMPARE(screen, form.Picture1->image().convertToFormat(QImage::Format_RGB32));
    }

    // The canvas paints every pixel of the window's store that it is given, however its
    // image's size was rounded: at 125 % the image ends a quarter of a device pixel short of
    // the canvas's last row, and a row left unpainted keeps whatever the store held there.
    void canvasPaintsAllTheStoreGivesIt_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size")
            << QSize(twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
        QTest::newRow("large") << QSize(1400, 800);
    }
    void canvasPaintsAllTheStoreGivesIt() {
        QFETCH(QSize, size);
        Form1 form;
        knownGenerator(form, 3);
        QVERIFY(showAndWait(form));
        form.resize(size);
        form.on_Command6_clicked();
        settle();
        auto *store = dynamic_cast<QImage *>(form.backingStore()->paintDevice());
        if (!store || store->isNull()) QSKIP("the platform's window store is not an image");
        // The canvas's rectangle as the window system scales it to device pixels.
        const qreal dpr = store->devicePixelRatio();
        const QRect logical = form.Picture1->geometry();
        auto scaled = [&](int v) { return qRound(v * dpr); };
        const QRect given(
            QPoint(scaled(logical.left()), scaled(logical.top())),
            QPoint(scaled(logical.right() + 1) - 1, scaled(logical.bottom() + 1) - 1));
        const QColor sentinel(255, 0, 255);
        {
            QPainter p(store);
            p.resetTransform();
            p.fillRect(given, sentinel);
        }
        form.Picture1->repaint();
        // The store's image is made anew for each repaint.
        store = dynamic_cast<QImage *>(form.backingStore()->paintDevice());
        QVERIFY(store);
        QCOMPARE(countIn(store->convertToFormat(QImage::Format_RGB32), given,
                         [&](QColor c) { return c == sentinel; }),
                 0);
    }

    // A new array over the kept axes repaints only the tiles its dots and the last array's
    // dots stand on, not the whole canvas.
    void newSeriesRepaintsPartOfTheCanvas() {
        Form1 form;
        knownGenerator(form, 5);
        QVERIFY(showAndWait(form));
        form.on_Command6_clicked();
        settle();
        RegionRecorder recorder;
        form.Picture1->installEventFilter(&recorder);
        form.on_Command6_clicked();
        settle();
        form.Picture1->removeEventFilter(&recorder);
        const qint64 whole = qint64(form.Picture1->width()) * form.Picture1->height();
        QVERIFY(recorder.area > 0);
        QVERIFY2(recorder.area < whole / 2, qPrintable(QString::number(recorder.area)));
    }

    // A console line grows by each item's width and the kerning where it joins the line, yet
    // ends where the whole line, measured at once, ends: in every console font.
    void consoleLineWidthIsTheMeasuredWidth_data() {
        QTest::addColumn<double>("points");
        QTest::newRow("10 points") << 10.0;
        QTest::newRow("14 points, result lines") << 14.0;
        QTest::newRow("20 points, large window") << 20.0;
    }
    void consoleLineWidthIsTheMeasuredWidth() {
        QFETCH(double, points);
        Form1 form;
        TextConsole &console = form.console;
        console.setFontSize(points);
        for (const char *label : {Text::MinIs, Text::MaxIs, Text::GridMaxIs}) {
            console.write(QString::fromUtf8(label));
            console.writeNumber(-7);
            console.endLine();
        }
        for (int v = -100; v <= 100; ++v) console.writeNumber(v);
        console.endLine();
        QCOMPARE(console.runs().size(), size_t(4));
        for (const TextConsole::Run &run : console.runs())
            QCOMPARE(run.width, QFontMetricsF(run.font, &form).horizontalAdvance(run.text));
    }

    // The kept picture and the drawing over it share memory until the drawing needs its own
    // copy. When that copy cannot be had, the operation draws nothing, the kept picture stays
    // whole, and the canvas draws again once memory is there.
    void drawingWithoutMemoryForACopy_data() {
        QTest::addColumn<CanvasOperation>("draw");
        QTest::newRow("thick dot") << CanvasOperation([](Canvas &c) {
            c.setDrawWidth(5);
            c.PlotPoint(30, 40, kInk);
        });
        QTest::newRow("thick line") << CanvasOperation([](Canvas &c) {
            c.setDrawWidth(4);
            c.PlotLine(-60, -20, 50, 70, kInk);
        });
        QTest::newRow("thin line") << CanvasOperation([](Canvas &c) {
            c.setDrawWidth(1);
            c.PlotLine(-60, -20, 50, 70, kInk);
        });
        QTest::newRow("dot") << CanvasOperation([](Canvas &c) {
            c.setDrawWidth(1);
            c.PlotPoint(30, 40, kInk);
        });
        QTest::newRow("number") << CanvasOperation([](Canvas &c) {
            c.setCurrentPosition(10, 10);
            c.PrintOnCanvas(-77);
        });
    }
    void drawingWithoutMemoryForACopy() {
        QFETCH(CanvasOperation, draw);
#ifndef Q_OS_LINUX
        QSKIP("the address space is limited through Linux's resource limits");
#else
        if (kAddressSanitizer) QSKIP("the sanitizer's allocator aborts instead of failing");
        Canvas c;
        c.resize(1200, 1200);
        c.SetWorldScale();
        c.setForeColour(Qt::black);
        auto drawKept = [&] {
            c.setDrawWidth(1);
            c.ClearCanvas();
            bool drawn = false;
            c.drawKeptPicture(QStringLiteral("cross"), [&] {
                drawn = true;
                c.PlotLine(-100, 0, 100, 0, Qt::black);
                c.PlotLine(0, -100, 0, 100, Qt::black);
            });
            return !drawn;  // copied from the kept picture
        };
        QVERIFY(!drawKept());
        const QImage kept = c.image().copy();
        QVERIFY(drawKept());  // the canvas now shares the kept picture's memory
        {
            AddressSpaceLimit limit(kept.sizeInBytes() / 2);
            QVERIFY(limit.active());
            draw(c);
            QVERIFY(c.image().isNull() || c.image() == kept);
        }
        QVERIFY(drawKept());
        QCOMPARE(c.image(), kept);
        draw(c);
        QVERIFY(c.image() != kept);
#endif
    }

    // Thick dots are stamped and thick lines blended by the canvas itself, not stroked: they
    // keep the painter's look at every sub-pixel place.
    void thickStrokesLookAsPainted_data() {
        QTest::addColumn<bool>("dot");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");  // a line's end
        QTest::newRow("dot 4 on a pixel corner") << true << 4 << QPointF(0, 0) << QPointF();
        QTest::newRow("dot 5 off the grid") << true << 5 << QPointF(0.3, -0.6) << QPointF();
        QTest::newRow("dot 6 past a half") << true << 6 << QPointF(12.7, 40.2) << QPointF();
        QTest::newRow("line 4, steep") << false << 4 << QPointF(-10, -80) << QPointF(-6.5, 70.3);
        QTest::newRow("line 4, shallow") << false << 4 << QPointF(-90, 5.5) << QPointF(90, -3.2);
        QTest::newRow("line 5, diagonal") << false << 5 << QPointF(-40.2, -40) << QPointF(30, 30.6);
        // Long and close to the diagonal: its rims cross the pixel corners slowly, so a rim
        // share that is off there weighs one end more than the other.
        QTest::newRow("line 4, long, near the diagonal")
            << false << 4 << QPointF(77.5, -58.9) << QPointF(-46, 65.8);
        QTest::newRow("line 4, level") << false << 4 << QPointF(-70.3, 12.4) << QPointF(55, 12.4);
        QTest::newRow("line 5, upright") << false << 5 << QPointF(33.6, 80) << QPointF(33.6, -45.5);
        QTest::newRow("line 4, across two edges")
            << false << 4 << QPointF(-150, 30) << QPointF(60, 140);
        QTest::newRow("line 5, from far off")
            << false << 5 << QPointF(-1e7, 1) << QPointF(50, -20.5);
        // The painter draws nothing for a line of no length; nor does the canvas.
        QTest::newRow("line 6, no length") << false << 6 << QPointF(20.4, 20) << QPointF(20.4, 20);
    }
    void thickStrokesLookAsPainted() {
        QFETCH(bool, dot);
        QFETCH(int, width);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        Canvas c;
        c.resize(200, 200);
        c.SetWorldScale();
        c.ClearCanvas();
        c.setDrawWidth(width);
        if (dot)
            c.PlotPoint(from.x(), from.y(), kInk);
        else
            c.PlotLine(from.x(), from.y(), to.x(), to.y(), kInk);
        const QPointF a = c.worldToPixel(from), b = c.worldToPixel(to);
        compareStrokes(c.image(), paintedLikeCanvas(c, width, [&](QPainter &p) {
                           if (dot)
                               p.drawPoint(a);
                           else
                               p.drawLine(a, b);
                       }));
    }

    // The stamp at the diameters a pixel ratio of 2 gives, over an image's edge too.
    void stampedDiscAtLargeDiameters_data() {
        QTest::addColumn<qreal>("diameter");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("8 on a corner") << 8.0 << QPointF(20, 20);
        QTest::newRow("10 off the grid") << 10.0 << QPointF(19.35, 21.8);
        QTest::newRow("12 past a half") << 12.0 << QPointF(20.6, 20.1);
        QTest::newRow("5 at a third") << 5.0 << QPointF(20.33, 19.66);
        QTest::newRow("10 across the top-left corner") << 10.0 << QPointF(1.3, 2.2);
        QTest::newRow("12 across the bottom-right corner") << 12.0 << QPointF(38.1, 39.4);
    }
    void stampedDiscAtLargeDiameters() {
        QFETCH(qreal, diameter);
        QFETCH(QPointF, centre);
        QImage stamped(40, 40, QImage::Format_RGB32);
        stamped.fill(Qt::white);
        QImage painted = stamped;
        DiscStamps().stamp(stamped, centre, diameter, kInk.rgb());
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, diameter, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(centre);
        p.end();
        compareStrokes(stamped, painted);
    }

    // A printed number shows the very pixels the painter's own text drawing gives, wherever it
    // falls within a pixel, in the plain, bold and marker fonts.
    void printedNumbersAreThePaintersText_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("axes labels") << 10.0 << false;
        QTest::newRow("markers") << 14.0 << true;
    }
    void printedNumbersAreThePaintersText() {
        QFETCH(double, points);
        QFETCH(bool, bold);
        Canvas c;
        c.resize(200, 200);
        c.SetWorldScale();
        c.ClearCanvas();
        c.setForeColour(kInk);
        c.setFontSize(points);
        c.setBold(bold);
        // Each number again and again, a little further each round, so that its glyphs fall
        // at many places within a device pixel: one whose baseline or start is rounded the
        // other way than the painter rounds it shows.
        auto place = [](int round, int v) {
            return QPointF(v * 0.9 - 5 + 0.0577 * round, v * 0.8 + 0.0731 * round);
        };
        constexpr int kRounds = 12;
        for (int round = 0; round < kRounds; ++round)
            for (int v = -100; v <= 100; v += 25) {
                const QPointF at = place(round, v);
                c.setCurrentPosition(at.x(), at.y());
                c.PrintOnCanvas(v);
            }
        QImage painted(c.image().size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(c.image().devicePixelRatio());
        painted.fill(Qt::white);
        QPainter p(&painted);
        QFont font(QString::fromLatin1(kDesignFontFamily));
        font.setPointSizeF(points);
        font.setBold(bold);
        p.setFont(font);
        p.setPen(kInk);
        const QFontMetricsF fm(font, &painted);
        for (int round = 0; round < kRounds; ++round)
            for (int v = -100; v <= 100; v += 25) {
                const QPointF at = c.worldToPixel(place(round, v));
                p.drawText(QPointF(at.x(), at.y() + fm.ascent()), numberText(v));
            }
        p.end();
        QCOMPARE(c.image(), painted);
    }

    // The console paints its runs, kept laid out, as the painter's own text drawing paints
    // them, also after a run has grown and after a clear with the same texts in a new font.
    void consoleRunsAreThePaintersText() {
        Form1 form;
        TextConsole &console = form.console;
        auto painted = [&](bool own) {
            QImage image(500, 300, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            if (own) {
                console.paint(p, image.rect());
            } else {
                for (const TextConsole::Run &run : console.runs()) {
                    p.setFont(run.font);
                    p.setPen(run.colour);
                    const qreal ascent = QFontMetricsF(run.font, &form).ascent();
                    p.drawText(run.topLeft + QPointF(0, ascent), run.text);
                }
            }
            return image;
        };
        auto print = [&](double points) {
            console.ClearConsole();
            console.setColour(Qt::black);
            console.setFontSize(points);
            console.write(QString::fromUtf8(Text::MinIs));
            for (int v = -100; v <= 100; v += 37) console.writeNumber(v);
            console.endLine();
            console.setColour(Qt::red);
            console.writeNumber(-7);
        };
        print(10);
        QCOMPARE(painted(true), painted(false));
        const size_t runs = console.runs().size();
        console.writeNumber(42);  // the last run grows
        QCOMPARE(console.runs().size(), runs);
        QCOMPARE(painted(true), painted(false));
        print(20);
        QCOMPARE(painted(true), painted(false));
    }

    // However many lines were printed, the console lays out and paints only those that
    // show on its surface, each cut by the clip as the painter would cut the whole text; the
    // text stays whole.
    void consoleLaysOutOnlyTheLinesThatShow() {
        QWidget surface;
        surface.resize(300, 200);
        TextConsole console(&surface);
        console.setFont(QFont(installedDesignFamily(), 10));
        QStringList expected;
        for (int n = 0; n < 3000; ++n) {
            // Now and then a taller font, as the result lines of the large window have.
            console.setFontSize(n % 7 == 3 ? 20 : 10);
            console.setColour(n % 2 ? Qt::red : Qt::black);
            console.write(QString::fromUtf8(Text::MinIs));
            console.writeNumber(n % 201 - 100);
            expected << QString::fromUtf8(Text::MinIs) + numberText(n % 201 - 100);
            console.endLine();
        }
        QCOMPARE(console.text(), expected.join(QLatin1Char('\n')));

        auto painted = [&](const QRect &clip, bool own) {
            QImage image(surface.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setClipRect(clip);
            if (own) {
                console.paint(p, clip);
            } else {
                for (const TextConsole::Run &run : console.runs()) {
                    p.setFont(run.font);
                    p.setPen(run.colour);
                    const qreal ascent = QFontMetricsF(run.font, &surface).ascent();
                    p.drawText(run.topLeft + QPointF(0, ascent), run.text);
                }
            }
            return image;
        };
        // The whole surface, then strips whose edges cut through lines of both sizes.
        for (const QRect clip : {surface.rect(), QRect(0, 37, 300, 9), QRect(0, 101, 300, 60),
                                 QRect(40, 0, 100, 5), QRect(0, 180, 300, 20)}) {
            QCOMPARE(painted(clip, true), painted(clip, false));
        }
        const size_t shown = size_t(std::count_if(
            console.runs().begin(), console.runs().end(),
            [&](const TextConsole::Run &run) { return run.topLeft.y() <= surface.height(); }));
        QVERIFY(shown > 5);
        QVERIFY2(console.laidOutRuns() <= shown,
                 qPrintable(QString::number(console.laidOutRuns())));
        // A smaller surface shows fewer lines, and keeps only their layouts.
        surface.resize(300, 50);
        painted(surface.rect(), true);
        QVERIFY2(console.laidOutRuns() < shown, qPrintable(QString::number(console.laidOutRuns())));
        QCOMPARE(console.text(), expected.join(QLatin1Char('\n')));
    }

    // Clearing the console repaints where its text stood, large red result lines included.
    void clearedConsoleLeavesNoText() {
        if (qApp->devicePixelRatio() != 1) QSKIP("the screen grab is read at ratio 1");
        Form1 form;
        QVERIFY(showAndWait(form));
        form.resize(1400, 800);  // the large console font
        form.on_Command6_clicked();
        form.on_Command9_clicked();
        form.on_Command10_clicked();
        const QRect console(0, 0, form.Picture1->x(), form.Label1->y());
        auto textPixels = [&] {
            return countIn(onScreen(form), console,
                           [](QColor c) { return c != colourFromNumber(0xE0E0E0); });
        };
        QVERIFY(textPixels() > 0);
        form.console.ClearConsole();
        QCOMPARE(textPixels(), 0);
    }
};

QTEST_MAIN(tst_canvasengine)
#include "tst_canvasengine.moc"
