/*
 * Builds a listing's text through walkListing and counts sort presses.
 */
#include "arrays/Listing.h"

#include "canvas/NumberText.h"

namespace {
constexpr int kListingsPerConsole = 3;
}  // namespace

QString listingText(const float *values, int count) {
    QString out;
    // A line end waits here for the next value, so none follows the last line.
    bool lineEnded = false;
    walkListing(
        values, count,
        [&](float v) {
            if (lineEnded) out += QLatin1Char('\n');
            lineEnded = false;
            out += numberText(v);
        },
        [&] { lineEnded = true; });
    return out;
}

SortPress countSortPress(float presses) {
    presses = presses + 1;
    // From 3 presses, the next makes 4 and restarts at 1.
    if (presses > kListingsPerConsole) return {1, true};
    return {presses, false};
}
