// The plot end to end: series colours, dots and lines, "График1" and "График2", a click on
// the canvas, the extremum marker, "Значения" and "Точки", read back from the canvas pixels
// and the console.

#include <QTest>
#include <functional>

#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
double lineX(int k) { return 20.0 * k - 120; }
double gridX(int p) { return 2.0 * p - 102; }

// A mark of our own where no series, axis or label stands: whoever clears the canvas
// erases it.
const QPointF kMark(50, 70);
void putMark(Form1 &form) {
    form.Picture1->setDrawWidth(6);
    form.Picture1->PlotPoint(kMark.x(), kMark.y(), Qt::blue);
    form.Picture1->setDrawWidth(1);
}
bool markShown(Form1 &form) {
    return anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, kMark.x(), kMark.y()), 1,
                   isBlue);
}

// Known series whose connecting lines pass through the returned points, where no dot lies.
// Line: ten values of 50, so a line runs between x = -100 and -80 at y = 50.
// Grid: storage positions 1..10 at 90 and 11..100 at -90, so the only steep line joins
// cell (10, 1) to cell (1, 2), between x = -82 and -80.
std::vector<QPointF> knownSeries(Form1 &form, bool grid) {
    if (!grid) {
        setLine(form, std::vector<float>(10, 50.f));
        return {{-90, 50}, {10, 50}};
    }
    setGrid(form, [](int, int j) { return j == 1 ? 90.f : -90.f; });
    return {{-81.5, 45}, {-80.5, -45}};
}

bool allShowSeriesColour(Form1 &form, const std::vector<QPointF> &points) {
    const QColor expected = lastSeriesColour(form);
    for (const QPointF &p : points)
        if (colourAt(form.Picture1, p.x(), p.y()) != expected) return false;
    return true;
}
bool allWhite(Form1 &form, const std::vector<QPointF> &points) {
    for (const QPointF &p : points)
        if (!isWhite(colourAt(form.Picture1, p.x(), p.y()))) return false;
    return true;
}

// The dots of the current series.
std::vector<QPointF> seriesDots(const Form1 &form) {
    std::vector<QPointF> dots;
    if (form.wb.Array1Active)
        for (int k = 1; k <= kLineLength; ++k) dots.emplace_back(lineX(k), form.wb.Array1[k]);
    if (form.wb.Array2Active)
        for (int p = 1; p <= kGridCells; ++p)
            dots.emplace_back(gridX(p), form.wb.Array2[gridFirstIndex(p)][gridSecondIndex(p)]);
    return dots;
}

// Whether a pixel in the box right of and below world (x, y), where a printed value hangs
// from its point, passes `test` now but did not in `before`.
bool appearedBelowRight(Form1 &form, const QImage &before, double x, double y,
                        const std::function<bool(QColor)> &test) {
    const QImage now = canvasPicture(form.Picture1);
    const QPoint at = pixelOf(form.Picture1, x, y);
    for (int dy = 3; dy < 16; ++dy)
        for (int dx = 3; dx < 24; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (now.rect().contains(p) && test(now.pixelColor(p)) && !test(before.pixelColor(p)))
                return true;
        }
    return false;
}

}  // namespace

class tst_plot : public QObject {
    Q_OBJECT
private slots:
    void seriesColourStaysVisible_data();
    void seriesColourStaysVisible();
    void lineSeriesShowsInOneColour_data();
    void lineSeriesShowsInOneColour();

    void linesOnlyWhenChecked_data();
    void linesOnlyWhenChecked();
    void plotButtons_data();
    void plotButtons();
    void canvasClickRedrawsFresh_data();
    void canvasClickRedrawsFresh();
    void hintsChangeNothingElse_data();
    void hintsChangeNothingElse();

    void markerAtFoundPoint_data();
    void markerAtFoundPoint();
    void gridValuesStandAtTheirOwnPoints();
    void lineValuesStandAtTheirPoints();
    void pointsListsAndReplots_data();
    void pointsListsAndReplots();
};

