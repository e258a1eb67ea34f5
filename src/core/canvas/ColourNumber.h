#pragma once
// Colour numbers are 0x00BBGGRR. This is the arithmetic on them, free of any painting type:
// the red, green and blue parts, and the darkening that keeps a series visible on white.

#include <cstdint>

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct Rgb {
    int r = 0, g = 0, b = 0;
    // The colour as 0xRRGGBB, the order of web colours and of QRgb without alpha.
    constexpr std::uint32_t rrggbb() const {
        return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
    }
    constexpr bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

// The parts of a colour number; only its low 24 bits count.
constexpr Rgb rgbFromNumber(std::uint32_t bgr) {
    return {int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)};
}

// The grey level 0..255 of a colour, weighted as Qt's qGray weighs it (11:16:5 of 32).
constexpr int greyLevel(Rgb c) { return (c.r * 11 + c.g * 16 + c.b * 5) / 32; }

// A series must not be lighter than this grey level, or it fades into the white canvas.
constexpr int kSeriesMaxGrey = 200;
// Each darkening step keeps this share of every part (rounded down).
constexpr int kDarkenNumerator = 9;
constexpr int kDarkenDenominator = 10;

constexpr Rgb darkenedOnce(Rgb c) {
    return {c.r * kDarkenNumerator / kDarkenDenominator,
            c.g * kDarkenNumerator / kDarkenDenominator,
            c.b * kDarkenNumerator / kDarkenDenominator};
}

// A series colour number (a whole number below 100,000,000): its low 24 bits, darkened step
// by step until its grey level is at most kSeriesMaxGrey.
Rgb seriesRgbFromNumber(double number);
