// The locate-the-extremes quiz: which presses on the canvas are right, the score line, what
// the pupil sees while the button is held, and "Очистка".

#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "canvas/Colour.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
// The one-dimensional fixture: the minimum -40 stands at positions 2 and 7 (x = -80 and 20),
// the maximum 80 at positions 4 and 9 (x = -40 and 60).
constexpr std::array<float, 10> kLine{5, -40, 17, 80, 3, -12, -40, 0, 80, -7};
const QPointF kLineMin(-80, -40);
const QPointF kLineMax(-40, 80);
const QPointF kMiss(50, 50);  // far from every point of the fixture and from the axes

// The grid fixture: every cell 10 but the minimum -95 at storage positions 7 and 55
// (x = -88 and 8) and the maximum 99 at position 23 (x = -56).
void setGridCell(Form1 &form, int position, float value) {
    form.wb.Array2[gridFirstIndex(position)][gridSecondIndex(position)] = value;
}

// Makes an array with the button's own handler, then puts the fixture values in its place,
// remembers their extremes and plots them on fresh axes.
void makeLine(Form1 &form) {
    form.on_Command1_clicked();
    std::copy(kLine.begin(), kLine.end(), form.wb.Array1 + 1);
    form.мин();
    form.макс();
    form.on_Picture1_clicked();
}

void makeGrid(Form1 &form) {
    form.on_Command6_clicked();
    for (int p = 1; p <= kGridCells; ++p) setGridCell(form, p, 10);
    setGridCell(form, 7, -95);
    setGridCell(form, 55, -95);
    setGridCell(form, 23, 99);
    form.мин();
    form.макс();
    form.on_Picture1_clicked();
}

// A fixed generator, so that the series colours are the same on every run.
void fixRandom(Form1 &form) {
    form.rng.seed(20240601);
    form.rng.setClock([] { return 36000.0; });
}

// A press and release at world point `at`, at its pixel, as the pupil makes it.
void pressAndRelease(Form1 &form, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint pixel = pixelOf(form.Picture1, at.x(), at.y());
    QTest::mousePress(form.Picture1, button, {}, pixel);
    QTest::mouseRelease(form.Picture1, button, {}, pixel);
}

QString scoreLine(int right, int errors) {
    return QString::fromUtf8("Правильных ответов  %1.  Ошибок  %2                  Нажми 'Очистка'")
        .arg(right)
        .arg(errors);
}

bool sameColour(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

int countNear(const QImage &image, QPoint at, int radius, bool (*test)(QColor)) {
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)) &&
                test(image.pixelColor(at + QPoint(dx, dy))))
                ++n;
    return n;
}

}  // namespace

class tst_quiz : public QObject {
    Q_OBJECT
private slots:
    void pressJudged_data();
    void pressJudged();
    void boxFollowsTheSortedArray();
    void scoreShown_data();
    void scoreShown();
    void rightButtonShowsScore_data();
    void rightButtonShowsScore();
    void unjudgedPressMovesOnlyThePosition_data();
    void unjudgedPressMovesOnlyThePosition();
    void countsCarryOverToNewArray();
    void clearResetsWindowButKeepsArray();
    void rightPressShowsThickRedPointWhileHeld();
    void errorShowsThinBluePointAndExtraSeriesWhileHeld();
};

