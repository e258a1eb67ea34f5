#include "arrays/Workbench.h"

#include "arrays/Stepper.h"
#include "arrays/StoredArray.h"

void FlattenGrid(Workbench &wb) { gridInStorageOrder(wb.Array2, wb.Array1); }

void UnflattenGrid(Workbench &wb) {
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i) wb.Array2[i][j] = wb.Array1[storagePosition(i, j)];
}

// The buttons finish the same steppers that a player steps through.
int scanExtreme(const float *values, int n, Extreme kind, float *value) {
    ScanStepper scan(values, n, kind);
    scan.finish();
    *value = scan.value();
    return scan.found();
}

void bubblePass(float *values, int n, Order order, float &swapTemp) {
    PassStepper(values, n, order, swapTemp).finish();
}
