/*
 * Holds one font at a time, with metrics and text widths built from it on first use: width() goes
 * through metrics(), and metrics() through font().
 */
#include "canvas/CanvasFont.h"

#include "canvas/CanvasPens.h"

const QFont &CanvasFont::font(double points, bool bold) {
    if (!font_ || points_ != points || bold_ != bold) {
        // The metrics and widths were measured with the old font, so they go with it.
        forget();
        font_ = canvaspens::font(points, bold);
        points_ = points;
        bold_ = bold;
    }
    return *font_;
}

const QFontMetricsF &CanvasFont::metrics(double points, bool bold, const QPaintDevice *device) {
    // Comes first, as a changed size or boldness empties metrics_ here.
    const QFont &f = font(points, bold);
    if (!metrics_) metrics_.emplace(f, device);
    return *metrics_;
}

qreal CanvasFont::width(const QString &text, double points, bool bold, const QPaintDevice *device) {
    const QFontMetricsF &fm = metrics(points, bold, device);
    auto known = widths_.constFind(text);
    if (known == widths_.constEnd()) known = widths_.insert(text, fm.horizontalAdvance(text));
    return *known;
}

void CanvasFont::forget() {
    font_.reset();
    metrics_.reset();
    widths_.clear();
}
