// The arrays end to end: making arrays, the hints, the searches and the bubble sorts, driven
// through the window as the pupil drives them. The storage order, the scan and the pass on
// their own are tested in tst_core.

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>

#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
// Checks what a button press leaves behind: each test builds its own Form1, fixes the random
// generator, runs slots directly or presses buttons by name, then reads back form.wb, the labels
// and the console text. Slots ending in _data supply the rows, and their grid column chooses
// between the ten-value line and the ten-by-ten grid. Both kinds are flattened to one vector in
// storage order, so the same assertions serve both. Positions held in form.wb count from 1, while
// the vectors count from 0, hence the many offsets by one.
QStringList consoleLines(const Form1 &form) { return form.consoleText().split(QLatin1Char('\n')); }

// Makes the array of one kind ("1" for "Массив1", "6" for "Массив2") for each character.
void makeArrays(Form1 &form, const QString &presses) {
    // The order of the characters matters, because the array made last is the active one: "16"
    // leaves the grid active, "61" the line. An empty string makes nothing, and other characters
    // are skipped.
    for (QChar c : presses) {
        if (c == QLatin1Char('1')) form.on_Command1_clicked();
        if (c == QLatin1Char('6')) form.on_Command6_clicked();
    }
}

// A grid whose values, read in storage order, are `values`.
void setGridFromStorage(Form1 &form, const std::vector<float> &values) {
    // storagePosition counts from 1, so 1 is taken off to index the vector. The bounds-checked
    // at() throws if fewer values are given than the grid has cells.
    setGrid(form, [&](int i, int j) { return values.at(storagePosition(i, j) - 1); });
}

// Element 0 of the result is storage position 1 for either kind; there are 10 values for the line
// and 100 for the grid.
std::vector<float> currentValues(const Form1 &form, bool grid) {
    return grid ? gridInStorageOrder(form.wb) : lineValues(form.wb);
}
}  // namespace

// Qt Test runs the private slots in the order declared and pairs a test with its rows by name, so
// a test and its _data slot must be renamed together. A failed check ends the current row, and the
// checks after it do not run.
class tst_arrays : public QObject {
    Q_OBJECT
private slots:
    void listingsAndRanges_data();
    void listingsAndRanges();
    void pressSetsStatusModeAndTargets_data();
    void pressSetsStatusModeAndTargets();
    void newPressGivesNewArray_data();
    void newPressGivesNewArray();

    void hintChangesNothingElse_data();
    void hintChangesNothingElse();

    void searchKeepsLastOfEqualExtremes_data();
    void searchKeepsLastOfEqualExtremes();
    void searchLeavesConsoleBlackAtTen();

    void sortsOrderTheArray_data();
    void sortsOrderTheArray();
    void everyThirdSortClearsTheConsole_data();
    void everyThirdSortClearsTheConsole();
    void sortsAndSearchesKeepQuizTargets_data();
    void sortsAndSearchesKeepQuizTargets();
};

void tst_arrays::listingsAndRanges_data() {
    // spanRange and shiftRange are the numbers of possible values, counted up from 10. For the
    // line the span is 10 to 199 and the shift 10 to 99; for the grid they are 10 to 189 and 10 to
    // 89. lowest is the largest shift negated: -(10 + 90 - 1) = -99 and -(10 + 80 - 1) = -89.
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("spanRange");
    QTest::addColumn<int>("shiftRange");
    QTest::addColumn<int>("lowest");
    QTest::newRow("Массив1") << false << 190 << 90 << -99;
    QTest::newRow("Массив2") << true << 180 << 80 << -89;
}

