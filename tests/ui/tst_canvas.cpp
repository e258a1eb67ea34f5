// The layer over Qt: the canvas (world map, dots, lines, printed numbers, clipping, the
// pixel ratio), colour numbers as QColor and the text console. Runs at pixel ratio 1 and
// with QT_SCALE_FACTOR 1.5 and 2. The pure pieces under them are tested in tst_core.

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "canvas/Canvas.h"
#include "canvas/Colour.h"
#include "canvas/TextConsole.h"
#include "canvas/WorldMap.h"
#include "form/Form1.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
// How many device pixels across a stroke one logical pixel wide covers: as many as the pixel
// ratio rounds to, so one at 1 and 1.25, two at 1.5, 1.75 and 2, three at 3.
int thinAcross(qreal dpr) { return std::max(1, int(std::lround(dpr))); }

// A canvas picture as these tests measure it. At a whole ratio it is what the pupil sees
// scaled to the widget's size, a pixel to each logical pixel. At a fractional ratio scaling
// would drop or double rows of device pixels, so the device pixels themselves are read.
struct Reading {
    QImage image;
    qreal scale = 1;  // pixels of `image` to a logical pixel
    int thin = 1;     // pixels of `image` that a stroke one logical pixel wide covers across
    // The pixel where logical pixel `logical` begins, and a logical distance in pixels.
    QPoint at(QPoint logical) const {
        return QPoint(qFloor(logical.x() * scale), qFloor(logical.y() * scale));
    }
    int span(int logical) const { return qCeil(logical * scale); }
    QColor colourAt(int x, int y) const { return image.pixelColor(at(QPoint(x, y))); }
    QRect rect(QRect logical) const {
        return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toRect();
    }
};
Reading readCanvas(Canvas &c) {
    const qreal dpr = c.devicePixelRatioF();
    if (dpr == std::floor(dpr)) return {canvasPicture(&c), 1, 1};
    return {c.grab().toImage().convertToFormat(QImage::Format_RGB32), dpr, thinAcross(dpr)};
}

// A white 200 x 200 canvas: one world unit to the pixel, world (x, y) at pixel
// (x + 100, 100 - y).
struct Sheet {
    Canvas canvas;
    explicit Sheet(QSize size = QSize(200, 200)) {
        canvas.resize(size);
        canvas.SetWorldScale();
        canvas.ClearCanvas();
        canvas.setForeColour(Qt::black);
    }
    QImage picture() { return canvasPicture(&canvas); }
    Reading read() { return readCanvas(canvas); }
};

bool isPure(QColor c) { return c == QColor(Qt::white) || c == QColor(Qt::black); }
}  // namespace

class tst_canvas : public QObject {
    Q_OBJECT
private slots:
    void worldMapCornersAndRoundTrip_data();
    void worldMapCornersAndRoundTrip();
    void footprintFollowsDrawWidth_data();
    void footprintFollowsDrawWidth();
    void plotPointColourAndPosition();
    void plotLineAbsoluteAndRelative();
    void printOnCanvasStartsAtThePosition();
    void printFollowsFontSizeAndBold();
    void drawingPastTheEdgeIsClipped();
    void emptyCanvasDrawsNothingQuietly();
    void pressAndClickCarryWorldPosition();
    void drawingSurvivesHideAndShow();
    void backingImageFollowsPixelRatio();
    void thinStrokesAreSharp();
    void colourNumbers_data();
    void colourNumbers();

    void consoleLines_data();
    void consoleLines();
    void runsCarryTheirFontColourAndPlace();
    void clearConsole();
    void consoleIsPaintedOnTheWindow();
};

