#pragma once

#include <QString>

// Every font of the design is this family, with the Cyrillic character set.
inline constexpr char kDesignFontFamily[] = "MS Sans Serif";

// The size in points of plain printed text, which the console and the canvas return to
// after a result or a marker printed large.
inline constexpr double kPlainFontPoints = 10;

// Maps the design family to a narrow Cyrillic sans that Linux has (PT Sans, then
// Liberation Sans, then DejaVu Sans). Safe to call more than once.
void ensureFontSubstitutions();

// The installed family the design family is drawn in: the design family itself if it is
// installed with Cyrillic, else the first such substitute, as Qt's substitution picks it.
// Fonts asked for by this name draw the same face, but spare Qt its search for a missing
// family, which asks fontconfig for a sorted fallback list once per script. When no font
// with Cyrillic letters is installed at all, it says so once in the log. Needs the
// application object.
QString installedDesignFamily();
