#pragma once

#include <QString>

// A printed number: a blank or a minus sign, the digits, one blank (42 gives " 42 ").
QString numberText(double value);

// A count as text: one blank and the digits, nothing after (3 gives " 3").
QString countText(double value);
