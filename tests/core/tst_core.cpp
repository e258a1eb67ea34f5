// The pure pieces, with no widget and no display: the grid's storage order, the buttons' scan
// for the last extreme and their bubble passes on the listings' one body, line by line, the
// quiz box test, the number text, the colour numbers and the world map.

#include <QList>
#include <QPointF>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "arrays/Workbench.h"
#include "canvas/ColourNumber.h"
#include "canvas/NumberText.h"
#include "canvas/WorldMap.h"
#include "plot/Plot.h"
#include "quiz/Judge.h"
#include "trace/Body.h"

namespace {
// values as an array of positions 1..n, with `guard` at index 0 and at n + 1, where no
// scan or pass may look.
std::vector<float> positions(const QList<float> &values, float guard) {
    std::vector<float> a{guard};
    a.insert(a.end(), values.begin(), values.end());
    a.push_back(guard);
    return a;
}

QList<float> inner(const std::vector<float> &a) { return QList<float>(a.begin() + 1, a.end() - 1); }

// A grid whose cell (i, j) holds 100 i + j: every cell tells where it stands.
Workbench numberedGrid() {
    Workbench wb;
    for (int i = 1; i <= kGridSide; ++i)
        for (int j = 1; j <= kGridSide; ++j) wb.Array2[i][j] = float(100 * i + j);
    return wb;
}
// Logs a run of the body in a few letters: "C1-2 3,1 y" compared positions 1 and 2 holding 3
// and 1, verdict yes; "S1-2 1,3" exchanged them, which now hold 1 and 3; "T4 -2" took position
// 4 holding -2. A search compares a(i) with min or max, whose position so far is n (0 before
// the first take, as the listing leaves it).
struct Log {
    explicit Log(const float *values) : a(values) {}
    const float *a;
    QStringList seen;
    QList<int> compared;        // the first position of each If, in order
    bool swapsThroughR = true;  // every exchange went through r, which keeps the value moved up
    bool takesFollow = true;    // every take set n = i and min (or max) = a(i)

    void line(listings::Line line, const listings::Variables &v, const listings::Touch &t) {
        const auto num = [](float x) { return QString::number(double(x)); };
        switch (line) {
            case listings::Line::If:
                compared << t.first;
                seen << QStringLiteral("C%1-%2 %3,%4 %5")
                            .arg(t.first)
                            .arg(t.second ? t.second : v.n)
                            .arg(num(a[t.first]), num(t.second ? a[t.second] : v.x),
                                 t.held ? "y" : "n");
                break;
            case listings::Line::MoveUp:
                seen << QStringLiteral("S%1-%2 %3,%4")
                            .arg(t.written - 1)
                            .arg(t.written)
                            .arg(num(a[t.written - 1]), num(a[t.written]));
                swapsThroughR = swapsThroughR && v.x == a[t.written];
                break;
            case listings::Line::TakePosition:
                seen << QStringLiteral("T%1 %2").arg(v.n).arg(num(v.x));
                takesFollow = takesFollow && v.n == v.i && v.x == a[v.i];
                break;
            default:
                break;
        }
    }
};

enum Routine { ScanMin, ScanMax, PassUp, PassDown };

std::vector<float> randomValues(std::mt19937 &engine, int n) {
    std::uniform_int_distribution<int> value(-5, 5);  // a narrow range: many repeats
    std::vector<float> a(n + 1, 0.f);
    for (int p = 1; p <= n; ++p) a[p] = float(value(engine));
    return a;
}
}  // namespace

class tst_core : public QObject {
    Q_OBJECT
private slots:
    void gridStorageOrder_data();
    void gridStorageOrder();
    void storageIndicesRoundTrip();
    void flattenThenUnflattenKeepsTheGrid();

    void scanFindsTheLastExtreme_data();
    void scanFindsTheLastExtreme();
    void bubblePassOnce_data();
    void bubblePassOnce();
    void passesSortLikeStdSort_data();
    void passesSortLikeStdSort();

    void linesOneByOne_data();
    void linesOneByOne();
    void loggedRunEndsWhereTheButtonsEnd_data();
    void loggedRunEndsWhereTheButtonsEnd();
    void scanOfNoValues();

    void extremePress_data();
    void extremePress();

    void numberText_data();
    void numberText();

    void colourNumbers_data();
    void colourNumbers();
    void seriesColours_data();
    void seriesColours();
    void everySeriesColourShowsOnWhite();

