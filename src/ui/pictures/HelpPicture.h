#pragma once
// A help picture drawn from the listing table (trace/Listings.h): the listing in PT Sans, its
// lines in their inks, a thin red hand-drawn bracket on each side of the conditional block.
// Drawn at any pixel ratio, so the help panel shows it as crisp as the canvas text.

#include <QImage>

#include "trace/Listings.h"

// Listing `pic` at `scale` device pixels per logical pixel, 275 logical pixels wide; a null
// image when the PT Sans family is not installed, unless `anyFamily` lets the window's own
// family stand in (for a picture that has no stored copy).
QImage drawHelpPicture(const listings::Listing &pic, qreal scale, bool anyFamily = false);
// The picture with only its three inks blended with white, as an indexed image: how the
// stored pictures are kept small.
QImage toInkPalette(const QImage &image);
