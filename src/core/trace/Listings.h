#pragma once
// The four help listings as one table: their lines with what each line does, the ink and the
// indent of each, the comparison of the If line, the conditional block the red brackets
// stand around, and where every line stands on its picture. The help pictures are drawn from
// this table, the listings' one body (trace/Body.h) runs the comparison written here, and the
// step player highlights and narrates from it, so a highlighted line is always the line the
// trace executed.
//
// Geometry is in the pictures' logical pixels (the pictures are drawn at twice that).

#include <QRectF>
#include <QString>
#include <vector>

namespace listings {

// What a line does. A step of a trace names its line by this, never by its number; the
// searches and the sorts share the loop and condition lines.
enum class Line : unsigned char {
    TakeFirst,     // min = a(1)        the searches
    TakeValue,     // min = a(i)
    TakePosition,  // n = i
    Red,           // ForeColor = red
    PrintResult,   // Print "min="; min
    Black,         // ForeColor = black
    KeepFirst,     // r = a(1)          the sorts
    ForJ,          // For j = 1 To 9
    Keep,          // r = a(i)
    MoveDown,      // a(i) = a(i + 1)
    MoveUp,        // a(i + 1) = r
    NextJ,         // Next j
    PrintEmpty,    // Print
    ForList,       // For i = 1 To 10   the listing of the sorted values
    PrintValue,    // Print a(i);
    NextList,      // Next i
    ForI,          // For i = ...       both
    If,            // If a(i) <= min Then, If a(i) >= a(i + 1) Then
    EndIf,         // End If
    NextI,         // Next i
};

enum class Ink { Flow, Assignment };  // loops, conditions, their ends, printing; assignments

struct ListingLine {
    Line line;
    Ink ink;
    bool inside;  // inside the condition: indented
    QString text;
};

enum class Algorithm { SearchMin, SearchMax, SortUp, SortDown };

// The comparison of an If line: a(i) against min or max in the searches, a(i) against
// a(i + 1) in the sorts. The listings print <= and >=; a changed listing may print < or >.
enum class Compare : unsigned char { LessEqual, GreaterEqual, Less, Greater };

template <Compare C>
constexpr bool holds(float x, float y) {
    if constexpr (C == Compare::LessEqual) return x <= y;
    if constexpr (C == Compare::GreaterEqual) return x >= y;
    if constexpr (C == Compare::Less) return x < y;
    return x > y;
}
bool holds(Compare c, float x, float y);
// "<=", ">=", "<" or ">", as the listing prints it.
const char *symbol(Compare c);
// The same comparison without equality: <= becomes <, >= becomes >.
constexpr Compare strict(Compare c) {
    return c == Compare::LessEqual      ? Compare::Less
           : c == Compare::GreaterEqual ? Compare::Greater
                                        : c;
}

// How a listing's body runs: as the listing reads, or changed in one place.
struct Description {
    Compare compare;
    bool fromZero = false;   // a search starts with min = 0 (max = 0) and n = 0, not min = a(1)
    bool shrinking = false;  // a sort's inner loop runs For i = 1 To count - j, not To count - 1
    bool operator==(const Description &o) const {
        return compare == o.compare && fromZero == o.fromZero && shrinking == o.shrinking;
    }
};

constexpr int kCount = 4;           // listings, numbered 1..4 as the scroll bar's values
constexpr int kPictureWidth = 275;  // every picture, logical pixels
constexpr double kLinePitch = 24;   // height of one listing line
constexpr double kLeftMargin = 28;  // leaves room for the left bracket
constexpr double kIndent = 26;      // the lines inside the condition

struct Listing {
    int number;  // 1..4
    Algorithm algorithm;
    Compare compare;   // the If line's comparison, the one place it is written
    const char *file;  // the picture's file name
    int height;        // the picture's logical height, its image view's
    std::vector<ListingLine> lines;

    bool isSort() const {
        return algorithm == Algorithm::SortUp || algorithm == Algorithm::SortDown;
    }
    // The listing as it reads.
    Description description() const { return {compare}; }
    // The 0-based index of the line that does `line`, or -1 when this listing has none.
    int indexOf(Line line) const;
    // The lines the brackets stand around: the If line and its End If.
    int conditionFirst() const { return indexOf(Line::If); }
    int conditionLast() const { return indexOf(Line::EndIf); }
    // The top of the first line: the listing stands in the middle of its picture.
    double top() const { return (height - int(lines.size()) * kLinePitch) / 2; }
    // The band of line `index` across the whole picture.
    QRectF lineRect(int index) const;
    // Where the text of line `index` is laid out (left aligned, centred vertically).
    QRectF textBox(int index) const;
};

// Listing 1..4: the minimum search, the maximum search, the ascending and descending sorts,
// as the pictures print them for ten values; with count 100, as they run on the grid's 100
// storage positions (To 100 and To 99 in place of To 10 and To 9).
constexpr int kLineCount = 10, kGridCount = 100;
const Listing &listing(int number, int count = kLineCount);

}  // namespace listings