    void worldMapCornersAndRoundTrip_data();
    void worldMapCornersAndRoundTrip();
};

void tst_core::gridStorageOrder_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << 2 << 1;
    QTest::newRow("10") << 10 << 10 << 1;
    QTest::newRow("11") << 11 << 1 << 2;
    QTest::newRow("43") << 43 << 3 << 5;
    QTest::newRow("57") << 57 << 7 << 6;
    QTest::newRow("100") << 100 << 10 << 10;
}

// The first index varies fastest, in the index functions and in FlattenGrid/UnflattenGrid.
void tst_core::gridStorageOrder() {
    QFETCH(int, position);
    QFETCH(int, i);
    QFETCH(int, j);
    QCOMPARE(storagePosition(i, j), position);
    QCOMPARE(gridFirstIndex(position), i);
    QCOMPARE(gridSecondIndex(position), j);

    Workbench wb = numberedGrid();
    FlattenGrid(wb);
    QCOMPARE(wb.Array1[position], float(i * 100 + j));

    wb.Array1[position] = -7;
    UnflattenGrid(wb);
    QCOMPARE(wb.Array2[i][j], -7.0f);
}

void tst_core::storageIndicesRoundTrip() {
    for (int k = 1; k <= kGridCells; ++k) {
        const int i = gridFirstIndex(k), j = gridSecondIndex(k);
        QVERIFY(i >= 1 && i <= kGridSide && j >= 1 && j <= kGridSide);
        QCOMPARE(storagePosition(i, j), k);
    }
}

void tst_core::flattenThenUnflattenKeepsTheGrid() {
    Workbench wb;
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b) wb.Array2[a][b] = float(11 * a - 17 * b);  // all different
    wb.MinValue = 5;
    const Workbench before = wb;
    FlattenGrid(wb);
    // Every position is filled, each from a different cell.
    QList<float> seen(wb.Array1 + 1, wb.Array1 + 101);
    std::sort(seen.begin(), seen.end());
    QList<float> cells;
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b) cells << before.Array2[a][b];
    std::sort(cells.begin(), cells.end());
    QCOMPARE(seen, cells);

    for (auto &column : wb.Array2)
        for (float &cell : column) cell = 99;
    UnflattenGrid(wb);
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b) QCOMPARE(wb.Array2[a][b], before.Array2[a][b]);
    QCOMPARE(wb.MinValue, 5.0f);

    // Changed positions go back to their own cells, and flatten again to the same places.
    Workbench numbered = numberedGrid();
    FlattenGrid(numbered);
    for (int p = 1; p <= kGridCells; ++p) numbered.Array1[p] = -numbered.Array1[p];
    UnflattenGrid(numbered);
    QCOMPARE(numbered.Array2[3][5], -305.f);
    FlattenGrid(numbered);
    for (int p = 1; p <= kGridCells; ++p) numbered.Array1[p] = -numbered.Array1[p];
    UnflattenGrid(numbered);
    const Workbench fresh = numberedGrid();
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b) QCOMPARE(numbered.Array2[a][b], fresh.Array2[a][b]);
}

void tst_core::scanFindsTheLastExtreme_data() {
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<bool>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("value");
    const QList<float> line{3, -5, 2, -5, 8, 0, 8, 1, 4, 6};
    QTest::newRow("min, two equal") << line << false << 4 << -5.f;
    QTest::newRow("max, two equal") << line << true << 7 << 8.f;
    QTest::newRow("min at the first")
        << QList<float>{-9, 0, 1, 2, 3, 4, 5, 6, 7, 8} << false << 1 << -9.f;
    QTest::newRow("max at the last")
        << QList<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << true << 10 << 10.f;
    QTest::newRow("all equal, min") << QList<float>(10, 4.f) << false << 10 << 4.f;
    QTest::newRow("all equal, max") << QList<float>(10, 4.f) << true << 10 << 4.f;
    QTest::newRow("one value") << QList<float>{-120} << true << 1 << -120.f;

    QList<float> grid(100);
    for (int p = 0; p < 100; ++p) grid[p] = float((p * 37) % 150 - 60);
    grid[36] = grid[87] = 199;  // the maximum at positions 37 and 88
    grid[0] = grid[99] = -120;  // the minimum at the first and the last
    QTest::newRow("grid, max") << grid << true << 88 << 199.f;
    QTest::newRow("grid, min") << grid << false << 100 << -120.f;
}

