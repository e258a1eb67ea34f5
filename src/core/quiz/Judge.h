#pragma once
// The quiz's box test, free of any widget.

#include "plot/Plot.h"

// True when (x, y) lies within 1 world unit, bounds included, of the plotted point of a
// position (values[1..n]) whose value is the array's minimum or its maximum.
bool isExtremePress(const float *values, int n, const PlotAxis &axis, float x, float y);
