#pragma once
// A text of the texts headers (text/CoreTexts.h, form/Texts.h), which are UTF-8, as a QString.

#include <QString>

inline QString text(const char *utf8) { return QString::fromUtf8(utf8); }