void tst_core::scanFindsTheLastExtreme() {
    QFETCH(QList<float>, values);
    QFETCH(bool, max);
    QFETCH(int, position);
    QFETCH(float, value);
    // A guard beyond every value on both sides: the scan must stay on positions 1..n.
    const std::vector<float> a = positions(values, max ? 1000.f : -1000.f);
    float found = 12345;
    QCOMPARE(scanExtreme(a.data(), int(values.size()), max ? Extreme::Max : Extreme::Min, &found),
             position);
    QCOMPARE(found, value);
}

void tst_core::bubblePassOnce_data() {
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<float>>("after");
    QTest::addColumn<float>("swapTemp");
    // Equal neighbours are exchanged too; swapTemp keeps the last value moved up.
    QTest::newRow("ascending") << QList<float>{2, 2, 1, 5, 4} << false
                               << QList<float>{2, 1, 2, 4, 5} << 5.f;
    QTest::newRow("descending") << QList<float>{2, 2, 1, 5, 4} << true
                                << QList<float>{2, 2, 5, 4, 1} << 1.f;
    QTest::newRow("largest travels to the end")
        << QList<float>{9, 1, 2, 3} << false << QList<float>{1, 2, 3, 9} << 9.f;
    QTest::newRow("already in order")
        << QList<float>{1, 2, 3} << false << QList<float>{1, 2, 3} << 77.f;
    QTest::newRow("one value") << QList<float>{5} << true << QList<float>{5} << 77.f;
}

void tst_core::bubblePassOnce() {
    QFETCH(QList<float>, values);
    QFETCH(bool, descending);
    QFETCH(QList<float>, after);
    QFETCH(float, swapTemp);
    // Guards that a pass running one step too far (or starting at 0) would exchange.
    const float guard = descending ? 1000.f : -1000.f;
    std::vector<float> a = positions(values, guard);
    float temp = 77;
    bubbleSort(a.data(), int(values.size()), descending ? Order::Descending : Order::Ascending, 1,
               temp);
    QCOMPARE(inner(a), after);
    QCOMPARE(temp, swapTemp);
    QCOMPARE(a.front(), guard);
    QCOMPARE(a.back(), guard);
}

void tst_core::passesSortLikeStdSort_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("descending");
    QTest::newRow("line, ascending") << kLineLength << false;
    QTest::newRow("line, descending") << kLineLength << true;
    QTest::newRow("grid, ascending") << kGridCells << false;
    QTest::newRow("grid, descending") << kGridCells << true;
}

// n - 1 passes sort any n values (the buttons run at least as many), repeats included.
void tst_core::passesSortLikeStdSort() {
    QFETCH(int, n);
    QFETCH(bool, descending);
    std::mt19937 engine(20261224);
    for (int round = 0; round < 200; ++round) {
        // Narrow ranges in some rounds, so that many values repeat.
        std::uniform_int_distribution<int> value(-120, round % 3 == 0 ? -115 : 199);
        std::vector<float> a(n + 1);
        for (int p = 1; p <= n; ++p) a[p] = float(value(engine));
        std::vector<float> expected(a.begin() + 1, a.end());
        if (descending)
            std::sort(expected.begin(), expected.end(), std::greater<float>());
        else
            std::sort(expected.begin(), expected.end());
        float temp = 0;
        bubbleSort(a.data(), n, descending ? Order::Descending : Order::Ascending, n - 1, temp);
        QCOMPARE(std::vector<float>(a.begin() + 1, a.end()), expected);
    }
}

void tst_core::linesOneByOne_data() {
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<int>("routine");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<float>>("after");  // a pass: the values; a scan: found, value
    QTest::newRow("pass up") << QList<float>{1, 3, 2} << int(PassUp)
                             << QStringList{"C1-2 1,3 n", "C2-3 3,2 y", "S2-3 2,3"}
                             << QList<float>{1, 2, 3};
    QTest::newRow("pass down, equal neighbours")
        << QList<float>{2, 2, 1} << int(PassDown)
        << QStringList{"C1-2 2,2 y", "S1-2 2,2", "C2-3 2,1 n"} << QList<float>{2, 2, 1};
    QTest::newRow("pass over one value")
        << QList<float>{7} << int(PassUp) << QStringList{} << QList<float>{7};
    // Position 1 is compared with min = a(1), itself, and taken; later equal values are taken
    // too.
    QTest::newRow("scan min") << QList<float>{4, 2, 2, 5} << int(ScanMin)
                              << QStringList{"C1-0 4,4 y", "T1 4", "C2-1 2,4 y", "T2 2",
                                             "C3-2 2,2 y", "T3 2", "C4-3 5,2 n"}
                              << QList<float>{3, 2};
    QTest::newRow("scan max") << QList<float>{4, 2, 5} << int(ScanMax)
                              << QStringList{"C1-0 4,4 y", "T1 4", "C2-1 2,4 n", "C3-1 5,4 y",
                                             "T3 5"}
                              << QList<float>{3, 5};
}