void tst_canvas::worldMapCornersAndRoundTrip_data() {
    QTest::addColumn<QPointF>("world");
    QTest::addColumn<QPointF>("pixel");
    // A 400 x 200 widget, so that x and y scale differently.
    QTest::newRow("top-left") << QPointF(-100, 100) << QPointF(0, 0);
    QTest::newRow("top-right") << QPointF(100, 100) << QPointF(400, 0);
    QTest::newRow("bottom-left") << QPointF(-100, -100) << QPointF(0, 200);
    QTest::newRow("bottom-right") << QPointF(100, -100) << QPointF(400, 200);
    QTest::newRow("origin") << QPointF(0, 0) << QPointF(200, 100);
    QTest::newRow("inside") << QPointF(50, -25) << QPointF(300, 125);
    QTest::newRow("outside") << QPointF(-150, 120) << QPointF(-100, -20);
}

void tst_canvas::worldMapCornersAndRoundTrip() {
    QFETCH(QPointF, world);
    QFETCH(QPointF, pixel);
    WorldMap map;
    map.setPixelSize(QSizeF(400, 200));
    QCOMPARE(map.toPixel(world), pixel);
    QCOMPARE(map.toWorld(pixel), world);

    // The canvas maps by the same rule, from its own size.
    Sheet sheet(QSize(400, 200));
    QCOMPARE(sheet.canvas.worldToPixel(world), pixel);
    QCOMPARE(sheet.canvas.pixelToWorld(pixel), world);
}

void tst_canvas::footprintFollowsDrawWidth_data() {
    QTest::addColumn<bool>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minAcross");
    QTest::addColumn<int>("maxAcross");
    QTest::newRow("dot, width 1") << false << 1 << 1 << 1;
    QTest::newRow("dot, width 5") << false << 5 << 4 << 6;
    QTest::newRow("line, width 1") << true << 1 << 1 << 1;
    QTest::newRow("line, width 5") << true << 5 << 4 << 6;
}

void tst_canvas::footprintFollowsDrawWidth() {
    QFETCH(bool, line);
    QFETCH(int, width);
    QFETCH(int, minAcross);
    QFETCH(int, maxAcross);
    Sheet sheet;
    sheet.canvas.setDrawWidth(width);
    if (line)
        sheet.canvas.PlotLine(-50, 0, 50, 0, Qt::black);
    else
        sheet.canvas.PlotPoint(0, 0);
    // In the pixels read: a thin stroke exactly as many as it covers, a thick one its width.
    const Reading r = sheet.read();
    const qreal s = r.scale;
    const int lo = width == 1 ? r.thin : qFloor(minAcross * s);
    const int hi = width == 1 ? r.thin : qCeil(maxAcross * s);
    const QRect drawn = boundsOf(r.image, isColoured);
    QVERIFY2(drawn.height() >= lo && drawn.height() <= hi,
             qPrintable(QString::number(drawn.height())));
    QVERIFY(qAbs(drawn.center().y() - 100 * s) <= s);
    if (line) {
        QVERIFY(drawn.left() >= (50 - width) * s && drawn.left() <= 50 * s);
        QVERIFY(drawn.right() >= 149 * s && drawn.right() <= (150 + width) * s);
    } else {
        QVERIFY2(drawn.width() >= lo && drawn.width() <= hi,
                 qPrintable(QString::number(drawn.width())));
        QVERIFY(qAbs(drawn.center().x() - 100 * s) <= s);
    }
}

void tst_canvas::plotPointColourAndPosition() {
    Sheet sheet;
    Canvas &c = sheet.canvas;
    c.setForeColour(Qt::blue);
    c.PlotPoint(30, -40);
    QCOMPARE(c.currentPosition(), QPointF(30, -40));
    c.PlotPoint(-70, 60, Qt::red);
    QCOMPARE(c.currentPosition(), QPointF(-70, 60));
    // Each dot a square as many pixels across as a thin stroke, over the logical pixel.
    const Reading r = sheet.read();
    QCOMPARE(r.colourAt(130, 140), QColor(Qt::blue));  // the fore colour
    QCOMPARE(r.colourAt(30, 40), QColor(Qt::red));     // the given colour
    QCOMPARE(countIn(r.image, r.image.rect(), isColoured), 2 * r.thin * r.thin);
}

