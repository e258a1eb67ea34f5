#include "form/Placement.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "form/Design.h"

QRect keptOnScreen(QRect window, QRect available) {
    if (available.isEmpty()) return window;
    const int width = std::min(window.width(), available.width());
    const int height = std::min(window.height(), available.height());
    const int left = std::clamp(window.left(), available.left(), available.right() + 1 - width);
    const int top = std::clamp(window.top(), available.top(), available.bottom() + 1 - height);
    return QRect(left, top, width, height);
}

qreal fittingPixelRatio(QSize design, QMargins frame, QSize area, qreal ratio) {
    const double room[] = {double(area.width() - frame.left() - frame.right()),
                           double(area.height() - frame.top() - frame.bottom())};
    const double wanted[] = {design.width() * ratio, design.height() * ratio};
    if (design.isEmpty() || (wanted[0] <= room[0] && wanted[1] <= room[1])) return ratio;
    const double fits = std::min(room[0] / design.width(), room[1] / design.height());
    // Whole eighths: eight logical pixels are a whole number of device pixels, and the step
    // is small enough to lose little of the screen.
    const double eighths = std::floor(fits * 8 + 1e-9) / 8;
    // Never below 100 %: a device pixel smaller than a logical one would lose the canvas's
    // one-pixel ticks; there the window is shrunk instead.
    return std::clamp(eighths, std::min(1.0, double(ratio)), double(ratio));
}

QMargins frameAllowance(qreal ratio) {
    // A title bar of 30 pixels and borders of 4 at 100 %, grown with the desktop's scale.
    auto px = [ratio](int n) { return int(std::ceil(n * ratio)); };
    return QMargins(px(4), px(30), px(4), px(4));
}

qreal fittingScaleFactor() {
    const QRect design(twipsToPixels(kDesignScreenLeft), twipsToPixels(kDesignScreenTop),
                       twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
    QScreen *screen = QGuiApplication::screenAt(design.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry().isEmpty()) return 0;
    const qreal ratio = screen->devicePixelRatio();
    const QSize area = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
    const qreal fit = fittingPixelRatio(design.size(), frameAllowance(ratio), area, ratio);
    if (fit >= ratio) return 0;
    // The screen's ratio is Qt's factor times the screen's own; the factor takes the change.
    bool known = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&known);
    if (!known || factor <= 0) factor = 1;
    return factor * fit / ratio;
}

std::unique_ptr<QApplication> makeFittingApplication(int &argc, char **argv) {
    // Qt takes its own options out of argv; the application made again needs them once more,
    // and keeps them as long as it lives.
    static std::vector<char *> again;
    static int againCount = 0;
    again.assign(argv, argv + argc + 1);
    againCount = argc;
    auto app = std::make_unique<QApplication>(argc, argv);
    if (const qreal factor = fittingScaleFactor(); factor > 0) {
        app.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 8));
        app = std::make_unique<QApplication>(againCount, again.data());
    }
    return app;
}