void tst_plot::seriesColourStaysVisible_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QColor>("exact");  // invalid where only the grey limit is fixed
    const double above = 16777216.0;    // 2^24: the bits above the colour
    QTest::newRow("0 is black") << 0.0 << QColor(0, 0, 0);
    QTest::newRow("red kept") << double(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("dark blue-green kept") << double(0x806000) << QColor(0x00, 0x60, 0x80);
    QTest::newRow("red with high bits") << double(0x0000FF) + 5 * above << QColor(255, 0, 0);
    QTest::newRow("white") << double(0xFFFFFF) << QColor();
    for (int k : {1, 3, 5})
        QTest::addRow("white with high bits %d", k) << double(0xFFFFFF) + k * above << QColor();
    QTest::newRow("light green") << double(0xC0FFC0) << QColor();
    QTest::newRow("largest, 99999999") << 99999999.0 << QColor();
}

// Low 24 bits as 0x00BBGGRR; light colours are darkened, keeping their hue, until their
// grey level is at most 200, and no further than needed.
void tst_plot::seriesColourStaysVisible() {
    QFETCH(double, number);
    QFETCH(QColor, exact);
    const QColor c = seriesColourFromNumber(number);
    if (exact.isValid()) {
        QCOMPARE(c, exact);
        return;
    }
    const QColor raw = colourFromNumber(std::uint32_t(std::int64_t(number) & 0xFFFFFF));
    QVERIFY(qGray(raw.rgb()) > 200);
    QVERIFY2(qGray(c.rgb()) <= 200 && qGray(c.rgb()) > 150, qPrintable(c.name()));
    // Same hue: the channels keep their order.
    QCOMPARE(c.red() >= c.green(), raw.red() >= raw.green());
    QCOMPARE(c.green() >= c.blue(), raw.green() >= raw.blue());
    QCOMPARE(c.red() >= c.blue(), raw.red() >= raw.blue());
}

void tst_plot::lineSeriesShowsInOneColour_data() {
    QTest::addColumn<int>("seed");
    for (int seed : {1, 2, 3, 4, 5, 6}) QTest::addRow("seed %d", seed) << seed;
}

// "Массив1" plots its series three times; every dot shows the last colour, a visible one.
void tst_plot::lineSeriesShowsInOneColour() {
    QFETCH(int, seed);
    Form1 form;
    knownGenerator(form, seed);
    QVERIFY(showAndWait(form));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const QColor colour = lastSeriesColour(form);
    QVERIFY2(qGray(colour.rgb()) <= 200, qPrintable(colour.name()));
    QVERIFY(form.wb.SeriesColour >= 0 && form.wb.SeriesColour < 1e8);
    QVERIFY(form.wb.SeriesColour == std::floor(form.wb.SeriesColour));
    for (const QPointF &dot : seriesDots(form))
        QCOMPARE(colourAt(form.Picture1, dot.x(), dot.y()), colour);
    QCOMPARE(form.Picture1->drawWidth(), 1);
}

void tst_plot::linesOnlyWhenChecked_data() {
    QTest::addColumn<bool>("grid");
    QTest::newRow("line") << false;
    QTest::newRow("grid") << true;
}

// Each click on "Линии" redraws the axes and the series, joined or not, and puts back the
// instruction of the array.
void tst_plot::linesOnlyWhenChecked() {
    QFETCH(bool, grid);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    const std::vector<QPointF> onLines = knownSeries(form, grid);
    form.Label1->setText(QStringLiteral("-"));
    putMark(form);
    const double colourBefore = form.wb.SeriesColour;

    QTest::mouseClick(form.Check1, Qt::LeftButton, {}, QPoint(6, form.Check1->height() / 2));
    QVERIFY(form.Check1->isChecked());
    QVERIFY(form.wb.SeriesColour != colourBefore);
    QVERIFY(allShowSeriesColour(form, onLines));
    QVERIFY(allShowSeriesColour(form, seriesDots(form)));
    QVERIFY(!markShown(form));
    QCOMPARE(form.Label1->text(), text(grid ? Text::Array2Made : Text::Array1Made));
    QCOMPARE(form.Picture1->drawWidth(), 1);

    QTest::mouseClick(form.Check1, Qt::LeftButton, {}, QPoint(6, form.Check1->height() / 2));
    QVERIFY(!form.Check1->isChecked());
    QVERIFY(allWhite(form, onLines));
    QVERIFY(allShowSeriesColour(form, seriesDots(form)));
}

