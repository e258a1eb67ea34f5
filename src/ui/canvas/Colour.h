#pragma once
// Colour numbers (0x00BBGGRR, see ColourNumber.h) as the QColor the painting takes.

#include <QColor>
#include <cstdint>

#include "canvas/ColourNumber.h"

// The colour of a number; only its low 24 bits count.
QColor colourFromNumber(std::uint32_t bgr);

// A series colour number (a whole number below 100,000,000): its low 24 bits, darkened
// until its grey level is at most 200 of 255, so that no series vanishes on the white canvas.
QColor seriesColourFromNumber(double number);

// The same number drawn so that every pupil sees it (SeriesContrast.h).
QColor contrastSeriesColourFromNumber(double number);