// Many presses with different generator states: every value is whole, within the press's
// own range and the kind's range, and the console lists exactly the array in storage order.
void tst_arrays::listingsAndRanges() {
    QFETCH(bool, grid);
    QFETCH(int, spanRange);
    QFETCH(int, shiftRange);
    QFETCH(int, lowest);
    Form1 form;
    knownGenerator(form, 0);
    // Ten numbers, each with a minus sign or a space in the sign place and one space after it.
    // This checks the format without relying on listingOf, which the comparison further down uses.
    const QRegularExpression tenNumbers(QStringLiteral("^([ -]\\d+ ){10}$"));
    // Starts below any value an array can hold, so the first value seen replaces it.
    float highestSeen = -1000;
    // A grid press yields ten times as many values, so fewer presses are enough. The counts also
    // have to be large enough for the value 100 to turn up at least once, which the last check
    // needs.
    const int presses = grid ? 150 : 400;
    for (int seed = 0; seed < presses; ++seed) {
        // Seeding with the loop counter makes each press repeatable on its own, whatever the
        // presses before it drew.
        form.rng.seed(seed);
        if (grid)
            form.on_Command6_clicked();
        else
            form.on_Command1_clicked();
        const float span = form.wb.Span;
        const int shift = form.wb.Shift;
        QVERIFY(span >= 10 && span < 10 + spanRange && span == std::floor(span));
        QVERIFY(shift >= 10 && shift < 10 + shiftRange);
        // The values run from -shift to span - 1 - shift, cut off at 100. A span of 50 with a
        // shift of 20 gives -20 to 29; a span of 199 with a shift of 10 would reach 188, so the
        // top becomes 100.
        const float top = std::min(100.f, span - 1 - float(shift));
        const std::vector<float> values = currentValues(form, grid);
        for (float v : values) {
            QVERIFY2(v == std::floor(v), qPrintable(QString::number(v)));
            QVERIFY2(v >= -shift && v <= top, qPrintable(QString::number(v)));
            QVERIFY(v >= lowest && v <= 100);
            highestSeen = std::max(highestSeen, v);
        }
        const QStringList lines = consoleLines(form);
        // The form is kept for all the presses, so an exact line count also shows that each press
        // replaces the previous listing instead of adding to it, and that no line break follows
        // the last line.
        QCOMPARE(lines.size(), grid ? kGridSide : 1);
        for (int j = 0; j < lines.size(); ++j) {
            QVERIFY2(tenNumbers.match(lines[j]).hasMatch(), qPrintable(lines[j]));
            const std::vector<float> line(values.begin() + 10 * j, values.begin() + 10 * j + 10);
            QCOMPARE(lines[j], listingOf(line));
        }
    }
    // The upper limit rejects only values above 100, so 100 itself turns up.
    QCOMPARE(highestSeen, 100.f);
}

void tst_arrays::pressSetsStatusModeAndTargets_data() {
    // The status is compared exactly, so the two spaces between its sentences count.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QString>("status");
    QTest::newRow("Массив1") << "Command1" << false
                             << QString::fromUtf8(
                                    "Локализация одномерного массива.  Укажите min и max мышкой");
    QTest::newRow("Массив2") << "Command6" << true
                             << QString::fromUtf8(
                                    "Локализация двумерного массива.  Укажите min и max мышкой");
}

void tst_arrays::pressSetsStatusModeAndTargets() {
    QFETCH(QString, button);
    QFETCH(bool, grid);
    QFETCH(QString, status);
    Form1 form;
    knownGenerator(form, 11);
    QVERIFY(showAndWait(form));
    form.on_Command6_clicked();  // the other kind first, so the press has to switch
    form.on_Command1_clicked();
    // Leftover state is planted so that the checks below can fail: the press has to empty Label2
    // and reset SortPresses, but must leave ErrorCount and Check1 as they are.
    form.Label2->setText(QString::fromUtf8("Верно"));
    form.wb.SortPresses = 3;
    form.wb.ErrorCount = 2;
    form.Check1->setChecked(true);

    press(form, button);
    QCOMPARE(form.Label1->text(), status);
    QCOMPARE(form.Label2->text(), QString());
    // Making an array counts as the first press, so the first sort after it brings the count to 2.
    QCOMPARE(form.wb.SortPresses, 1.f);
    // A help picture on show: the press hides it and puts the scroll bar back.
    form.HScroll1->setValue(2);
    press(form, button);
    QCOMPARE(form.HScroll1->value(), 0);
    for (QLabel *image : {form.Image1, form.Image2, form.Image3, form.Image4})
        QVERIFY(!image->isVisibleTo(&form));
    QCOMPARE(form.Label2->text(), QString());
    QCOMPARE(form.wb.ErrorCount, std::int16_t(2));
    QVERIFY(form.Check1->isChecked());
    QCOMPARE(form.wb.Array1Active, !grid);
    QCOMPARE(form.wb.Array2Active, grid);

    // The quiz targets: the last minimum and maximum, the maximum's search the last one.
    const std::vector<float> values = currentValues(form, grid);
    // Searches from the back and turns the reverse iterator into a position counted from 1. With
    // ten values and the last match at index 6, the search stops 3 steps from rbegin, and 10 - 3 =
    // 7. A value that is absent would give 0, but lo and hi are taken from the same vector.
    const auto lastOf = [&](float v) {
        return float(values.rend() - std::find(values.rbegin(), values.rend(), v));
    };
    const float lo = *std::min_element(values.begin(), values.end());
    const float hi = *std::max_element(values.begin(), values.end());
    QCOMPARE(form.wb.MinValue, lo);
    QCOMPARE(form.wb.MaxValue, hi);
    QCOMPARE(form.wb.MinIndex, lastOf(lo));
    QCOMPARE(form.wb.MaxIndex, lastOf(hi));
    QCOMPARE(form.wb.FoundIndex, form.wb.MaxIndex);
    QVERIFY(form.wb.MarkMax);
    QVERIFY(!form.wb.MarkMin);
}

