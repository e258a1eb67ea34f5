/*
 * Copies the current array out of the Workbench, numbering its values from 1.
 */
#include "arrays/StoredArray.h"

#include <algorithm>

void gridInStorageOrder(const float (&grid)[kGridSide + 1][kGridSide + 1], float *out) {
    // Cell (3, 2) goes to 10 * 1 + 3 = 13; out[0] is not written.
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i) out[storagePosition(i, j)] = grid[i][j];
}

StoredArray storedArray(const Workbench &wb) {
    StoredArray a;
    // The grid wins when both flags are set; with neither, count stays 0.
    if (wb.Array2Active) {
        a.shape = ArrayShape::Grid;
        a.count = kGridCells;
        gridInStorageOrder(wb.Array2, a.values);
    } else if (wb.Array1Active) {
        a.shape = ArrayShape::Line;
        a.count = kLineLength;
        std::copy(wb.Array1 + 1, wb.Array1 + 1 + kLineLength, a.values + 1);
    }
    return a;
}
