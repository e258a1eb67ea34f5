#include "canvas/SeriesContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// A little below the luminance that gives exactly 3 : 1, so that rounding to whole parts
// never takes a colour past it.
constexpr double kMaxLuminance = 1.05 / kSeriesMinContrast - 0.05 - 0.005;
// Hues this far from red and further keep their place.
constexpr double kHueKeptFrom = 90;

double linearOf(int part) {
    const double c = part / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

const std::array<double, 256> &linearParts() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int n = 0; n < 256; ++n) t[size_t(n)] = linearOf(n);
        return t;
    }();
    return table;
}

// The largest part whose light is at most `linear`, so darkening never lightens.
int partAtMost(double linear) {
    const auto &t = linearParts();
    return int(std::upper_bound(t.begin(), t.end(), linear) - t.begin()) - 1;
}

// Hue in degrees 0..360 and chroma (largest part less smallest) of a colour.
double hueOf(Rgb c, int &chroma) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    chroma = hi - lo;
    if (chroma == 0) return 0;
    double h;
    if (hi == c.r)
        h = std::fmod(double(c.g - c.b) / chroma + 6, 6);
    else if (hi == c.g)
        h = double(c.b - c.r) / chroma + 2;
    else
        h = double(c.r - c.g) / chroma + 4;
    return h * 60;
}

// The colour of a hue (degrees), with the chroma and the largest part given.
Rgb withHue(double hue, int chroma, int largest) {
    const double sector = hue / 60;
    const double second = chroma * (1 - std::fabs(std::fmod(sector, 2) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(sector) % 6) {
        case 0:
            r = chroma, g = second;
            break;
        case 1:
            r = second, g = chroma;
            break;
        case 2:
            g = chroma, b = second;
            break;
        case 3:
            g = second, b = chroma;
            break;
        case 4:
            r = second, b = chroma;
            break;
        default:
            r = chroma, b = second;
            break;
    }
    const double base = largest - chroma;
    return {int(std::lround(r + base)), int(std::lround(g + base)), int(std::lround(b + base))};
}
}  // namespace

double relativeLuminance(Rgb c) {
    const auto &t = linearParts();
    return 0.2126 * t[size_t(c.r)] + 0.7152 * t[size_t(c.g)] + 0.0722 * t[size_t(c.b)];
}

double contrastOnWhite(Rgb c) { return 1.05 / (relativeLuminance(c) + 0.05); }

double hueDistanceFromRed(Rgb c) {
    int chroma = 0;
    const double h = hueOf(c, chroma);
    return chroma ? std::min(h, 360 - h) : 0;
}

Rgb contrastSeriesRgbFromNumber(double number) {
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(number) & 0xFFFFFF);
    Rgb c = rgbFromNumber(bits);
    int chroma = 0;
    const double hue = hueOf(c, chroma);
    const double fromRed = std::min(hue, 360 - hue);
    if (chroma && fromRed < kHueKeptFrom) {
        // The hues within kHueKeptFrom of red pressed into the part of that arc outside the
        // band, each on its own side: neighbouring hues stay neighbours and keep their order,
        // and greens, cyans and blues stay as they are.
        const double moved = kRedHueBand + fromRed * (kHueKeptFrom - kRedHueBand) / kHueKeptFrom;
        c = withHue(hue <= 180 ? moved : 360 - moved, chroma, std::max({c.r, c.g, c.b}));
    }
    const double light = relativeLuminance(c);
    if (light > kMaxLuminance) {
        // Every part's light scaled alike: the hue stays, the colour only gets darker.
        const double k = kMaxLuminance / light;
        const auto &t = linearParts();
        c = {partAtMost(t[size_t(c.r)] * k), partAtMost(t[size_t(c.g)] * k),
             partAtMost(t[size_t(c.b)] * k)};
    }
    return c;
}