void tst_arrays::newPressGivesNewArray_data() {
    QTest::addColumn<bool>("grid");
    QTest::newRow("Массив1") << false;
    QTest::newRow("Массив2") << true;
}

// Same clock, new press: a new array. Same generator state and clock: the same array, and
// another clock value changes it.
void tst_arrays::newPressGivesNewArray() {
    QFETCH(bool, grid);
    Form1 form;
    // Presses the button of the chosen kind and returns the array it made. Each call moves the
    // generator on, so two calls in a row start from different states.
    auto make = [&] {
        if (grid)
            form.on_Command6_clicked();
        else
            form.on_Command1_clicked();
        return currentValues(form, grid);
    };
    knownGenerator(form, 7);
    const std::vector<float> first = make();
    QVERIFY(make() != first);
    // Only the generator state is put back here. Getting the first array again shows that nothing
    // else left over from the two presses, such as the array already present, affects the values.
    form.rng.seed(7);
    QCOMPARE(make(), first);
    form.rng.seed(7);
    // The state is again that of seed 7, so the clock is the only difference. The reading has to
    // differ from the one the first array was made with, or the last check fails.
    form.rng.setClock([] { return 2000.0; });
    QVERIFY(make() != first);
}

void tst_arrays::hintChangesNothingElse_data() {
    QTest::addColumn<QString>("made");  // arrays made before, in order: 1 or 6
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    // Both lists run in the same order: minimum search, maximum search, ascending sort, descending
    // sort.
    const QStringList lineButtons{"Command4", "Command5", "Command11", "Command14"};
    const QStringList gridButtons{"Command9", "Command10", "Command13", "Command12"};
    const QString makeLine = text(Text::MakeArray1), makeGrid = text(Text::MakeArray2);
    for (const QString &b : lineButtons) {
        QTest::addRow("no array, %s", qPrintable(b)) << "" << b << makeLine;
        QTest::addRow("grid, %s", qPrintable(b)) << "6" << b << makeLine;
        // Here a line array has been made, but the grid made after it is the active one, so the
        // line's buttons still ask for a new line. The "61" rows below are the mirror case.
        QTest::addRow("line then grid, %s", qPrintable(b)) << "16" << b << makeLine;
    }
    for (const QString &b : gridButtons) {
        QTest::addRow("no array, %s", qPrintable(b)) << "" << b << makeGrid;
        QTest::addRow("line, %s", qPrintable(b)) << "1" << b << makeGrid;
        QTest::addRow("grid then line, %s", qPrintable(b)) << "61" << b << makeGrid;
    }
}

void tst_arrays::hintChangesNothingElse() {
    QFETCH(QString, made);
    QFETCH(QString, button);
    QFETCH(QString, hint);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    makeArrays(form, made);
    // The placeholder ensures that the hint is written by the press under test and is not left
    // from an earlier step. It is set before the snapshot so that it belongs to the starting
    // state.
    form.Label1->setText(QStringLiteral("-"));
    const Snapshot before = Snapshot::of(form);
    press(form, button);
    QCOMPARE(form.Label1->text(), hint);
    QCOMPARE(Snapshot::of(form).differencesFrom(before), QStringList());
}

