#include "canvas/NumberText.h"

#include <cmath>

namespace {
QString signedDigits(double value) {
    const double magnitude = std::fabs(value);
    // Whole numbers below 10^9 print as their digits with 9 significant digits, which the
    // integer conversion gives much faster; every number the program prints is one.
    QString digits = magnitude < 1e9 && magnitude == std::floor(magnitude)
                         ? QString::number(static_cast<qint64>(magnitude))
                         : QString::number(magnitude, 'g', 9);
    digits.prepend(value < 0 ? QLatin1Char('-') : QLatin1Char(' '));
    return digits;
}
}  // namespace

QString numberText(double value) { return signedDigits(value) + QLatin1Char(' '); }

QString countText(double value) { return signedDigits(value); }
