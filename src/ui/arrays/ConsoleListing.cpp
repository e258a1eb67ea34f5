// The current array listed on the text console, as the new arrays, the sorts, "Значения"
// and "Точки" print it: a line for the one-dimensional array, ten for the grid. Each number
// is its own item, so the console measures each text once however often it is printed.

#include "arrays/Listing.h"
#include "arrays/StoredArray.h"
#include "form/Form1.h"

void Form1::listArray() {
    const StoredArray a = storedArray(wb);
    walkListing(
        a.begin(), a.count, [this](float v) { console.writeNumber(v); },
        [this] { console.endLine(); });
}