void tst_quiz::pressJudged_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("right");
    // Box edges are inclusive: +-1 is right, +-1.01 is not.
    QTest::newRow("line min, lower left corner") << false << QPointF(-81, -41) << true;
    QTest::newRow("line min, upper right corner") << false << QPointF(-79, -39) << true;
    QTest::newRow("line min, its second place") << false << QPointF(21, -40) << true;
    QTest::newRow("line max, top edge") << false << QPointF(-40, 81) << true;
    QTest::newRow("line max, its second place") << false << QPointF(59, 79) << true;
    QTest::newRow("line min, left of the box") << false << QPointF(-81.01, -40) << false;
    QTest::newRow("line min, above the box") << false << QPointF(-80, -38.99) << false;
    QTest::newRow("line max, right of the box") << false << QPointF(-38.99, 80) << false;
    QTest::newRow("line max, below the box") << false << QPointF(60, 78.99) << false;
    QTest::newRow("line, an ordinary point") << false << QPointF(-100, 5) << false;
    QTest::newRow("line, min value at its grid place") << false << QPointF(-98, -40) << false;
    QTest::newRow("grid min, lower left corner") << true << QPointF(-89, -96) << true;
    QTest::newRow("grid min, its second place") << true << QPointF(9, -94) << true;
    QTest::newRow("grid max, top edge") << true << QPointF(-57, 100) << true;
    QTest::newRow("grid max, right of the box") << true << QPointF(-54.99, 99) << false;
    QTest::newRow("grid, neighbour of the min") << true << QPointF(-86, -95) << false;
    QTest::newRow("grid, min value at its line place") << true << QPointF(20, -95) << false;
}

void tst_quiz::pressJudged() {
    QFETCH(bool, grid);
    QFETCH(QPointF, at);
    QFETCH(bool, right);
    Form1 form;
    QVERIFY(showAndWait(form));
    grid ? makeGrid(form) : makeLine(form);

    form.on_Picture1_mousePressed(1, 0, float(at.x()), float(at.y()));
    QCOMPARE(form.Label2->text(), text(right ? Text::Right : Text::Wrong));
    QCOMPARE(form.wb.CorrectCount, right ? 1.0f : 0.0f);
    QCOMPARE(int(form.wb.ErrorCount), right ? 0 : 1);
    QCOMPARE(form.Picture1->drawWidth(), 1);
}

// The quiz judges the array as it now stands: after a sort the boxes stand at the sorted
// places of the extremes.
void tst_quiz::boxFollowsTheSortedArray() {
    Form1 form;
    QVERIFY(showAndWait(form));
    makeLine(form);
    QTest::mouseClick(form.Command11, Qt::LeftButton);  // "Сорт1>": -40 -40 -12 ... 80 80
    QCOMPARE(form.wb.Array1[1], -40.0f);
    QCOMPARE(form.wb.Array1[10], 80.0f);

    pressAndRelease(form, {20, -40});  // where a minimum stood before the sort
    QCOMPARE(form.Label2->text(), text(Text::Wrong));
    pressAndRelease(form, kLineMax);  // where the first maximum stood
    QCOMPARE(form.Label2->text(), text(Text::Wrong));
    pressAndRelease(form, {-100, -40});  // the sorted minimum, position 1
    QCOMPARE(form.Label2->text(), text(Text::Right));
    pressAndRelease(form, {80, 80});  // the sorted maximum, position 10
    QCOMPARE(form.Label2->text(), scoreLine(2, 2));
}

void tst_quiz::scoreShown_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("score");
    QTest::newRow("two right answers") << QStringList{"min", "max"} << scoreLine(2, 0);
    QTest::newRow("the same extreme twice") << QStringList{"min", "min"} << scoreLine(2, 0);
    QTest::newRow("two right among errors")
        << QStringList{"miss", "min", "miss", "max"} << scoreLine(2, 2);
    QTest::newRow("the fourth error")
        << QStringList{"miss", "miss", "miss", "miss"} << scoreLine(0, 4);
    QTest::newRow("the fourth error after a right answer")
        << QStringList{"max", "miss", "miss", "miss", "miss"} << scoreLine(1, 4);
    QTest::newRow("three errors, then two right")
        << QStringList{"miss", "miss", "miss", "min", "max"} << scoreLine(2, 3);
}

