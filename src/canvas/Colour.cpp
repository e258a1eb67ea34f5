/*
 * Unpacks colours, red in the lowest byte, and darkens pale ones.
 */
#include "canvas/Colour.h"

#include <cmath>

QColor colourFromNumber(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor seriesColourFromNumber(double number) {
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(number) & 0xFFFFFF);
    QColor c = colourFromNumber(bits);
    constexpr int kMaxGrey = 200;
    // Repeats until grey is at most 200: white goes 255, 229, 206, 185.
    while (qGray(c.rgb()) > kMaxGrey)
        c.setRgb(c.red() * 9 / 10, c.green() * 9 / 10, c.blue() * 9 / 10);
    return c;
}