void tst_plot::plotButtons_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("lines");
    QTest::newRow("График1 without lines") << false << false;
    QTest::newRow("График1 with lines") << false << true;
    QTest::newRow("График2 without lines") << true << false;
    QTest::newRow("График2 with lines") << true << true;
}

// Without "Линии" both buttons ask for it and still plot the dots. "График1" starts from fresh
// axes; "График2" piles the series up over what is there, in a new colour each time.
void tst_plot::plotButtons() {
    QFETCH(bool, grid);
    QFETCH(bool, lines);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    form.Check1->setChecked(lines);
    const std::vector<QPointF> onLines = knownSeries(form, grid);
    QPushButton *button = grid ? form.Command16 : form.Command15;
    for (int n = 0; n < 3; ++n) {
        form.Label1->setText(QStringLiteral("-"));
        putMark(form);
        const double colourBefore = form.wb.SeriesColour;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.Label1->text(), lines ? QStringLiteral("-") : text(Text::TurnOnLines));
        QVERIFY(form.wb.SeriesColour != colourBefore);
        QVERIFY(allShowSeriesColour(form, seriesDots(form)));
        QCOMPARE(lines ? allShowSeriesColour(form, onLines) : allWhite(form, onLines), true);
        QCOMPARE(markShown(form), grid);
    }
}

void tst_plot::canvasClickRedrawsFresh_data() {
    QTest::addColumn<QString>("made");
    QTest::newRow("no array") << "";
    QTest::newRow("line") << "line";
    QTest::newRow("grid") << "grid";
}

// A press and release on the canvas: the quiz judges the press (a wrong one leaves a blue
// point), then the click clears everything and plots the series afresh.
void tst_plot::canvasClickRedrawsFresh() {
    QFETCH(QString, made);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    if (!made.isEmpty()) knownSeries(form, made == QLatin1String("grid"));
    form.Оси();
    const QImage bareAxes = form.Picture1->image();
    putMark(form);
    const double colourBefore = form.wb.SeriesColour;

    const QPoint away = pixelOf(form.Picture1, 30, 97);
    QTest::mousePress(form.Picture1, Qt::LeftButton, {}, away);
    if (!made.isEmpty()) QVERIFY(anyNear(canvasPicture(form.Picture1), away, 1, isBlue));
    QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, away);

    QVERIFY(!markShown(form));
    QVERIFY(!anyNear(canvasPicture(form.Picture1), away, 1, isBlue));
    if (made.isEmpty()) {
        QCOMPARE(form.Picture1->image(), bareAxes);
        QCOMPARE(form.wb.SeriesColour, colourBefore);
    } else {
        QVERIFY(form.wb.SeriesColour != colourBefore);
        QVERIFY(allShowSeriesColour(form, seriesDots(form)));
        // The y axis, where no dot lies.
        QVERIFY(anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, 0, -50), 1, isDark));
    }
}

void tst_plot::hintsChangeNothingElse_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::newRow("График1, no array") << ""
                                       << "Command15" << text(Text::MakeArray1);
    QTest::newRow("График1, grid") << "grid"
                                   << "Command15" << text(Text::MakeArray1);
    QTest::newRow("График2, no array") << ""
                                       << "Command16" << text(Text::MakeArray2);
    QTest::newRow("График2, line") << "line"
                                   << "Command16" << text(Text::MakeArray2);
    QTest::newRow("Значения, no array") << ""
                                        << "Command7" << text(Text::MakeAnyArray);
    QTest::newRow("Точки, no array") << ""
                                     << "Command3" << text(Text::MakeAnyArray);
}