// The buttons' run, one line at a time: what each comparison saw, each exchange and take.
void tst_core::linesOneByOne() {
    QFETCH(QList<float>, values);
    QFETCH(int, routine);
    QFETCH(QStringList, steps);
    QFETCH(QList<float>, after);
    std::vector<float> a = positions(values, 99);
    const int n = int(values.size());
    Log log{a.data()};
    if (routine == PassUp || routine == PassDown) {
        float swapTemp = -1;
        listings::sortAsButton(log, routine == PassUp ? Order::Ascending : Order::Descending,
                               a.data(), n, 1, swapTemp);
        QVERIFY(log.swapsThroughR);
        QCOMPARE(inner(a), after);
        QCOMPARE(a.front(), 99.f);
        QCOMPARE(a.back(), 99.f);
    } else {
        float value = 0;
        const int found = listings::searchAsButton(
            log, routine == ScanMin ? Extreme::Min : Extreme::Max, a.data(), n, &value);
        QVERIFY(log.takesFollow);
        QCOMPARE(QList<float>({float(found), value}), after);
    }
    QCOMPARE(log.seen, steps);
}

void tst_core::loggedRunEndsWhereTheButtonsEnd_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("routine");
    const char *names[] = {"scan min", "scan max", "pass up", "pass down"};
    for (int n : {kLineLength, kGridCells})
        for (int r : {ScanMin, ScanMax, PassUp, PassDown})
            QTest::addRow("%s, n=%d", names[r], n) << n << r;
}

// On random arrays: the body with a sink that logs every line ends in the state the buttons'
// silent run leaves; a pass compares each pair once, in order, and its exchanges replay its
// compares with a yes.
void tst_core::loggedRunEndsWhereTheButtonsEnd() {
    QFETCH(int, n);
    QFETCH(int, routine);
    std::mt19937 engine(n * 10 + routine);
    for (int round = 0; round < 50; ++round) {
        const std::vector<float> start = randomValues(engine, n);
        if (routine == PassUp || routine == PassDown) {
            const Order order = routine == PassUp ? Order::Ascending : Order::Descending;
            std::vector<float> logged = start, called = start;
            float tLogged = 0, tCalled = 0;
            Log log{logged.data()};
            listings::sortAsButton(log, order, logged.data(), n, 1, tLogged);
            QList<int> pairs;
            for (int p = 1; p < n; ++p) pairs << p;
            QCOMPARE(log.compared, pairs);
            QVERIFY(log.swapsThroughR);
            // Each "S" follows the "C" of its pair with a yes, and exchanged what it compared.
            for (int k = 0; k < log.seen.size(); ++k) {
                if (!log.seen[k].startsWith(QLatin1Char('S'))) continue;
                const QStringList c = log.seen[k - 1].split(QLatin1Char(' '));
                const QStringList sw = log.seen[k].split(QLatin1Char(' '));
                QCOMPARE(c[0].mid(1), sw[0].mid(1));
                QCOMPARE(c[2], QStringLiteral("y"));
                const QStringList was = c[1].split(QLatin1Char(',')),
                                  now = sw[1].split(QLatin1Char(','));
                QCOMPARE(now[0], was[1]);
                QCOMPARE(now[1], was[0]);
            }
            bubbleSort(called.data(), n, order, 1, tCalled);
            QCOMPARE(logged, called);
            QCOMPARE(tLogged, tCalled);
        } else {
            const Extreme kind = routine == ScanMin ? Extreme::Min : Extreme::Max;
            Log log{start.data()};
            float logged = 0, called = 0;
            const int foundLogged = listings::searchAsButton(log, kind, start.data(), n, &logged);
            QList<int> all;
            for (int p = 1; p <= n; ++p) all << p;
            QCOMPARE(log.compared, all);
            QVERIFY(log.takesFollow);
            QCOMPARE(foundLogged, scanExtreme(start.data(), n, kind, &called));
            QCOMPARE(logged, called);
        }
    }
}

