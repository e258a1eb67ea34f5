#include "trace/Listings.h"

namespace listings {
namespace {

constexpr Ink F = Ink::Flow;
constexpr Ink A = Ink::Assignment;

// The minimum or maximum search: `name` is min or max.
std::vector<ListingLine> searchLines(const QString &name, Compare compare) {
    return {
        {Line::TakeFirst, A, false, name + QStringLiteral(" = a(1)")},
        {Line::ForI, F, false, QStringLiteral("For i = 1 To 10")},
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

// The bubble sort: >= sorts ascending, <= descending.
std::vector<ListingLine> sortLines(Compare compare) {
    return {
        {Line::KeepFirst, A, false, QStringLiteral("r = a(1)")},
        {Line::ForJ, F, false, QStringLiteral("For j = 1 To 9")},
        {Line::ForI, F, false, QStringLiteral("For i = 1 To 9")},
        {Line::If, F, false,
         QStringLiteral("If a(i) %1 a(i + 1) Then").arg(QLatin1String(symbol(compare)))},
        {Line::Keep, A, true, QStringLiteral("r = a(i)")},
        {Line::MoveDown, A, true, QStringLiteral("a(i) = a(i + 1)")},
        {Line::MoveUp, A, true, QStringLiteral("a(i + 1) = r")},
        {Line::EndIf, F, false, QStringLiteral("End If")},
        {Line::NextI, F, false, QStringLiteral("Next i")},
        {Line::NextJ, F, false, QStringLiteral("Next j")},
        {Line::PrintEmpty, F, false, QStringLiteral("Print")},
        {Line::ForList, F, false, QStringLiteral("For i = 1 To 10")},
        {Line::PrintValue, F, false, QStringLiteral("Print a(i);")},
        {Line::NextList, F, false, QStringLiteral("Next i")},
    };
}

Listing search(int number, Algorithm algorithm, Compare compare, const char *file, int height,
               const char *name) {
    return {number, algorithm, compare, file, height, searchLines(QLatin1String(name), compare)};
}

Listing sort(int number, Algorithm algorithm, Compare compare, const char *file, int height) {
    return {number, algorithm, compare, file, height, sortLines(compare)};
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
    for (int n = 0; n < int(lines.size()); ++n)
        if (lines[n].line == line) return n;
    return -1;
}

QRectF Listing::lineRect(int index) const {
    return QRectF(0, top() + index * kLinePitch, kPictureWidth, kLinePitch);
}

QRectF Listing::textBox(int index) const {
    const double x = kLeftMargin + (lines[index].inside ? kIndent : 0);
    return QRectF(x, top() + index * kLinePitch, kPictureWidth - x, kLinePitch);
}

const Listing &listing(int number) {
    static const Listing table[kCount] = {
        search(1, Algorithm::SearchMin, Compare::LessEqual, "help1.png", 259, "min"),
        search(2, Algorithm::SearchMax, Compare::GreaterEqual, "help2.png", 259, "max"),
        sort(3, Algorithm::SortUp, Compare::GreaterEqual, "help3.png", 351),
        sort(4, Algorithm::SortDown, Compare::LessEqual, "help4.png", 347),
    };
    Q_ASSERT(number >= 1 && number <= kCount);
    return table[number - 1];
}

}  // namespace listings