void tst_plot::hintsChangeNothingElse() {
    QFETCH(QString, made);
    QFETCH(QString, button);
    QFETCH(QString, hint);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    if (made == QLatin1String("line")) form.on_Command1_clicked();
    if (made == QLatin1String("grid")) form.on_Command6_clicked();
    form.Label1->setText(QStringLiteral("-"));
    const Snapshot before = Snapshot::of(form);
    press(form, button);
    QCOMPARE(form.Label1->text(), hint);
    QCOMPARE(Snapshot::of(form).differencesFrom(before), QStringList());
}

void tst_plot::markerAtFoundPoint_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QPointF>("found");
    QTest::addColumn<QPointF>("other");  // the other extreme, which gets no marker
    // Line: -12 at position 7 (x = 20), 40 at position 4 (x = -40).
    // Grid: all -50 but 80 at cell (3, 5), storage position 43 (x = -16), and -80 at cell
    // (7, 2), storage position 17 (x = -68).
    QTest::newRow("line min") << "Command4" << false << QPointF(20, -12) << QPointF(-40, 40);
    QTest::newRow("line max") << "Command5" << false << QPointF(-40, 40) << QPointF(20, -12);
    QTest::newRow("grid min") << "Command9" << true << QPointF(-68, -80) << QPointF(-16, 80);
    QTest::newRow("grid max") << "Command10" << true << QPointF(-16, 80) << QPointF(-68, -80);
}

// The search writes the found value in red bold at its point and leaves the canvas black,
// plain, 10 points and width 1; its replot then covers the middle of the red dot with the new
// series colour. The marker routine alone shows the red dot.
void tst_plot::markerAtFoundPoint() {
    QFETCH(QString, button);
    QFETCH(bool, grid);
    QFETCH(QPointF, found);
    QFETCH(QPointF, other);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    if (grid)
        setGrid(form, [](int i, int j) {
            return i == 3 && j == 5 ? 80.f : i == 7 && j == 2 ? -80.f : -50.f;
        });
    else
        setLine(form, {5, 3, 1, 40, 8, 0, -12, 9, 2, 2});
    form.Оси();
    form.Graf();
    const QImage before = canvasPicture(form.Picture1);

    press(form, button);
    QVERIFY(appearedBelowRight(form, before, found.x(), found.y(), isRed));
    QVERIFY(!appearedBelowRight(form, before, other.x(), other.y(), isRed));
    QCOMPARE(colourAt(form.Picture1, found.x(), found.y()), lastSeriesColour(form));
    Canvas &c = *form.Picture1;
    QCOMPARE(c.foreColour(), QColor(Qt::black));
    QVERIFY(!c.bold());
    QCOMPARE(c.fontSize(), 10.0);
    QCOMPARE(c.drawWidth(), 1);

    form.Оси();
    const QImage axes = canvasPicture(form.Picture1);
    if (grid)
        form.sort2();
    else
        form.sort1();
    QVERIFY(isRed(colourAt(form.Picture1, found.x(), found.y())));
    QVERIFY(appearedBelowRight(form, axes, found.x(), found.y(), isRed));
    QVERIFY(!anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, other.x(), other.y()), 3,
                     isRed));
}