void tst_canvas::plotLineAbsoluteAndRelative() {
    Sheet sheet;
    Canvas &c = sheet.canvas;
    c.PlotLine(-50, 20, 50, 20, Qt::red);
    QCOMPARE(c.currentPosition(), QPointF(50, 20));

    // From the current position moved by (5, 0), on by (0, 20), in the fore colour.
    c.setForeColour(Qt::blue);
    c.setCurrentPosition(10, -10);
    c.PlotLineRelative(5, 0, 0, 20);
    QCOMPARE(c.currentPosition(), QPointF(15, 10));
    // The next relative line continues from where the last one ended.
    c.PlotLineRelative(0, 0, 20, 0);
    QCOMPARE(c.currentPosition(), QPointF(35, 10));

    const Reading r = sheet.read();
    const QImage &picture = r.image;
    const int one = r.span(1);
    for (int x : {50, 100, 149}) QVERIFY(anyNear(picture, r.at({x, 80}), one, isRed));
    QVERIFY(!anyNear(picture, r.at({100, 76}), one, isColoured));
    const QRect vertical = boundsOf(picture, isBlue, r.rect(QRect(105, 92, 20, 20)));
    QVERIFY(qAbs(vertical.left() - 115 * r.scale) <= r.scale);
    QVERIFY(vertical.width() <= 2 * r.thin);
    QVERIFY(vertical.height() >= qFloor(18 * r.scale));
    QVERIFY(anyNear(picture, r.at({125, 90}), one, isBlue));
    QVERIFY(!anyNear(picture, r.at({110, 100}), one, isColoured));
}

void tst_canvas::printOnCanvasStartsAtThePosition() {
    Sheet sheet;
    Canvas &c = sheet.canvas;
    c.setFontSize(10);
    // A blue stroke under the text's first blank: printed text has no background.
    c.PlotLine(-60, 45, 60, 45, Qt::blue);
    c.setForeColour(Qt::red);
    c.setCurrentPosition(-50, 50);
    c.PrintOnCanvas(88);
    const Reading r = sheet.read();
    const qreal s = r.scale;
    const QRect text = boundsOf(r.image, isRed);
    QVERIFY(!text.isNull());
    // The text's top-left corner is pixel (50, 50); " 88 " begins with a blank.
    QVERIFY2(text.left() > 50 * s && text.left() <= 56 * s,
             qPrintable(QString::number(text.left())));
    QVERIFY2(text.top() >= 50 * s && text.top() <= 56 * s, qPrintable(QString::number(text.top())));
    QVERIFY(text.bottom() < (50 + 20) * s);
    QVERIFY(isBlue(r.colourAt(50, 55)));
    QVERIFY(isBlue(r.colourAt(40, 55)));
}

void tst_canvas::printFollowsFontSizeAndBold() {
    auto printed = [](double points, bool bold) {
        Sheet sheet;
        sheet.canvas.setFontSize(points);
        sheet.canvas.setBold(bold);
        sheet.canvas.setCurrentPosition(-90, 50);
        sheet.canvas.PrintOnCanvas(-48);
        return sheet.picture();
    };
    const QImage small = printed(10, false), large = printed(20, false), bold = printed(10, true);
    const QRect smallBox = boundsOf(small, isDark), largeBox = boundsOf(large, isDark);
    QVERIFY(largeBox.height() > 1.6 * smallBox.height());
    QVERIFY(largeBox.width() > 1.6 * smallBox.width());
    QVERIFY(countIn(bold, bold.rect(), isDark) > 1.2 * countIn(small, small.rect(), isDark));
}

