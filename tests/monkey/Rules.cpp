// The rules the checker's models share: the program's own texts, the console's lines, and
// comparisons of Workbench records.

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "form/Texts.h"
#include "monkey/Models.h"
#include "support/TestSupport.h"

namespace monkey {

using testsupport::text;

// Each number is filled into its own small literal before the pieces are joined, so a percent sign
// in the program's texts is never taken for a place marker.
QString scoreText(int right, int errors) {
    return text(Text::ScoreRight) + QStringLiteral(" %1").arg(right) + text(Text::ScoreErrors) +
           QStringLiteral(" %1").arg(errors) + text(Text::ScoreTail);
}

// The set is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls cost only a lookup.
const QSet<QString> &label1Texts() {
    static const QSet<QString> texts = [] {
        QSet<QString> s;
        for (const char *t : {Text::Label1Start, Text::MakeArray1, Text::MakeArray2,
                              Text::MakeAnyArray, Text::TurnOnLines, Text::Array1Made,
                              Text::Array2Made, Text::Array1MinFound, Text::Array1MaxFound,
                              Text::Array2MinFound, Text::Array2MaxFound, Text::Array1SortedUp,
                              Text::Array1SortedDown, Text::Array2SortedUp, Text::Array2SortedDown})
            s.insert(text(t));
        return s;
    }();
    return texts;
}

// The empty string is a member too, so a blank label passes. The loops below add 14 scores: 3
// counts of right answers times 5 of errors, less the pair 2 and 4.
const QSet<QString> &label2Texts() {
    static const QSet<QString> texts = [] {
        QSet<QString> s{QString()};
        for (const char *t : {Text::Label2Start, Text::Right, Text::Wrong, Text::Task1, Text::Task2,
                              Text::HelpMin, Text::HelpMax, Text::HelpSortUp, Text::HelpSortDown})
            s.insert(text(t));
        // A score follows two right answers (with up to three errors), four errors (with up
        // to one right answer), or a right-button press at any counts the quiz can hold.
        for (int right = 0; right <= 2; ++right)
            for (int errors = 0; errors <= 4; ++errors)
                if (!(right == 2 && errors == 4)) s.insert(scoreText(right, errors));
        return s;
    }();
    return texts;
}

// Exactly ten numbers, each led by a space or a minus and closed by a space, as in " 12 -7 ". The
// anchors refuse a line with nine or eleven.
bool isListing(const QString &line) {
    static const QRegularExpression listing(QStringLiteral("^(?:[ -]\\d+ ){10}$"));
    return listing.match(line).hasMatch();
}

// An empty line passes. Any other must be a ten-number listing or one min or max result, with no
// number beyond 100 in size.
bool consoleLineOk(const QString &line) {
    static const QRegularExpression result(QStringLiteral("^(?:min=|max=|max =)[ -]\\d+ $"));
    // The sign stays outside the captured group, so the limit works on the size alone: "-100 "
    // passes and " 101 " does not.
    static const QRegularExpression number(QStringLiteral("[ -](\\d+) "));
    if (line.isEmpty()) return true;
    if (!isListing(line) && !result.match(line).hasMatch()) return false;
    for (auto it = number.globalMatch(line); it.hasNext();)
        if (it.next().captured(1).toInt() > 100) return false;
    return true;
}

// Accepts -100 to 100 inclusive; 2.5 fails because its floor is 2, and NaN or infinity fails the
// first test.
bool whole(float v) { return std::isfinite(v) && std::floor(v) == v && std::abs(v) <= 100; }

// The vector is taken by value, so the caller's order is left alone.
std::vector<double> sorted(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Elements 1 to 10 count; element 0 is passed over.
bool sameLine(const Workbench &a, const Workbench &b) {
    return std::equal(a.Array1 + 1, a.Array1 + 11, b.Array1 + 1);
}
bool sameGrid(const Workbench &a, const Workbench &b) {
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            if (a.Array2[i][j] != b.Array2[i][j]) return false;
    return true;
}

// Stricter than the two above: the lambda compares bytes, so 0.0 and -0.0 differ while a NaN
// equals its own copy. It takes references, so sizeof gives the size of the field itself, a whole
// array where the field is one.
bool sameWorkbench(const Workbench &a, const Workbench &b) {
    auto same = [](const auto &x, const auto &y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return same(a.Array1, b.Array1) && same(a.MinValue, b.MinValue) &&
           same(a.MaxValue, b.MaxValue) && same(a.SwapTemp, b.SwapTemp) && same(a.PlotX, b.PlotX) &&
           same(a.PlotY, b.PlotY) && same(a.NextX, b.NextX) && same(a.NextY, b.NextY) &&
           same(a.Array2, b.Array2) && same(a.SortPresses, b.SortPresses) &&
           same(a.FoundIndex, b.FoundIndex) && same(a.Span, b.Span) && same(a.Shift, b.Shift) &&
           same(a.MinIndex, b.MinIndex) && same(a.MaxIndex, b.MaxIndex) &&
           same(a.CorrectCount, b.CorrectCount) && same(a.ErrorCount, b.ErrorCount) &&
           same(a.SeriesColour, b.SeriesColour) && a.Array1Active == b.Array1Active &&
           a.Array2Active == b.Array2Active && a.MarkMin == b.MarkMin && a.MarkMax == b.MarkMax &&
           a.Question1Shown == b.Question1Shown;
}

}  // namespace monkey
