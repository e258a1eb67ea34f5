#pragma once
// Colour numbers are 0x00BBGGRR.

#include <QColor>
#include <cstdint>

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The colour of a number; only its low 24 bits count.
QColor colourFromNumber(std::uint32_t bgr);

// A series colour number (a whole number below 100,000,000): its low 24 bits, darkened
// until its grey level is at most 200 of 255, so that no series vanishes on the white canvas.
QColor seriesColourFromNumber(double number);
