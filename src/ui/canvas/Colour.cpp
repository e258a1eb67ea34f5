/*
 * Each number is worked out as an Rgb first, which toQColor() then turns into an opaque QColor.
 */
#include "canvas/Colour.h"

#include "canvas/SeriesContrast.h"

namespace {
QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

// 0x0000FF gives red.
QColor colourFromNumber(std::uint32_t bgr) { return toQColor(rgbFromNumber(bgr)); }

QColor seriesColourFromNumber(double number) { return toQColor(seriesRgbFromNumber(number)); }

QColor contrastSeriesColourFromNumber(double number) {
    return toQColor(contrastSeriesRgbFromNumber(number));
}
