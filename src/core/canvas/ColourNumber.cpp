/*
 * Cuts a number to 24 bits and darkens it stepwise: white goes 255, 229, 206, 185.
 */
#include "canvas/ColourNumber.h"

Rgb seriesRgbFromNumber(double number) {
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(number) & 0xFFFFFF);
    Rgb c = rgbFromNumber(bits);
    while (greyLevel(c) > kSeriesMaxGrey) c = darkenedOnce(c);
    return c;
}