// The score comes on the press that makes it, not before; the press after it is judged with
// both counts at 0.
void tst_quiz::scoreShown() {
    QFETCH(QStringList, presses);
    QFETCH(QString, score);
    Form1 form;
    QVERIFY(showAndWait(form));
    makeLine(form);
    auto place = [](const QString &name) {
        return name == "min" ? kLineMin : name == "max" ? kLineMax : kMiss;
    };
    for (int n = 0; n < presses.size(); ++n) {
        pressAndRelease(form, place(presses[n]));
        if (n + 1 < presses.size())
            QCOMPARE(form.Label2->text(), text(presses[n] == "miss" ? Text::Wrong : Text::Right));
    }
    QCOMPARE(form.Label2->text(), score);
    QCOMPARE(form.wb.CorrectCount, 0.0f);
    QCOMPARE(int(form.wb.ErrorCount), 0);

    pressAndRelease(form, kMiss);
    QCOMPARE(form.Label2->text(), text(Text::Wrong));
    QCOMPARE(int(form.wb.ErrorCount), 1);
    QCOMPARE(form.wb.CorrectCount, 0.0f);
}

void tst_quiz::rightButtonShowsScore_data() {
    QTest::addColumn<bool>("withArray");
    QTest::addColumn<QString>("score");
    QTest::newRow("at start, no array")
        << false
        << QString::fromUtf8("Правильных ответов  0.  Ошибок  0                  Нажми 'Очистка'");
    // One right answer and one error, then the right button on the minimum: not judged.
    QTest::newRow("during a game, on the minimum") << true << scoreLine(1, 1);
}

void tst_quiz::rightButtonShowsScore() {
    QFETCH(bool, withArray);
    QFETCH(QString, score);
    Form1 form;
    QVERIFY(showAndWait(form));
    if (withArray) {
        makeLine(form);
        pressAndRelease(form, kLineMin);
        pressAndRelease(form, kMiss);
    }
    form.Label2->hide();
    pressAndRelease(form, kLineMin, Qt::RightButton);
    QVERIFY(form.Label2->isVisible());
    QCOMPARE(form.Label2->text(), score);
    QCOMPARE(form.wb.CorrectCount, 0.0f);
    QCOMPARE(int(form.wb.ErrorCount), 0);
}

void tst_quiz::unjudgedPressMovesOnlyThePosition_data() {
    QTest::addColumn<bool>("withArray");
    QTest::addColumn<int>("button");
    QTest::newRow("left button, no array") << false << 1;
    QTest::newRow("middle button on the minimum") << true << 4;
}

void tst_quiz::unjudgedPressMovesOnlyThePosition() {
    QFETCH(bool, withArray);
    QFETCH(int, button);
    Form1 form;
    QVERIFY(showAndWait(form));
    if (withArray) makeLine(form);
    form.wb.CorrectCount = 1;
    form.wb.ErrorCount = 3;
    const QString label2 = form.Label2->text();
    const QImage canvas = form.Picture1->image();
    const double colour = form.wb.SeriesColour;

    form.on_Picture1_mousePressed(button, 0, float(kLineMin.x()), float(kLineMin.y()));
    QCOMPARE(form.Picture1->currentPosition(), kLineMin);
    QCOMPARE(form.Label2->text(), label2);
    QCOMPARE(form.wb.CorrectCount, 1.0f);
    QCOMPARE(int(form.wb.ErrorCount), 3);
    QCOMPARE(form.wb.SeriesColour, colour);
    QVERIFY(form.Picture1->image() == canvas);
}

// Making a new array, of either kind, keeps the counts; the quiz goes on against the new one.
void tst_quiz::countsCarryOverToNewArray() {
    Form1 form;
    QVERIFY(showAndWait(form));
    makeLine(form);
    pressAndRelease(form, kLineMin);
    pressAndRelease(form, kMiss);
    QTest::mouseClick(form.Command6, Qt::LeftButton);
    QCOMPARE(form.wb.CorrectCount, 1.0f);
    QCOMPARE(int(form.wb.ErrorCount), 1);

    int lowest = 1;
    for (int p = 2; p <= kGridCells; ++p)
        if (form.wb.Array1[p] < form.wb.Array1[lowest]) lowest = p;
    pressAndRelease(form, {2.0 * lowest - 102, form.wb.Array1[lowest]});
    QCOMPARE(form.Label2->text(), scoreLine(2, 1));
}