// With no values there is nothing to read: position 0, value 0, no comparison.
void tst_core::scanOfNoValues() {
    const float none[1] = {42};
    Log log{none};
    float value = -1;
    QCOMPARE(listings::searchAsButton(log, Extreme::Max, none, 0, &value), 0);
    QVERIFY(log.compared.isEmpty());
    QCOMPARE(value, 0.f);
    value = -1;
    QCOMPARE(scanExtreme(none, 0, Extreme::Min, &value), 0);
    QCOMPARE(value, 0.f);
}

void tst_core::extremePress_data() {
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("hit");
    // The line at x = 20k - 120: the minimum -3 at 2 and 7, the maximum 7 at 3 and 4.
    const QList<float> line{5, -3, 7, 7, 0, 2, -3, 1, 4, 6};
    QTest::newRow("min, first") << line << -80.f << -3.f << true;
    QTest::newRow("min, second") << line << 20.f << -3.f << true;
    QTest::newRow("max, first") << line << -60.f << 7.f << true;
    QTest::newRow("max, second") << line << -40.f << 7.f << true;
    QTest::newRow("corner, bounds included") << line << -79.f << -4.f << true;
    QTest::newRow("other corner") << line << -81.f << -2.f << true;
    QTest::newRow("just right of the box") << line << -78.99f << -3.f << false;
    QTest::newRow("just above the box") << line << -80.f << -1.99f << false;
    QTest::newRow("neither extreme") << line << -100.f << 5.f << false;
    QTest::newRow("extreme's x, other value") << line << -80.f << 7.f << false;
    QTest::newRow("all equal: every point") << QList<float>(10, 4.f) << 40.f << 4.f << true;
    QTest::newRow("no array") << QList<float>{} << 0.f << 0.f << false;

    // The grid at x = 2p - 102, neighbours 2 apart: the boxes of 50 and 51 touch at x = -1.
    QList<float> grid(100, 0.f);
    grid[49] = 9;
    grid[50] = -9;
    QTest::newRow("grid, max") << grid << -2.f << 9.f << true;
    QTest::newRow("grid, max's edge") << grid << -1.f << 8.f << true;
    QTest::newRow("grid, min's edge") << grid << -1.f << -8.f << true;
    QTest::newRow("grid, min") << grid << 0.f << -9.f << true;
    QTest::newRow("grid, past the min") << grid << 1.01f << -9.f << false;
    QTest::newRow("grid, other point") << grid << 10.f << 0.f << false;
}

void tst_core::extremePress() {
    QFETCH(QList<float>, values);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, hit);
    const PlotAxis &axis = values.size() == kGridCells ? kGridAxis : kLineAxis;
    const std::vector<float> a = positions(values, 0);
    QCOMPARE(isExtremePress(a.data(), int(values.size()), axis, x, y), hit);
}

void tst_core::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("count");
    QTest::newRow("42") << 42.0 << " 42 "
                        << " 42";
    QTest::newRow("-37") << -37.0 << "-37 "
                         << "-37";
    QTest::newRow("0") << 0.0 << " 0 "
                       << " 0";
    QTest::newRow("3") << 3.0 << " 3 "
                       << " 3";
    QTest::newRow("-100") << -100.0 << "-100 "
                          << "-100";
    QTest::newRow("199") << 199.0 << " 199 "
                         << " 199";
    // Whole numbers take a faster conversion; where it ends, the text stays the same.
    QTest::newRow("largest fast") << 999999999.0 << " 999999999 "
                                  << " 999999999";
    QTest::newRow("10^9") << 1e9 << " 1e+09 "
                          << " 1e+09";
    QTest::newRow("negative zero") << -0.0 << " 0 "
                                   << " 0";
    QTest::newRow("a fraction") << -2.5 << "-2.5 "
                                << "-2.5";
}

void tst_core::numberText() {
    QFETCH(double, value);
    QFETCH(QString, number);
    QFETCH(QString, count);
    QCOMPARE(::numberText(value), number);
    QCOMPARE(::countText(value), count);
}

