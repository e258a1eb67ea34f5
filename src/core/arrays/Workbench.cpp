/*
 * Moves the grid to and from Array1, and runs the search and sort through the listings' bodies.
 */
#include "arrays/Workbench.h"

#include "arrays/StoredArray.h"
#include "trace/Body.h"

// Overwrites all 100 positions of Array1, including a one-dimensional array in 1..10.
void FlattenGrid(Workbench &wb) { gridInStorageOrder(wb.Array2, wb.Array1); }

void UnflattenGrid(Workbench &wb) {
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i) wb.Array2[i][j] = wb.Array1[storagePosition(i, j)];
}

// The buttons run the listings' one body with a sink that keeps nothing.
int scanExtreme(const float *values, int n, Extreme kind, float *value) {
    listings::Silent silent;
    return listings::searchAsButton(silent, kind, values, n, value);
}

void bubbleSort(float *values, int n, Order order, int passes, float &swapTemp) {
    listings::Silent silent;
    listings::sortAsButton(silent, order, values, n, passes, swapTemp);
}