void tst_arrays::searchKeepsLastOfEqualExtremes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<std::vector<float>>("values");  // storage order for the grid
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("status");

    // The minimum -12 stands at positions 3 and 7 and the maximum 40 at 4 and 9, so a search that
    // kept the first match would give 3 and 4 instead of 7 and 9.
    const std::vector<float> twice{5, 3, -12, 40, 8, 0, -12, 9, 40, 2};
    const std::vector<float> flat(10, 7.f), flatGrid(100, -3.f);
    std::vector<float> grid(100);
    for (int p = 1; p <= 100; ++p) grid[p - 1] = float((p * 37) % 150 - 75);  // -75..74
    // 95 and -88 lie outside the range of the other values, so the planted pairs are the only
    // extremes. The expected positions fit 10 * (j - 1) + i: (4, 2) is 14 and (3, 5) is 43, while
    // (9, 1) is 9 and (2, 7) is 62. The later one of each pair is expected.
    grid[storagePosition(4, 2) - 1] = grid[storagePosition(3, 5) - 1] = 95;
    grid[storagePosition(9, 1) - 1] = grid[storagePosition(2, 7) - 1] = -88;

    const QString lineMin = text(Text::Array1MinFound), lineMax = text(Text::Array1MaxFound);
    const QString gridMin = text(Text::Array2MinFound), gridMax = text(Text::Array2MaxFound);
    QTest::newRow("line min -12 at 3 and 7")
        << "Command4" << false << twice << 7 << "min=-12 " << lineMin;
    QTest::newRow("line max 40 at 4 and 9")
        << "Command5" << false << twice << 9 << "max= 40 " << lineMax;
    QTest::newRow("line all equal, min")
        << "Command4" << false << flat << 10 << "min= 7 " << lineMin;
    QTest::newRow("line all equal, max")
        << "Command5" << false << flat << 10 << "max= 7 " << lineMax;
    // The grid's maximum line has a space before the equals sign, unlike the other three searches.
    // A number that is not negative takes a space in its sign place, and the comparison is exact.
    QTest::newRow("grid max at (4,2) and (3,5)")
        << "Command10" << true << grid << 43 << "max = 95 " << gridMax;
    QTest::newRow("grid min at (9,1) and (2,7)")
        << "Command9" << true << grid << 62 << "min=-88 " << gridMin;
    QTest::newRow("grid all equal, min")
        << "Command9" << true << flatGrid << 100 << "min=-3 " << gridMin;
    QTest::newRow("grid all equal, max")
        << "Command10" << true << flatGrid << 100 << "max =-3 " << gridMax;
}

void tst_arrays::searchKeepsLastOfEqualExtremes() {
    QFETCH(QString, button);
    QFETCH(bool, grid);
    QFETCH(std::vector<float>, values);
    QFETCH(int, found);
    QFETCH(QString, line);
    QFETCH(QString, status);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    if (grid)
        setGridFromStorage(form, values);
    else
        setLine(form, values);
    // The expected line tells which search the row is for, so no extra column is needed; this
    // relies on every minimum line starting with "min".
    const bool minimum = line.startsWith(QLatin1String("min"));
    // Splitting an empty text gives one empty string, so even an empty console counts as one line,
    // and the search line is expected as a further one after it.
    const QStringList linesBefore = consoleLines(form);

    press(form, button);
    QCOMPARE(form.wb.FoundIndex, float(found));
    QCOMPARE(minimum ? form.wb.MinValue : form.wb.MaxValue, values[found - 1]);
    QCOMPARE(form.wb.MarkMin, minimum);
    QCOMPARE(form.wb.MarkMax, !minimum);
    QCOMPARE(form.Label1->text(), status);
    // One red line of 14 points below the listing.
    QCOMPARE(consoleLines(form), linesBefore + QStringList{line});
    // The search line has to be the last run printed, in one piece and without a line break in its
    // text, for the colour and size checks to apply to the whole line.
    const TextConsole::Run &run = form.console.runs().back();
    QCOMPARE(run.text, line);
    QCOMPARE(run.colour, QColor(Qt::red));
    QCOMPARE(run.font.pointSizeF(), 14.0);
}

