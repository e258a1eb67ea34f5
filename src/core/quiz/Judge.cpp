#include "quiz/Judge.h"

#include <algorithm>

int currentValues(const Workbench &wb, float (&values)[kGridCells + 1]) {
    if (wb.Array2Active) {
        for (int p = 1; p <= kGridCells; ++p)
            values[p] = wb.Array2[gridFirstIndex(p)][gridSecondIndex(p)];
        return kGridCells;
    }
    if (wb.Array1Active) {
        std::copy(wb.Array1 + 1, wb.Array1 + 1 + kLineLength, values + 1);
        return kLineLength;
    }
    return 0;
}

bool isExtremePress(const float *values, int n, const PlotAxis &axis, float x, float y) {
    if (n < 1) return false;
    const auto [lo, hi] = std::minmax_element(values + 1, values + 1 + n);
    constexpr double kReach = 1;
    for (int p = 1; p <= n; ++p) {
        if (values[p] != *lo && values[p] != *hi) continue;
        const double px = axis.x(p), py = values[p];
        if (x >= px - kReach && x <= px + kReach && y >= py - kReach && y <= py + kReach)
            return true;
    }
    return false;
}