// "Значения" with the grid: every cell gets a black dot and its value at its own series point
// (storage position p at x = 2p - 102); the console lists the grid in storage order, afresh
// at every press.
void tst_plot::gridValuesStandAtTheirOwnPoints() {
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    // All -90 but cell (1, 2) = 60 at storage position 11 and cell (2, 1) = 20 at position 2.
    setGrid(form, [](int i, int j) {
        return i == 1 && j == 2 ? 60.f : i == 2 && j == 1 ? 20.f : -90.f;
    });
    form.Оси();
    form.Graf();
    const QPointF cell12(gridX(11), 60), cell21(gridX(2), 20);
    const QPointF swapped12(gridX(2), 60), swapped21(gridX(11), 20);
    const QColor labelColour = form.Picture1->foreColour();
    const QImage before = canvasPicture(form.Picture1);
    for (QPointF p : {cell12, cell21})
        QVERIFY(colourAt(form.Picture1, p.x(), p.y()) != labelColour);

    for (int n = 0; n < 2; ++n) {
        press(form, QStringLiteral("Command7"));
        for (QPointF p : {cell12, cell21}) {
            QCOMPARE(colourAt(form.Picture1, p.x(), p.y()), labelColour);
            QVERIFY(appearedBelowRight(form, before, p.x(), p.y(), isDark));
        }
        for (QPointF p : {swapped12, swapped21})
            QVERIFY(!anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, p.x(), p.y()), 3,
                             isDark));
        const QStringList lines = form.consoleText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], listingOf({-90, 20, -90, -90, -90, -90, -90, -90, -90, -90}));
        QCOMPARE(lines[1], listingOf({60, -90, -90, -90, -90, -90, -90, -90, -90, -90}));
        QCOMPARE(lines[9], listingOf(std::vector<float>(10, -90.f)));
    }
    QCOMPARE(form.Picture1->drawWidth(), 1);
    QCOMPARE(form.Picture1->foreColour(), QColor(Qt::black));
}

// "Значения" with the line: a black dot and the value on each series point; the console stays.
void tst_plot::lineValuesStandAtTheirPoints() {
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    setLine(form, {-60, 70, -20, 30, 90, -80, 10, 50, -40, 60});
    form.Оси();
    form.Graf();
    const QString console = form.consoleText();
    const QColor labelColour = form.Picture1->foreColour();
    const QImage before = canvasPicture(form.Picture1);
    press(form, QStringLiteral("Command7"));
    for (int k = 1; k <= kLineLength; ++k) {
        const float v = form.wb.Array1[k];
        QVERIFY(before.pixelColor(pixelOf(form.Picture1, lineX(k), v)) != labelColour);
        QCOMPARE(colourAt(form.Picture1, lineX(k), v), labelColour);
        QVERIFY(appearedBelowRight(form, before, lineX(k), v, isDark));
    }
    QCOMPARE(form.consoleText(), console);
}

void tst_plot::pointsListsAndReplots_data() {
    QTest::addColumn<bool>("grid");
    QTest::newRow("line") << false;
    QTest::newRow("grid") << true;
}

// "Точки": the line adds its listing below the console and replots on fresh axes; the grid
// lists itself on a cleared console and piles its series over the canvas.
void tst_plot::pointsListsAndReplots() {
    QFETCH(bool, grid);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    knownSeries(form, grid);
    const QStringList madeListing = form.consoleText().split(QLatin1Char('\n'));
    QStringList gridLines;
    for (int j = 1; j <= kGridSide; ++j) {
        std::vector<float> line;
        for (int i = 1; i <= kGridSide; ++i) line.push_back(form.wb.Array2[i][j]);
        gridLines << listingOf(line);
    }
    for (int n = 1; n <= 2; ++n) {
        putMark(form);
        const double colourBefore = form.wb.SeriesColour;
        press(form, QStringLiteral("Command3"));
        QStringList expected = grid ? gridLines : madeListing;
        if (!grid)
            for (int m = 0; m < n; ++m) expected << listingOf(lineValues(form.wb));
        QCOMPARE(form.consoleText().split(QLatin1Char('\n')), expected);
        QVERIFY(form.wb.SeriesColour != colourBefore);
        QVERIFY(allShowSeriesColour(form, seriesDots(form)));
        QCOMPARE(markShown(form), grid);
    }
}

QTEST_MAIN(tst_plot)
#include "tst_plot.moc"