// After a search the next console text is black at 10 points, whatever the console had been
// set to before (the large layout sets 20).
void tst_arrays::searchLeavesConsoleBlackAtTen() {
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    form.on_Command1_clicked();
    // Neither the size nor the colour matches what is expected after the search, so a search that
    // only restored what it found would fail.
    form.console.setFontSize(20);
    form.console.setColour(Qt::blue);
    press(form, QStringLiteral("Command5"));
    // Runs from this index on come from the sort that follows. The index stays valid because this
    // is the first sort since the array was made, and that one adds to the console without
    // clearing it.
    const size_t searchRuns = form.console.runs().size();
    press(form, QStringLiteral("Command11"));
    const auto &runs = form.console.runs();
    // Without this check the loop would pass unnoticed if the sort printed nothing.
    QVERIFY(runs.size() > searchRuns);
    for (size_t n = searchRuns; n < runs.size(); ++n) {
        QCOMPARE(runs[n].colour, QColor(Qt::black));
        QCOMPARE(runs[n].font.pointSizeF(), 10.0);
    }
}

void tst_arrays::sortsOrderTheArray_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("input");
    struct Button {
        const char *name;
        bool grid, ascending;
    };
    const Button buttons[] = {{"Command11", false, true},
                              {"Command14", false, false},
                              {"Command13", true, true},
                              {"Command12", true, false}};
    // Four buttons with four inputs give sixteen rows. The input opposite to a button's order has
    // its pairs the wrong way round throughout, and the all-equal one leaves nothing to exchange.
    for (const Button &b : buttons)
        for (const char *input : {"random", "ascending", "descending", "all equal"})
            QTest::addRow("%s, %s", b.name, input)
                << b.name << b.grid << b.ascending << QString::fromLatin1(input);
}

// Each sort against a sorted copy, over random, already ordered and all-equal input; the
// listing shows the sorted values in storage order and the status names the order.
void tst_arrays::sortsOrderTheArray() {
    QFETCH(QString, button);
    QFETCH(bool, grid);
    QFETCH(bool, ascending);
    QFETCH(QString, input);
    Form1 form;
    knownGenerator(form, 3);
    QVERIFY(showAndWait(form));
    if (grid)
        form.on_Command6_clicked();
    else
        form.on_Command1_clicked();
    // The values just generated serve as the "random" input as they are; the two ordered inputs
    // are the same values rearranged.
    std::vector<float> values = currentValues(form, grid);
    if (input == QLatin1String("ascending")) std::sort(values.begin(), values.end());
    if (input == QLatin1String("descending"))
        std::sort(values.begin(), values.end(), std::greater<float>());
    if (input == QLatin1String("all equal")) std::fill(values.begin(), values.end(), -42.f);
    // The values are written straight into the arrays, so the console still shows the listing from
    // the press. Positions count from 1 for the grid, and the line's values start at Array1[1],
    // not at index 0.
    if (grid)
        for (int p = 1; p <= kGridCells; ++p)
            form.wb.Array2[gridFirstIndex(p)][gridSecondIndex(p)] = values[p - 1];
    else
        std::copy(values.begin(), values.end(), form.wb.Array1 + 1);

    std::vector<float> expected = values;
    if (ascending)
        std::sort(expected.begin(), expected.end());
    else
        std::sort(expected.begin(), expected.end(), std::greater<float>());

    press(form, button);
    QCOMPARE(currentValues(form, grid), expected);
    const QStringList lines = consoleLines(form);
    const int listed = grid ? kGridSide : 1;
    // Counted from the end, because the older listing is still above. After a grid sort there are
    // 10 + 11 = 21 lines, so the empty one is at 21 - 10 - 1 = 10; for the line it is at 3 - 1 - 1
    // = 1.
    QCOMPARE(lines[lines.size() - listed - 1], QString());  // the empty line before a listing
    for (int j = 0; j < listed; ++j)
        QCOMPARE(lines[lines.size() - listed + j],
                 listingOf(std::vector<float>(expected.begin() + 10 * j,
                                              expected.begin() + 10 * j + 10)));
    const char *status = grid ? (ascending ? Text::Array2SortedUp : Text::Array2SortedDown)
                              : (ascending ? Text::Array1SortedUp : Text::Array1SortedDown);
    QCOMPARE(form.Label1->text(), text(status));
}

void tst_arrays::everyThirdSortClearsTheConsole_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("line") << false << QStringList{"Command11", "Command14"};
    QTest::newRow("grid") << true << QStringList{"Command13", "Command12"};
}

