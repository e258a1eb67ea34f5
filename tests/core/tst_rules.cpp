// The window's rules that need no widget: the current array in storage order, the text it is
// listed in, when the sorts clear the console, and what a press on the canvas scores.

#include <QList>
#include <QStringList>
#include <QTest>

#include "arrays/Listing.h"
#include "arrays/StoredArray.h"
#include "arrays/Workbench.h"
#include "canvas/NumberText.h"
#include "plot/Plot.h"
#include "quiz/Scoring.h"

Q_DECLARE_METATYPE(quiz::Verdict)

namespace {
// A grid whose cell (i, j) holds 100 i + j: every cell tells where it stands.
Workbench numberedGrid() {
    Workbench wb;
    for (int i = 1; i <= kGridSide; ++i)
        for (int j = 1; j <= kGridSide; ++j) wb.Array2[i][j] = float(100 * i + j);
    wb.Array2Active = true;
    return wb;
}

Workbench line(const QList<float> &values) {
    Workbench wb;
    for (int p = 1; p <= kLineLength; ++p) wb.Array1[p] = values.value(p - 1);
    wb.Array1Active = true;
    return wb;
}

// The line of the quiz cases: the minimum -3 at 2 and 7, the maximum 7 at 3 and 4.
const QList<float> kQuizLine{5, -3, 7, 7, 0, 2, -3, 1, 4, 6};
}  // namespace

class tst_rules : public QObject {
    Q_OBJECT
private slots:
    void storedArrayInStorageOrder();
    void storedArrayIsWhatFlattenGridWrites();
    void listingText_data();
    void listingText();
    void everyThirdSortClearsTheConsole_data();
    void everyThirdSortClearsTheConsole();
    void scoresAPress_data();
    void scoresAPress();
};

void tst_rules::storedArrayInStorageOrder() {
    const StoredArray none = storedArray(Workbench());
    QCOMPARE(none.shape, ArrayShape::None);
    QCOMPARE(none.count, 0);
    QVERIFY(none.begin() == none.end());

    Workbench one;
    one.Array1Active = true;
    for (int p = 1; p <= kGridCells; ++p) one.Array1[p] = float(p);
    const StoredArray a = storedArray(one);
    QCOMPARE(a.shape, ArrayShape::Line);
    QCOMPARE(a.count, kLineLength);
    QCOMPARE(QList<float>(a.begin(), a.end()), QList<float>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The grid in storage order, read from the cells, whatever Array1 holds; it wins over
    // the one-dimensional array's flag.
    Workbench grid = numberedGrid();
    grid.Array1Active = true;
    grid.Array1[1] = -5;
    const StoredArray g = storedArray(grid);
    QCOMPARE(g.shape, ArrayShape::Grid);
    QCOMPARE(g.count, kGridCells);
    QCOMPARE(g.values[1], 101.f);
    QCOMPARE(g.values[2], 201.f);
    QCOMPARE(g.values[11], 102.f);
    QCOMPARE(g.values[100], 1010.f);
    QCOMPARE(grid.Array1[1], -5.f);  // nothing written
}

// The two ways into storage order, the view and FlattenGrid, put every cell at one place.
void tst_rules::storedArrayIsWhatFlattenGridWrites() {
    Workbench grid = numberedGrid();
    const StoredArray g = storedArray(grid);
    FlattenGrid(grid);
    QCOMPARE(QList<float>(g.begin(), g.end()),
             QList<float>(grid.Array1 + 1, grid.Array1 + 1 + kGridCells));
}

void tst_rules::listingText_data() {
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no array") << QList<float>() << QStringList();
    QTest::newRow("one value") << QList<float>{-100} << QStringList{"-100 "};
    QTest::newRow("the line") << QList<float>{5, -7, 100, -100, 0, 9, -7, 2, 40, 1}
                              << QStringList{" 5 -7  100 -100  0  9 -7  2  40  1 "};
    QList<float> grid;
    const StoredArray g = storedArray(numberedGrid());
    for (float v : g) grid << v;
    QStringList gridLines;
    for (int j = 1; j <= kGridSide; ++j) {
        QString line;
        for (int i = 1; i <= kGridSide; ++i) line += QStringLiteral(" %1 ").arg(100 * i + j);
        gridLines << line;
    }
    QTest::newRow("the grid: line j holds cells (1, j)..(10, j)") << grid << gridLines;
    QTest::newRow("eleven values") << QList<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -11}
                                   << QStringList{" 1  2  3  4  5  6  7  8  9  10 ", "-11 "};
}

// The console's lines, printed number by number as the walk goes, and the clipboard's text
// are one listing.
void tst_rules::listingText() {
    QFETCH(QList<float>, values);
    QFETCH(QStringList, lines);
    const int count = int(values.size());
    QStringList printed;
    bool open = false;
    walkListing(
        values.constData(), count,
        [&](float v) {
            if (!open) printed << QString();
            open = true;
            printed.last() += numberText(v);
        },
        [&] {
            QVERIFY(open);  // no empty line
            open = false;
        });
    QVERIFY(!open);  // the last line ended
    QCOMPARE(printed, lines);
    QCOMPARE(::listingText(values.constData(), count), lines.join(QLatin1Char('\n')));
}

