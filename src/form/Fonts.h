#pragma once

// Every font of the design is this family, with the Cyrillic character set.
inline constexpr char kDesignFontFamily[] = "MS Sans Serif";

// Maps the design family to a narrow Cyrillic sans that Linux has (PT Sans, then
// Liberation Sans, then DejaVu Sans). Safe to call more than once.
void ensureFontSubstitutions();