void tst_canvas::drawingPastTheEdgeIsClipped() {
    Sheet sheet;
    Canvas &c = sheet.canvas;
    c.PlotLine(-150, 0, 150, 0, Qt::red);
    QCOMPARE(c.currentPosition(), QPointF(150, 0));
    // Across the whole width, as many rows as a thin stroke covers, and nothing else.
    Reading r = sheet.read();
    const int across = r.image.width();
    QCOMPARE(countIn(r.image, QRect(0, qFloor(100 * r.scale), across, 1), isRed), across);
    QCOMPARE(countIn(r.image, r.image.rect(), isColoured), across * r.thin);

    // Wholly outside: nothing shows.
    c.PlotPoint(150, 150, Qt::blue);
    c.setDrawWidth(5);
    c.PlotPoint(-300, 0, Qt::blue);
    c.PlotLine(-200, 120, 200, 130, Qt::blue);
    r = sheet.read();
    QCOMPARE(countIn(r.image, r.image.rect(), isBlue), 0);

    // Across a corner and a left edge: only the part inside.
    c.PlotPoint(100, -100, Qt::blue);
    c.setDrawWidth(1);
    c.setCurrentPosition(-105, 50);
    c.PrintOnCanvas(-100);
    r = sheet.read();
    const QRect dot = boundsOf(r.image, isBlue);
    QCOMPARE(dot.bottomRight(), r.image.rect().bottomRight());
    QVERIFY(dot.width() <= 3 * r.scale && dot.height() <= 3 * r.scale);
    const QRect label = boundsOf(r.image, isDark, r.rect(QRect(0, 40, 60, 30)));
    QVERIFY(!label.isNull());
    QVERIFY(label.left() <= r.scale);  // its first part is cut off at the edge
}

void tst_canvas::emptyCanvasDrawsNothingQuietly() {
    // A canvas of no size has no picture: every operation is harmless and silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    Sheet sheet(QSize(0, 0));
    Canvas &c = sheet.canvas;
    c.PlotPoint(0, 0);
    c.PlotLine(-10, 0, 10, 0, Qt::red);
    c.PlotLineRelative(0, 0, 5, 5);
    c.PrintOnCanvas(12);
    c.ClearCanvas();
    QVERIFY(c.image().isNull());
    QCOMPARE(c.currentPosition(), QPointF(0, 0));
}

void tst_canvas::pressAndClickCarryWorldPosition() {
    Sheet sheet;
    QVERIFY(showAndWait(sheet.canvas));
    QSignalSpy pressed(&sheet.canvas, &Canvas::mousePressed);
    QSignalSpy clicked(&sheet.canvas, &Canvas::clicked);

    QTest::mousePress(&sheet.canvas, Qt::LeftButton, Qt::NoModifier, QPoint(150, 125));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 0);  // not before the release
    QTest::mouseRelease(&sheet.canvas, Qt::LeftButton, Qt::NoModifier, QPoint(150, 125));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 1);
    QCOMPARE(pressed.at(0).at(1).toInt(), 0);
    QCOMPARE(pressed.at(0).at(2).toFloat(), 50.0f);
    QCOMPARE(pressed.at(0).at(3).toFloat(), -25.0f);

    QTest::mousePress(&sheet.canvas, Qt::RightButton, Qt::ShiftModifier, QPoint(20, 20));
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(1).at(0).toInt(), 2);
    QCOMPARE(pressed.at(1).at(1).toInt(), 1);
    QCOMPARE(pressed.at(1).at(2).toFloat(), -80.0f);
    QCOMPARE(pressed.at(1).at(3).toFloat(), 80.0f);
    QTest::mouseRelease(&sheet.canvas, Qt::RightButton, Qt::ShiftModifier, QPoint(20, 20));
}

void tst_canvas::drawingSurvivesHideAndShow() {
    Form1 form;
    QVERIFY(showAndWait(form));
    Canvas *c = form.Picture1;
    c->PlotLine(-50, 50, 50, 50, Qt::red);
    const Reading r = readCanvas(*c);
    const QImage before = r.image;
    QVERIFY(anyNear(before, r.at(pixelOf(c, 0, 50)), r.span(1), isRed));

    form.hide();
    QVERIFY(showAndWait(form));
    QCOMPARE(readCanvas(*c).image, before);

    c->hide();
    c->show();
    QCOMPARE(readCanvas(*c).image, before);
}