void tst_rules::everyThirdSortClearsTheConsole_data() {
    QTest::addColumn<float>("before");
    QTest::addColumn<float>("after");
    QTest::addColumn<bool>("clears");
    // A new array sets the count to 1: its listing and two sorted ones fill the console.
    QTest::newRow("first sort") << 1.f << 2.f << false;
    QTest::newRow("second sort") << 2.f << 3.f << false;
    QTest::newRow("third sort") << 3.f << 1.f << true;
    QTest::newRow("at start, before any array") << 0.f << 1.f << false;
}

void tst_rules::everyThirdSortClearsTheConsole() {
    QFETCH(float, before);
    QFETCH(float, after);
    QFETCH(bool, clears);
    const SortPress press = countSortPress(before);
    QCOMPARE(press.presses, after);
    QCOMPARE(press.clearConsole, clears);
}

void tst_rules::scoresAPress_data() {
    QTest::addColumn<bool>("grid");  // else the quiz line, or no array when `none`
    QTest::addColumn<bool>("none");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("before");  // right answers, errors
    QTest::addColumn<quiz::Verdict>("verdict");
    QTest::addColumn<bool>("scoreShown");
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<QPoint>("after");
    using quiz::Verdict;
    constexpr int left = quiz::kLeftButton, right = quiz::kRightButton, middle = 4;
    const QPointF min2(kLineAxis.x(2), -3), max4(kLineAxis.x(4), 7);
    const QPoint zero(0, 0);
    QTest::newRow("left on a minimum") << false << false << left << min2 << zero << Verdict::Right
                                       << false << zero << QPoint(1, 0);
    QTest::newRow("left on a maximum, at the corner of its box")
        << false << false << left << max4 + QPointF(1, -1) << QPoint(0, 2) << Verdict::Right
        << false << zero << QPoint(1, 2);
    QTest::newRow("left just outside the box")
        << false << false << left << max4 + QPointF(1.01, 0) << zero << Verdict::Wrong << false
        << zero << QPoint(0, 1);
    QTest::newRow("left on a point that is neither")
        << false << false << left << QPointF(kLineAxis.x(1), 5) << zero << Verdict::Wrong << false
        << zero << QPoint(0, 1);
    // Cell (10, 10) holds the grid's maximum, 1010, at position 100 of the grid's own axis.
    QTest::newRow("left on the grid's maximum")
        << true << false << left << QPointF(kGridAxis.x(100), 1010) << zero << Verdict::Right
        << false << zero << QPoint(1, 0);
    QTest::newRow("left where the line's axis would have it")
        << true << false << left << QPointF(kLineAxis.x(100), 1010) << zero << Verdict::Wrong
        << false << zero << QPoint(0, 1);
    QTest::newRow("the second right answer shows the score")
        << false << false << left << min2 << QPoint(1, 3) << Verdict::Right << true << QPoint(2, 3)
        << zero;
    QTest::newRow("the fourth error shows the score")
        << false << false << left << QPointF(0, 90) << QPoint(1, 3) << Verdict::Wrong << true
        << QPoint(1, 4) << zero;
    QTest::newRow("right shows the score, judging nothing")
        << false << false << right << min2 << QPoint(1, 2) << Verdict::None << true << QPoint(1, 2)
        << zero;
    QTest::newRow("right with no array shows a score of nothing")
        << false << true << right << min2 << zero << Verdict::None << true << zero << zero;
    QTest::newRow("left with no array does nothing")
        << false << true << left << min2 << QPoint(1, 1) << Verdict::None << false << zero
        << QPoint(1, 1);
    QTest::newRow("middle does nothing") << false << false << middle << min2 << QPoint(1, 1)
                                         << Verdict::None << false << zero << QPoint(1, 1);
    // Counts already at a score (set from outside) are scored, not judged further.
    QTest::newRow("left at two right answers") << false << false << left << min2 << QPoint(2, 0)
                                               << Verdict::None << true << QPoint(2, 0) << zero;
}

void tst_rules::scoresAPress() {
    QFETCH(bool, grid);
    QFETCH(bool, none);
    QFETCH(int, button);
    QFETCH(QPointF, at);
    QFETCH(QPoint, before);
    QFETCH(quiz::Verdict, verdict);
    QFETCH(bool, scoreShown);
    QFETCH(QPoint, shown);
    QFETCH(QPoint, after);
    const Workbench wb = none ? Workbench() : grid ? numberedGrid() : line(kQuizLine);
    const quiz::Outcome o = quiz::scorePress(storedArray(wb), button, float(at.x()), float(at.y()),
                                             {before.x(), before.y()});
    QCOMPARE(o.verdict, verdict);
    QCOMPARE(o.scoreShown, scoreShown);
    if (scoreShown) QCOMPARE(QPoint(o.shown.right, o.shown.errors), shown);
    QCOMPARE(QPoint(o.counts.right, o.counts.errors), after);
}

QTEST_GUILESS_MAIN(tst_rules)
#include "tst_rules.moc"
