#pragma once
// The pass and the scan as plain loops with no sink: the reference for the body benchmark. In their
// own file, as the library's routines are, so that neither is inlined into or specialised for its
// caller.

#include "arrays/Workbench.h"

void directPass(float *values, int n, Order order, float &swapTemp);
int directScan(const float *values, int n, Extreme kind, float *value);
