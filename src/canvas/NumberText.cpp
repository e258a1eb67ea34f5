/*
 * Formats a value as a sign column, minus or blank, then up to nine significant digits; numberText
 * adds a closing blank.
 */
#include "canvas/NumberText.h"

#include <cmath>

namespace {
QString signedDigits(double value) {
    const QString digits = QString::number(std::fabs(value), 'g', 9);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}
}  // namespace

QString numberText(double value) { return signedDigits(value) + QLatin1Char(' '); }

QString countText(double value) { return signedDigits(value); }
