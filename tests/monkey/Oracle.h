#pragma once
// What the window should show, worked out apart from the program's own code: the current
// array in plot order, where its points stand, and the quiz's verdict on a press.

#include <QImage>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "arrays/Workbench.h"

namespace monkey {

// The world point a press between whole pixels was aimed at, set while it is delivered.
inline std::optional<QPointF> intendedWorld;

// The current array in plot order: the one-dimensional array, or the grid with its first
// index fastest. Empty with no array.
inline std::vector<double> currentValues(const Workbench &wb) {
    std::vector<double> v;
    if (wb.Array2Active) {
        for (int j = 1; j <= 10; ++j)
            for (int i = 1; i <= 10; ++i) v.push_back(wb.Array2[i][j]);
    } else if (wb.Array1Active) {
        for (int k = 1; k <= 10; ++k) v.push_back(wb.Array1[k]);
    }
    return v;
}

// x of plot position k (from 1): 20k - 120 for the one-dimensional array, 2k - 102 for the grid.
inline double plotX(const Workbench &wb, int k) {
    return wb.Array2Active ? 2.0 * k - 102 : 20.0 * k - 120;
}

enum class Verdict { Right, Wrong, EitherWay };

// Right when (x, y) lies within 1 world unit, bounds included, of a point whose value is the
// array's minimum or maximum. A press that misses a bound by less than `slack` may go
// either way, since its world point came from a pixel.
inline Verdict judge(const Workbench &wb, QPointF at, double slack) {
    const std::vector<double> v = currentValues(wb);
    if (v.empty()) return Verdict::Wrong;
    double lo = v[0], hi = v[0];
    for (double x : v) lo = std::min(lo, x), hi = std::max(hi, x);
    bool close = false;
    for (std::size_t p = 0; p < v.size(); ++p) {
        if (v[p] != lo && v[p] != hi) continue;
        const double dx = std::abs(at.x() - plotX(wb, int(p) + 1));
        const double dy = std::abs(at.y() - v[p]);
        if (dx <= 1 && dy <= 1) {
            if (dx < 1 - slack && dy < 1 - slack) return Verdict::Right;
            close = true;
        } else if (dx <= 1 + slack && dy <= 1 + slack) {
            close = true;
        }
    }
    if (!close) return Verdict::Wrong;
    // Right by the numbers, but only just (or just outside): either verdict may stand.
    return slack > 0 ? Verdict::EitherWay : Verdict::Right;
}

// The array as the console lists it: each value as a blank or a minus sign, its digits and a
// blank, ten values to a line.
inline QString listingOf(const std::vector<double> &values) {
    QString text;
    for (std::size_t n = 0; n < values.size(); ++n) {
        if (n && n % 10 == 0) text += QLatin1Char('\n');
        text += QLatin1Char(values[n] < 0 ? '-' : ' ') + QString::number(int(std::abs(values[n]))) +
                QLatin1Char(' ');
    }
    return text;
}

// What an event on the window's menu and the input dialog should have done, worked out by
// the event itself as it is performed, with the window as it stood before.
struct InputIntent {
    bool menuExpected = false, menuShown = false;
    bool dialogShown = false, dialogExpected = false;
    bool grid = false, copied = false;
    std::optional<std::vector<double>> installs;  // what OK should have made the current array
    std::optional<QString> clipboard;             // what the clipboard should hold after
    Workbench wb;                                 // the window before the event
    QString console;
    QImage canvas;
};
inline std::optional<InputIntent> inputIntent;

}  // namespace monkey