void tst_core::colourNumbers_data() {
    QTest::addColumn<quint32>("number");
    QTest::addColumn<quint32>("rrggbb");
    QTest::newRow("red") << quint32(kRed) << 0xFF0000u;
    QTest::newRow("blue") << quint32(kBlue) << 0x0000FFu;
    QTest::newRow("black") << quint32(kBlack) << 0x000000u;
    QTest::newRow("white") << quint32(kWhite) << 0xFFFFFFu;
    QTest::newRow("bytes in order") << 0x123456u << 0x563412u;
    QTest::newRow("above 24 bits") << 0x7F00FF00u << 0x00FF00u;
}

void tst_core::colourNumbers() {
    QFETCH(quint32, number);
    QFETCH(quint32, rrggbb);
    const Rgb c = rgbFromNumber(number);
    QCOMPARE(c.rrggbb(), rrggbb);
    QCOMPARE(c.r, int(rrggbb >> 16));
    QCOMPARE(c.g, int(rrggbb >> 8 & 0xFF));
    QCOMPARE(c.b, int(rrggbb & 0xFF));
}

void tst_core::seriesColours_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<quint32>("rrggbb");
    QTest::newRow("dark stays") << double(kRed) << 0xFF0000u;
    QTest::newRow("grey 200 stays") << double(0xC8C8C8) << 0xC8C8C8u;
    QTest::newRow("grey 201, one step") << double(0xC9C9C9) << 0xB4B4B4u;
    // 255 -> 229 -> 206 -> 185, each step rounded down.
    QTest::newRow("white, three steps") << double(kWhite) << 0xB9B9B9u;
    // Low 24 bits 0xF5E0FF: grey 237, then 213, then 191.
    QTest::newRow("largest number") << 99999999.0 << 0xCEB4C6u;
    QTest::newRow("above 24 bits") << double(0x3000000 + kRed) << 0xFF0000u;
}

void tst_core::seriesColours() {
    QFETCH(double, number);
    QFETCH(quint32, rrggbb);
    QCOMPARE(seriesRgbFromNumber(number).rrggbb(), rrggbb);
}

// Over a spread of all 24-bit colours: never lighter than the limit, and a colour that is
// dark enough already is kept as it is.
void tst_core::everySeriesColourShowsOnWhite() {
    for (std::uint32_t n = 0; n < (1u << 24); n += 97) {
        const Rgb raw = rgbFromNumber(n), shown = seriesRgbFromNumber(n);
        QVERIFY(greyLevel(shown) <= kSeriesMaxGrey);
        if (greyLevel(raw) <= kSeriesMaxGrey) QVERIFY(shown == raw);
    }
}

void tst_core::worldMapCornersAndRoundTrip_data() {
    QTest::addColumn<QPointF>("world");
    QTest::addColumn<QPointF>("pixel");
    // A world 0..20 across and 10 down to 0 on 200 x 50 pixels: 10 and 5 pixels to a unit.
    QTest::newRow("top-left") << QPointF(0, 10) << QPointF(0, 0);
    QTest::newRow("top-right") << QPointF(20, 10) << QPointF(200, 0);
    QTest::newRow("bottom-left") << QPointF(0, 0) << QPointF(0, 50);
    QTest::newRow("bottom-right") << QPointF(20, 0) << QPointF(200, 50);
    QTest::newRow("inside") << QPointF(5, 8) << QPointF(50, 10);
    QTest::newRow("outside") << QPointF(-2, 12) << QPointF(-20, -10);
}

void tst_core::worldMapCornersAndRoundTrip() {
    QFETCH(QPointF, world);
    QFETCH(QPointF, pixel);
    WorldMap map;
    map.setWorld(0, 10, 20, 0);
    map.setPixelSize(QSizeF(200, 50));
    QCOMPARE(map.toPixel(world), pixel);
    QCOMPARE(map.toWorld(pixel), world);
    QCOMPARE(map.toWorld(map.toPixel(world)), world);
    QCOMPARE(map.worldPerPixelY(), -0.2);
    QCOMPARE(map.left(), 0.0);

    // The program's square, y growing upwards.
    WorldMap square;
    square.setPixelSize(QSizeF(400, 200));
    QCOMPARE(square.toPixel(QPointF(-100, 100)), QPointF(0, 0));
    QCOMPARE(square.toPixel(QPointF(100, -100)), QPointF(400, 200));
    QCOMPARE(square.worldPerPixelY(), -1.0);
}

QTEST_APPLESS_MAIN(tst_core)
#include "tst_core.moc"
