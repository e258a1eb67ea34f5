#pragma once
// Where the window opens and at which scale.
//
// At its design place and size, kept within the screen's available area: it is moved in as
// far as it needs. When the screen cannot hold the designed window at the screen's own scale,
// the program starts at a smaller scale factor (fittingScaleFactor), so that the whole window
// is drawn smaller with the designed proportions, down to 100 %. Only if even that leaves a
// side too long is the window shrunk to the area, and the layout then keeps the controls
// against its lower right corner.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <memory>

class QApplication;

QRect keptOnScreen(QRect window, QRect available);

// The device pixel ratio at which a window of `design` logical pixels with a frame of `frame`
// device pixels fits an area of `area` device pixels: `ratio` itself where it fits, else the
// largest eighth that fits, and never below 1 (nor above `ratio`).
qreal fittingPixelRatio(QSize design, QMargins frame, QSize area, qreal ratio);

// What a desktop's frame takes around the window, in device pixels at that ratio: an
// allowance for the title bar and the borders, since the real frame is known only once the
// window is shown.
QMargins frameAllowance(qreal ratio);

// With the application made: the scale factor (QT_SCALE_FACTOR) at which a new application
// would draw the designed window whole on the screen it opens on, or 0 where the present one
// does.
qreal fittingScaleFactor();

// Makes the application, and makes it again at the factor that fits where the screen cannot
// hold the designed window (Qt takes a scale factor only as an application starts). As for
// any QApplication, argc and argv outlive it.
std::unique_ptr<QApplication> makeFittingApplication(int &argc, char **argv);