void tst_canvas::backingImageFollowsPixelRatio() {
    Form1 form;
    QVERIFY(showAndWait(form));
    Canvas *c = form.Picture1;
    const qreal dpr = c->devicePixelRatioF();
    // The run's scale is the canvas's ratio (the test screen's own ratio is 1).
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) QCOMPARE(dpr, scale.toDouble());
    QCOMPARE(c->image().size(), c->size() * dpr);
    QCOMPARE(c->image().devicePixelRatio(), dpr);
    // The world still spans the widget's logical pixels.
    QCOMPARE(c->worldToPixel(QPointF(100, -100)), QPointF(c->width(), c->height()));
}

void tst_canvas::thinStrokesAreSharp() {
    Form1 form;
    QVERIFY(showAndWait(form));
    Canvas *c = form.Picture1;
    const qreal dpr = c->devicePixelRatioF();
    const int thin = thinAcross(dpr);
    c->ClearCanvas();
    c->PlotLine(-80, 33, 80, 33, Qt::black);
    c->PlotLine(-50, -50, 40, -10, Qt::black);
    c->PlotPoint(20, 60, Qt::black);

    // Width 1 stays one logical pixel, drawn in whole device pixels, as many across as the
    // ratio rounds to: no grey edges, in the backing image or on the screen.
    for (const QImage &image : {c->image().convertToFormat(QImage::Format_RGB32),
                                c->grab().toImage().convertToFormat(QImage::Format_RGB32)}) {
        QCOMPARE(image.size(), (QSizeF(c->size()) * dpr).toSize());
        QCOMPARE(countIn(image, image.rect(), [](QColor k) { return !isPure(k); }), 0);
        const QPoint across = (c->worldToPixel(QPointF(0, 33)) * dpr).toPoint();
        const QRect column(across.x(), across.y() - qRound(4 * dpr), 1, qRound(8 * dpr));
        QCOMPARE(countIn(image, column, isDark), thin);
        const QPoint dot = (c->worldToPixel(QPointF(20, 60)) * dpr).toPoint();
        QCOMPARE(boundsOf(image, isDark, QRect(dot - QPoint(4, 4) * dpr, QSize(8, 8) * dpr)).size(),
                 QSize(thin, thin));
    }
}

void tst_canvas::colourNumbers_data() {
    QTest::addColumn<quint32>("number");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 0x0000FFu << QColor(255, 0, 0);
    QTest::newRow("green") << 0x00FF00u << QColor(0, 255, 0);
    QTest::newRow("blue") << 0xFF0000u << QColor(0, 0, 255);
    QTest::newRow("black") << 0u << QColor(0, 0, 0);
    QTest::newRow("white") << 0xFFFFFFu << QColor(255, 255, 255);
    QTest::newRow("light cyan") << 0xFFFFC0u << QColor(0xC0, 0xFF, 0xFF);
    QTest::newRow("bytes in order") << 0x123456u << QColor(0x56, 0x34, 0x12);
    QTest::newRow("above 24 bits") << 0x010000FFu << QColor(255, 0, 0);
    QTest::newRow("series-sized") << 99999999u << QColor(0xFF, 0xE0, 0xF5);  // 0x5F5E0FF
}

void tst_canvas::colourNumbers() {
    QFETCH(quint32, number);
    QFETCH(QColor, colour);
    QCOMPARE(colourFromNumber(number), colour);
}

void tst_canvas::consoleLines_data() {
    // Items written one after another: "x;" keeps the line, "|" ends the statement.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("open line") << "a;b;"
                               << "ab";
    QTest::newRow("one line") << "a;b;|"
                              << "ab";
    QTest::newRow("two lines") << "a;|b;|"
                               << "a\nb";
    QTest::newRow("open after closed") << "a;|b;"
                                       << "a\nb";
    QTest::newRow("bare line end") << "a;||b;|"
                                   << "a\n\nb";
    QTest::newRow("bare first") << "|a;"
                                << "\na";
}

