#pragma once
// Where the series stand: position k of the one-dimensional array at x = 20k - 120, storage
// position p of the grid at x = 2p - 102. Markers, labels and the quiz use the same places.

struct PlotAxis {
    int count;   // points in the series
    int step;    // x distance between neighbours
    int origin;  // x of position 0
    constexpr double x(int position) const { return step * position + origin; }
};

constexpr PlotAxis kLineAxis{10, 20, -120};
constexpr PlotAxis kGridAxis{100, 2, -102};

constexpr int kSeriesWidth = 4;
constexpr int kMarkerWidth = 5;
constexpr int kPressWidth = 6;
constexpr double kColourNumbers = 100000000.0;
