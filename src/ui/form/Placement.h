#pragma once
// Where the window opens: at its design place and size, kept within the screen's available
// area. It is moved in as far as it needs; only along a side that the area cannot hold is it
// shrunk to the area, and then the layout keeps the controls against its lower right corner.

#include <QRect>

QRect keptOnScreen(QRect window, QRect available);
