/*
 * Moves the grid through Array1, overwriting what it held, and scans or sorts plain arrays whose
 * elements count from 1.
 */
#include "arrays/Workbench.h"

void FlattenGrid(Workbench &wb) {
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i) wb.Array1[storagePosition(i, j)] = wb.Array2[i][j];
}

void UnflattenGrid(Workbench &wb) {
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i) wb.Array2[i][j] = wb.Array1[storagePosition(i, j)];
}

int scanExtreme(const float *values, int n, Extreme kind, float *value) {
    float e = values[1];
    int found = 1;
    for (int p = 1; p <= n; ++p) {
        // Ties count, so the last of equal extremes is reported: 3, 1, 1 gives position 3 for Min.
        const bool take = kind == Extreme::Min ? values[p] <= e : values[p] >= e;
        if (take) {
            e = values[p];
            found = p;
        }
    }
    *value = e;
    return found;
}

void bubblePass(float *values, int n, Order order, float &swapTemp) {
    // One pass only carries the extreme to place n: ascending, 3, 2, 1 becomes 2, 1, 3.
    for (int p = 1; p < n; ++p) {
        const bool exchange =
            order == Order::Ascending ? values[p] >= values[p + 1] : values[p] <= values[p + 1];
        if (exchange) {
            swapTemp = values[p];
            values[p] = values[p + 1];
            values[p + 1] = swapTemp;
        }
    }
}
