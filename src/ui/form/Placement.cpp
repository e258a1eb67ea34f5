#include "form/Placement.h"

#include <algorithm>

QRect keptOnScreen(QRect window, QRect available) {
    if (available.isEmpty()) return window;
    const int width = std::min(window.width(), available.width());
    const int height = std::min(window.height(), available.height());
    const int left = std::clamp(window.left(), available.left(), available.right() + 1 - width);
    const int top = std::clamp(window.top(), available.top(), available.bottom() + 1 - height);
    return QRect(left, top, width, height);
}
