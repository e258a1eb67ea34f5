#pragma once
// The current array read in storage order, without writing the Workbench: the grid as
// FlattenGrid would put it into Array1, or the one-dimensional array as it stands. Whatever
// reads the current array (the quiz, the listings, the labels, the clipboard, the step
// player) reads it here, so the order is written once.

#include "arrays/Workbench.h"

enum class ArrayShape { None, Line, Grid };

struct StoredArray {
    ArrayShape shape = ArrayShape::None;
    int count = 0;                      // 10, 100, or 0 with no array
    float values[kGridCells + 1] = {};  // positions 1..count, numbered as in Array1; 0 unused

    const float *begin() const { return values + 1; }
    const float *end() const { return values + 1 + count; }
};

// The grid when it is current, else the one-dimensional array, else no array.
StoredArray storedArray(const Workbench &wb);

// Where storage position p (1..100) stands in the grid as the console lists it: line j holds
// cells (1, j) .. (10, j), so p's row is j and its column i.
struct GridPlace {
    int row, column;
};
constexpr GridPlace gridPlaceOf(int p) {
    return {(p - 1) / kGridSide + 1, (p - 1) % kGridSide + 1};
}

// Cell (i, j) of the grid at out[storagePosition(i, j)], for positions 1..100.
void gridInStorageOrder(const float (&grid)[kGridSide + 1][kGridSide + 1], float *out);