void tst_quiz::clearResetsWindowButKeepsArray() {
    Form1 bare;  // what the canvas shows at start: the axes alone
    QVERIFY(showAndWait(bare));
    Form1 form;
    QVERIFY(showAndWait(form));
    makeLine(form);
    pressAndRelease(form, kLineMin);
    pressAndRelease(form, kMiss);
    form.HScroll1->setValue(2);
    QVERIFY(form.Image2->isVisible());
    QVERIFY(!form.consoleText().isEmpty());

    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(form.consoleText(), QString());
    QCOMPARE(form.Label1->text(), text(Text::MakeAnyArray));
    QCOMPARE(form.Label2->text(), QString());
    for (QLabel *image : {form.Image1, form.Image2, form.Image3, form.Image4})
        QVERIFY(!image->isVisible());
    QCOMPARE(form.HScroll1->value(), 0);
    QCOMPARE(form.wb.CorrectCount, 0.0f);
    QCOMPARE(int(form.wb.ErrorCount), 0);
    QVERIFY(canvasPicture(form.Picture1) == canvasPicture(bare.Picture1));

    QVERIFY(form.wb.Array1Active);
    pressAndRelease(form, kLineMin);
    QCOMPARE(form.Label2->text(), text(Text::Right));
    QCOMPARE(form.wb.CorrectCount, 1.0f);
}

// A right press shows a red point of width 6 while the button is held; the release redraws
// the axes and the series afresh.
void tst_quiz::rightPressShowsThickRedPointWhileHeld() {
    Form1 form;
    fixRandom(form);
    QVERIFY(showAndWait(form));
    makeLine(form);
    form.Оси();  // only the press itself will be red
    const QPoint at = pixelOf(form.Picture1, kLineMin.x(), kLineMin.y());

    QTest::mousePress(form.Picture1, Qt::LeftButton, {}, at);
    QCOMPARE(form.Label2->text(), text(Text::Right));
    QImage held = canvasPicture(form.Picture1);
    // A dot of diameter 6 centred on the pixel corner `at` covers this 4 x 4 block fully; one
    // of diameter 4 or less does not.
    for (int dy = -2; dy <= 1; ++dy)
        for (int dx = -2; dx <= 1; ++dx)
            QVERIFY2(isRed(held.pixelColor(at + QPoint(dx, dy))),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(dx).arg(dy)));
    QCOMPARE(form.Picture1->drawWidth(), 1);

    QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, at);
    const QColor series = lastSeriesColour(form);
    QVERIFY2(!isRed(series), "the fixed seed should give a series colour that is not red");
    const QImage released = canvasPicture(form.Picture1);
    QVERIFY(!anyNear(released, at, 3, isRed));
    QVERIFY(sameColour(released.pixelColor(pixelOf(form.Picture1, -60, 17)), series));
}

// An error plots the series once more in a new colour over the canvas and a blue point of
// width 1 at the press; the release leaves a fresh canvas without them.
void tst_quiz::errorShowsThinBluePointAndExtraSeriesWhileHeld() {
    Form1 form;
    fixRandom(form);
    QVERIFY(showAndWait(form));
    makeLine(form);
    const double before = form.wb.SeriesColour;
    const QPoint at = pixelOf(form.Picture1, kMiss.x(), kMiss.y());
    const QPoint seriesPoint = pixelOf(form.Picture1, -60, 17);

    QTest::mousePress(form.Picture1, Qt::LeftButton, {}, at);
    QCOMPARE(form.Label2->text(), text(Text::Wrong));
    QVERIFY(form.wb.SeriesColour != before);
    const QImage held = canvasPicture(form.Picture1);
    QVERIFY(sameColour(held.pixelColor(seriesPoint), lastSeriesColour(form)));
    QVERIFY(anyNear(held, at, 1, isBlue));
    QVERIFY(countNear(held, at, 3, isBlue) <= 2);
    QCOMPARE(form.Picture1->drawWidth(), 1);

    QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, at);
    const QImage released = canvasPicture(form.Picture1);
    QVERIFY(!anyNear(released, at, 3, isColoured));
    QVERIFY(sameColour(released.pixelColor(seriesPoint), lastSeriesColour(form)));
}

QTEST_MAIN(tst_quiz)
#include "tst_quiz.moc"
