#pragma once
// The quiz's box test, free of any widget.

#include "arrays/Workbench.h"
#include "plot/Plot.h"

// The values of the current array in plot order (positions 1..n; index 0 unused): the
// one-dimensional array, or the grid in storage order. Returns n, or 0 with no array.
int currentValues(const Workbench &wb, float (&values)[kGridCells + 1]);

// True when (x, y) lies within 1 world unit, bounds included, of the plotted point of a
// position whose value is the array's minimum or its maximum.
bool isExtremePress(const float *values, int n, const PlotAxis &axis, float x, float y);