void tst_canvas::consoleLines() {
    QFETCH(QString, script);
    QFETCH(QString, text);
    QWidget surface;
    TextConsole console(&surface);
    QString item;
    for (QChar ch : script) {
        if (ch == QLatin1Char(';')) {
            console.write(item);
            item.clear();
        } else if (ch == QLatin1Char('|')) {
            console.endLine();
        } else {
            item += ch;
        }
    }
    QCOMPARE(console.text(), text);
}

void tst_canvas::runsCarryTheirFontColourAndPlace() {
    QWidget surface;
    TextConsole console(&surface);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(10);
    font.setBold(true);
    console.setFont(font);
    console.write(QStringLiteral("a"));
    console.endLine();
    console.setColour(Qt::red);
    console.setFontSize(14);
    console.write(QStringLiteral("min="));
    console.writeNumber(-5);
    console.setColour(Qt::black);
    console.setFontSize(10);
    console.write(QStringLiteral("x"));
    console.endLine();
    console.endLine();
    console.writeNumber(7);

    QCOMPARE(console.text(), QStringLiteral("a\nmin=-5 x\n\n 7 "));
    const auto &runs = console.runs();
    QCOMPARE(runs.size(), size_t(4));
    QCOMPARE(runs[1].text, QStringLiteral("min=-5 "));
    QCOMPARE(runs[1].font.pointSizeF(), 14.0);
    QCOMPARE(runs[1].colour, QColor(Qt::red));
    QCOMPARE(runs[2].text, QStringLiteral("x"));
    QCOMPARE(runs[2].font.pointSizeF(), 10.0);
    QCOMPARE(runs[2].colour, QColor(Qt::black));

    // Items follow each other on their line; a line end, bare or not, starts the next line.
    const QFontMetricsF big(runs[1].font, &surface);
    QCOMPARE(runs[0].topLeft, QPointF(0, 0));
    QCOMPARE(runs[1].topLeft.x(), 0.0);
    QVERIFY(runs[1].topLeft.y() > 0);
    QCOMPARE(runs[2].topLeft.y(), runs[1].topLeft.y());
    QCOMPARE(runs[2].topLeft.x(), big.horizontalAdvance(runs[1].text));
    QCOMPARE(runs[3].topLeft.x(), 0.0);
    const QFontMetricsF normal(runs[2].font, &surface);
    QVERIFY(runs[3].topLeft.y() >= runs[1].topLeft.y() + 2 * normal.height() - 0.5);
}

void tst_canvas::clearConsole() {
    QWidget surface;
    TextConsole console(&surface);
    console.write(QStringLiteral("one"));
    console.endLine();
    console.write(QStringLiteral("two"));
    console.ClearConsole();
    QCOMPARE(console.text(), QString());
    QVERIFY(console.runs().empty());
    console.write(QStringLiteral("three"));
    QCOMPARE(console.text(), QStringLiteral("three"));
    QCOMPARE(console.runs().front().topLeft, QPointF(0, 0));
}

void tst_canvas::consoleIsPaintedOnTheWindow() {
    Form1 form;
    QVERIFY(showAndWait(form));
    form.console.setColour(Qt::red);
    form.console.write(QStringLiteral("ЖЖЖЖ"));
    form.console.endLine();
    form.console.setColour(Qt::blue);
    form.console.write(QStringLiteral("ЖЖЖЖ"));
    const QImage shot = form.grab().toImage().scaled(form.size());
    const QRect red = boundsOf(shot, isRed, QRect(0, 0, 200, 100));
    const QRect blue = boundsOf(shot, isBlue, QRect(0, 0, 200, 100));
    QVERIFY(!red.isNull() && red.left() < 5 && red.top() < 10);
    QVERIFY(!blue.isNull() && blue.top() > red.bottom());

    form.console.ClearConsole();
    const QImage cleared = form.grab().toImage().scaled(form.size());
    QCOMPARE(countIn(cleared, QRect(0, 0, 200, 100), isRed), 0);
    QCOMPARE(countIn(cleared, QRect(0, 0, 200, 100), isBlue), 0);
}

QTEST_MAIN(tst_canvas)
#include "tst_canvas.moc"
