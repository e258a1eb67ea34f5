#pragma once
// The one state record of the window. Every value that outlives a handler is a field here;
// handlers and routines read and write the fields directly.
//
// The untyped number cells are floats: every value the program stores in them is a whole
// number from -120 to 199, which a float holds exactly, and a float field starts at 0.

#include <cstdint>

struct Workbench {
    float Array1[101] = {};  // positions 1..100; index 0 unused
    float MinValue = 0;
    float MaxValue = 0;
    float SwapTemp = 0;
    float PlotX = 0;
    float PlotY = 0;
    float NextX = 0;
    float NextY = 0;
    float Array2[11][11] = {};  // cells (i, j), i, j = 1..10; row and column 0 unused
    float SortPresses = 0;
    float FoundIndex = 0;
    float Span = 0;
    std::int16_t Shift = 0;
    float MinIndex = 0;
    float MaxIndex = 0;
    float CorrectCount = 0;
    std::int16_t ErrorCount = 0;
    double SeriesColour = 0;
    bool Array1Active = false;
    bool Array2Active = false;
    bool MarkMin = false;
    bool MarkMax = false;
    bool Question1Shown = false;
};

// Grid storage order: the first index varies fastest, so cell (i, j) stands at
// position 10 * (j - 1) + i.
constexpr int kGridSide = 10;
constexpr int kGridCells = kGridSide * kGridSide;
constexpr int kLineLength = 10;  // the one-dimensional array

constexpr int storagePosition(int i, int j) { return kGridSide * (j - 1) + i; }
constexpr int gridFirstIndex(int k) { return (k - 1) % kGridSide + 1; }
constexpr int gridSecondIndex(int k) { return (k - 1) / kGridSide + 1; }

// Copies the grid into Array1 positions 1..100 in storage order, and back.
void FlattenGrid(Workbench &wb);
void UnflattenGrid(Workbench &wb);

enum class Extreme { Min, Max };

// The minimum (listing 1) or maximum (listing 2) search of values[1..n], as the search buttons
// run it: the listing's own body (trace/Body.h). Returns the last position that holds the
// extreme; *value receives the extreme. With no values (n < 1) it returns 0 and *value is 0.
int scanExtreme(const float *values, int n, Extreme kind, float *value);

enum class Order { Ascending, Descending };

// `passes` bubble passes over values[1..n], ascending (listing 3) or descending (listing 4),
// as the sort buttons run them: the passes of the listing's own body. Neighbours are
// exchanged through swapTemp when a(p) >= a(p+1) (ascending) or a(p) <= a(p+1) (descending).
void bubbleSort(float *values, int n, Order order, int passes, float &swapTemp);