// The two buttons of a kind share one count with the press that made the array: the third
// and the sixth sort start on an empty console; a search line in between is not counted.
void tst_arrays::everyThirdSortClearsTheConsole() {
    QFETCH(bool, grid);
    QFETCH(QStringList, buttons);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    if (grid)
        form.on_Command6_clicked();
    else
        form.on_Command1_clicked();
    const int madeLines = grid ? 10 : 1;
    // A sort adds an empty line and then its listing: 1 + 10 lines for the grid, 1 + 1 for the
    // line.
    const int sortLines = grid ? 11 : 2;
    const QString arrayListing = consoleLines(form).first();
    // The extra 1 in the second entry is the search line. The counts come to 3, 6, 2, 4, 6, 2 for
    // the line and 21, 33, 11, 22, 33, 11 for the grid.
    const int expectedLines[] = {madeLines + sortLines,
                                 madeLines + 2 * sortLines + 1,
                                 sortLines,
                                 2 * sortLines,
                                 3 * sortLines,
                                 sortLines};
    // Making the array leaves 1, so two sorts bring the count to 2 and 3. The third clears the
    // console and puts the count back to 1, and the cycle repeats.
    const float expectedCount[] = {2, 3, 1, 2, 3, 1};
    for (int n = 0; n < 6; ++n) {
        if (n == 1) press(form, grid ? QStringLiteral("Command9") : QStringLiteral("Command4"));
        // The buttons alternate, so the third sort falls to the first button and the sixth to the
        // second, and each is seen clearing the console.
        press(form, buttons[n % 2]);
        QCOMPARE(form.wb.SortPresses, expectedCount[n]);
        const QStringList lines = consoleLines(form);
        QCOMPARE(lines.size(), expectedLines[n]);
        // The original listing stays at the top only until the first clearing; after that the text
        // begins with the empty line of a sort.
        QCOMPARE(lines.first() == arrayListing, n < 2);
    }
}

void tst_arrays::sortsAndSearchesKeepQuizTargets_data() {
    QTest::addColumn<bool>("grid");
    QTest::newRow("line") << false;
    QTest::newRow("grid") << true;
}

// The quiz targets stay where the extremes were when the array was made, while a search after
// an ascending sort finds the minimum at the front.
void tst_arrays::sortsAndSearchesKeepQuizTargets() {
    QFETCH(bool, grid);
    Form1 form;
    knownGenerator(form, 1);
    QVERIFY(showAndWait(form));
    std::vector<float> values(grid ? 100 : 10);
    // The remainder is unsigned, so it is converted to float before 48 is taken off; otherwise
    // small remainders would wrap round. The values lie between -48 and 48, which keeps -90 the
    // sole minimum.
    for (size_t n = 0; n < values.size(); ++n) values[n] = float((n * 29) % 97) - 48;
    values[values.size() / 2] = -90;  // the one minimum, in the middle
    if (grid)
        setGridFromStorage(form, values);
    else
        setLine(form, values);
    // These two calls set the quiz targets for the values written above, and the indexes are read
    // at once, before any button can move the array's values.
    form.мин();
    form.макс();
    const float minIndex = form.wb.MinIndex, maxIndex = form.wb.MaxIndex;
    // Index size / 2 is position size / 2 + 1: 6 for the line and 51 for the grid.
    QCOMPARE(minIndex, float(values.size() / 2 + 1));

    // Descending sort, maximum search, ascending sort, minimum search. The last search finds -90
    // at position 1 while MinIndex stays at 6 or 51, so a search or sort that overwrote the
    // targets would show.
    const QStringList presses = grid
                                    ? QStringList{"Command12", "Command10", "Command13", "Command9"}
                                    : QStringList{"Command14", "Command5", "Command11", "Command4"};
    for (const QString &b : presses) press(form, b);
    QCOMPARE(form.wb.FoundIndex, 1.f);
    QCOMPARE(form.wb.MinValue, -90.f);
    QCOMPARE(form.wb.MinIndex, minIndex);
    QCOMPARE(form.wb.MaxIndex, maxIndex);
}

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it; the name in that include follows the name of this source file.
QTEST_MAIN(tst_arrays)
#include "tst_arrays.moc"
