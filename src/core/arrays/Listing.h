#pragma once
// The array as the console lists it, and when the sorts clear the console. The window
// prints the listing item by item; the clipboard and the input dialog take its text.

#include <QString>

// A listing holds ten number texts (canvas/NumberText.h) to a line: the one-dimensional
// array is one line, the grid ten, line j holding cells (1, j)..(10, j).
constexpr int kListedPerLine = 10;

// Walks the listing of values[0..count): item(value) for each value, lineEnd() after each
// line. The console prints through it; listingText builds on it.
template <typename Item, typename LineEnd>
void walkListing(const float *values, int count, Item &&item, LineEnd &&lineEnd) {
    for (int n = 0; n < count; ++n) {
        item(values[n]);
        if ((n + 1) % kListedPerLine == 0 || n + 1 == count) lineEnd();
    }
}

// The listing's lines joined by line ends, none after the last.
QString listingText(const float *values, int count);

// A sort press counted on from `presses`: the console holds three sorted listings, so the
// fourth clears it first and counts from 1 again.
struct SortPress {
    float presses;
    bool clearConsole;
};
SortPress countSortPress(float presses);
