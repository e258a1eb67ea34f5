/*
 * Builds the four listings' rows and answers questions about them: which row does a given line,
 * where it stands on the picture, and whether a comparison holds. The rows come from two builders,
 * one for the searches and one for the sorts, which take the bounds and the comparison sign as
 * arguments. Both sizes, 10 and 100 values, are built together on the first call of listing() and
 * then shared by reference.
 */
#include "trace/Listings.h"

namespace listings {
namespace {

constexpr Ink F = Ink::Flow;
constexpr Ink A = Ink::Assignment;

// "For v = 1 To n".
QString loop(char v, int n) {
    return QStringLiteral("For %1 = 1 To %2").arg(QLatin1Char(v)).arg(n);
}

// The minimum or maximum search over `count` values: `name` is min or max.
std::vector<ListingLine> searchLines(const QString &name, Compare compare, int count) {
    // The rows stand in the order in which searchBody reports them. In the print row both %1 marks
    // take the same name, giving Print "min="; min.
    return {
        {Line::TakeFirst, A, false, name + QStringLiteral(" = a(1)")},
        {Line::ForI, F, false, loop('i', count)},
        {Line::If, F, false,
         QStringLiteral("If a(i) %1 %2 Then").arg(QLatin1String(symbol(compare)), name)},
        {Line::TakeValue, A, true, name + QStringLiteral(" = a(i)")},
        {Line::TakePosition, A, true, QStringLiteral("n = i")},
        {Line::EndIf, F, false, QStringLiteral("End If")},
        {Line::NextI, F, false, QStringLiteral("Next i")},
        {Line::Red, A, false, QStringLiteral("ForeColor = red")},
        {Line::PrintResult, F, false, QStringLiteral("Print \"%1=\"; %1").arg(name)},
        {Line::Black, A, false, QStringLiteral("ForeColor = black")},
    };
}

// The bubble sort of `count` values: >= sorts ascending, <= descending.
std::vector<ListingLine> sortLines(Compare compare, int count) {
    // The exchange loop ends at count - 1 because its If also reads a(i + 1): with 10 values the
    // last pair is a(9) and a(10). Two rows read "Next i" but carry different Line values, so
    // indexOf can tell them apart.
    return {
        {Line::KeepFirst, A, false, QStringLiteral("r = a(1)")},
        {Line::ForJ, F, false, loop('j', count - 1)},
        {Line::ForI, F, false, loop('i', count - 1)},
        {Line::If, F, false,
         QStringLiteral("If a(i) %1 a(i + 1) Then").arg(QLatin1String(symbol(compare)))},
        {Line::Keep, A, true, QStringLiteral("r = a(i)")},
        {Line::MoveDown, A, true, QStringLiteral("a(i) = a(i + 1)")},
        {Line::MoveUp, A, true, QStringLiteral("a(i + 1) = r")},
        {Line::EndIf, F, false, QStringLiteral("End If")},
        {Line::NextI, F, false, QStringLiteral("Next i")},
        {Line::NextJ, F, false, QStringLiteral("Next j")},
        {Line::PrintEmpty, F, false, QStringLiteral("Print")},
        {Line::ForList, F, false, loop('i', count)},
        {Line::PrintValue, F, false, QStringLiteral("Print a(i);")},
        {Line::NextList, F, false, QStringLiteral("Next i")},
    };
}

Listing search(int number, Algorithm algorithm, Compare compare, const char *file, int height,
               const char *name, int count) {
    return {number, algorithm, compare,
            file,   height,    searchLines(QLatin1String(name), compare, count)};
}

Listing sort(int number, Algorithm algorithm, Compare compare, const char *file, int height,
             int count) {
    return {number, algorithm, compare, file, height, sortLines(compare, count)};
}

// The four listings over `count` values: the pictures' 10, or the grid's 100.
std::vector<Listing> listings(int count) {
    // The order here must follow the listing numbers, as listing() indexes by number - 1.
    return {
        search(1, Algorithm::SearchMin, Compare::LessEqual, "help1.png", 259, "min", count),
        search(2, Algorithm::SearchMax, Compare::GreaterEqual, "help2.png", 259, "max", count),
        sort(3, Algorithm::SortUp, Compare::GreaterEqual, "help3.png", 351, count),
        sort(4, Algorithm::SortDown, Compare::LessEqual, "help4.png", 347, count),
    };
}

}  // namespace

bool holds(Compare c, float x, float y) {
    switch (c) {
        case Compare::LessEqual:
            return holds<Compare::LessEqual>(x, y);
        case Compare::GreaterEqual:
            return holds<Compare::GreaterEqual>(x, y);
        case Compare::Less:
            return holds<Compare::Less>(x, y);
        case Compare::Greater:
            return holds<Compare::Greater>(x, y);
    }
    // Reached only by a value outside the enum.
    return false;
}

const char *symbol(Compare c) {
    switch (c) {
        case Compare::LessEqual:
            return "<=";
        case Compare::GreaterEqual:
            return ">=";
        case Compare::Less:
            return "<";
        case Compare::Greater:
            return ">";
    }
    return "";
}

int Listing::indexOf(Line line) const {
    // A Line stands at most once in each listing, so the first match is the only one.
    for (int n = 0; n < int(lines.size()); ++n)
        if (lines[n].line == line) return n;
    return -1;
}

// A search has 10 rows of 24 in a height of 259, so its top is 9.5 and row 2 starts at 57.5.
QRectF Listing::lineRect(int index) const {
    return QRectF(0, top() + index * kLinePitch, kPictureWidth, kLinePitch);
}

QRectF Listing::textBox(int index) const {
    // An inside row starts at 28 + 26 = 54 and is 221 wide, so the right edge stays at 275. Unlike
    // lineRect this reads the row itself, so an index of -1 from indexOf must not get here.
    const double x = kLeftMargin + (lines[index].inside ? kIndent : 0);
    return QRectF(x, top() + index * kLinePitch, kPictureWidth - x, kLinePitch);
}

const Listing &listing(int number, int count) {
    // A count other than 100 gets the ten-value table.
    static const std::vector<Listing> line = listings(kLineCount), grid = listings(kGridCount);
    Q_ASSERT(number >= 1 && number <= kCount);
    return (count == kGridCount ? grid : line)[size_t(number - 1)];
}

}  // namespace listings
