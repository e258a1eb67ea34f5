/*
 * One bubble pass and one extreme scan over values[1] to values[n]; element 0 is never touched, so
 * callers pass n + 1 floats.
 */
#include "DirectLoops.h"

void directPass(float *values, int n, Order order, float &swapTemp) {
    for (int p = 1; p < n; ++p) {
        // Equal neighbours are exchanged too, so swapTemp changes even on a tie.
        const bool exchange =
            order == Order::Ascending ? values[p] >= values[p + 1] : values[p] <= values[p + 1];
        if (exchange) {
            swapTemp = values[p];
            values[p] = values[p + 1];
            values[p + 1] = swapTemp;
        }
    }
}

int directScan(const float *values, int n, Extreme kind, float *value) {
    float e = values[1];
    int found = 1;
    for (int p = 1; p <= n; ++p) {
        // Ties move on to the later index: Min over 2, 1, 1 returns 3.
        const bool take = kind == Extreme::Min ? values[p] <= e : values[p] >= e;
        if (take) {
            e = values[p];
            found = p;
        }
    }
    *value = e;
    return found;
}
