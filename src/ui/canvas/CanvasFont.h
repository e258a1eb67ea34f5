#pragma once
// The fast canvas's text cache: the canvas font of one size and boldness, its metrics on the
// image, and the width of each number printed in it, since the same numbers are printed again
// and again. The glyphs themselves are drawn by the painter's own text drawing every time,
// so that they stand exactly where the plain canvas puts them.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <optional>

class QPaintDevice;

class CanvasFont {
public:
    // The font of that size and boldness; measuring on `device`, which stays the same until
    // forget().
    const QFont &font(double points, bool bold);
    const QFontMetricsF &metrics(double points, bool bold, const QPaintDevice *device);
    qreal width(const QString &text, double points, bool bold, const QPaintDevice *device);
    // Drops everything: the image the metrics were taken on is gone.
    void forget();

private:
    std::optional<QFont> font_;
    double points_ = 0;
    bool bold_ = false;
    std::optional<QFontMetricsF> metrics_;
    QHash<QString, qreal> widths_;
};
