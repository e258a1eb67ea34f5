#pragma once
// The four help listings as one table: their lines with what each line does, the ink and the
// indent of each, the conditional block the red brackets stand around, and where every line
// stands on its picture. The help pictures are drawn from this table and the step player
// highlights from it, so a highlighted line is always the line the trace executed.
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

constexpr int kCount = 4;           // listings, numbered 1..4 as the scroll bar's values
constexpr int kPictureWidth = 275;  // every picture, logical pixels
constexpr double kLinePitch = 24;   // height of one listing line
constexpr double kLeftMargin = 28;  // leaves room for the left bracket
constexpr double kIndent = 26;      // the lines inside the condition

struct Listing {
    int number;  // 1..4
    Algorithm algorithm;
    const char *file;  // the picture's file name
    int height;        // the picture's logical height, its image view's
    std::vector<ListingLine> lines;

    bool isSort() const {
        return algorithm == Algorithm::SortUp || algorithm == Algorithm::SortDown;
    }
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

// Listing 1..4: the minimum search, the maximum search, the ascending and descending sorts.
const Listing &listing(int number);

}  // namespace listings
