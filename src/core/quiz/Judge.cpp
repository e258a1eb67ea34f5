/*
 * Tests a press against the square around each extreme point, with positions counted from 1.
 */
#include "quiz/Judge.h"

#include <algorithm>

bool isExtremePress(const float *values, int n, const PlotAxis &axis, float x, float y) {
    if (n < 1) return false;
    const auto [lo, hi] = std::minmax_element(values + 1, values + 1 + n);
    constexpr double kReach = 1;
    for (int p = 1; p <= n; ++p) {
        // Compared by value, so tied extremes count at every position.
        if (values[p] != *lo && values[p] != *hi) continue;
        const double px = axis.x(p), py = values[p];
        if (x >= px - kReach && x <= px + kReach && y >= py - kReach && y <= py + kReach)
            return true;
    }
    return false;
}
