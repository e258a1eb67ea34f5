#pragma once
// Series colours that every pupil can see: the colour number's low 24 bits with their hue
// moved out of the band around the marker's red (the reds, oranges, pinks and purples pressed
// together beside it; greens, cyans and blues untouched) and darkened, keeping their hue, until
// they stand out from the white canvas at least 3 : 1 (the contrast asked of graphical objects).

#include "canvas/ColourNumber.h"

// The share of white's light a colour gives off (sRGB relative luminance, 0 black, 1 white).
double relativeLuminance(Rgb c);
// How a colour stands out from white: 1 (white) to 21 (black).
double contrastOnWhite(Rgb c);
// Degrees of hue from the marker's red, 0..180; 0 for a grey, which has no hue.
double hueDistanceFromRed(Rgb c);

// Hues kept at least this far from red, and the least contrast on white.
constexpr double kRedHueBand = 45;
constexpr double kSeriesMinContrast = 3;

// A series colour number (a whole number below 100,000,000), drawn so that it shows.
Rgb contrastSeriesRgbFromNumber(double number);
