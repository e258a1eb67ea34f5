#pragma once
// Maps the canvas's world rectangle to widget pixels and back; the y flip lives here only.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class WorldMap {
public:
    // The world corners: (left, top) at the widget's top-left, (right, bottom) at its
    // bottom-right. The default is the program's square, y growing upwards.
    void setWorld(double left, double top, double right, double bottom) {
        left_ = left;
        top_ = top;
        right_ = right;
        bottom_ = bottom;
    }
    void setPixelSize(QSizeF size) { size_ = size; }

    QPointF toPixel(QPointF world) const {
        return {(world.x() - left_) / (right_ - left_) * size_.width(),
                (world.y() - top_) / (bottom_ - top_) * size_.height()};
    }
    QPointF toWorld(QPointF pixel) const {
        return {left_ + pixel.x() / size_.width() * (right_ - left_),
                top_ + pixel.y() / size_.height() * (bottom_ - top_)};
    }
    // World units per pixel, along y (negative when y grows upwards).
    double worldPerPixelY() const { return (bottom_ - top_) / size_.height(); }
    double left() const { return left_; }

private:
    double left_ = -100, top_ = 100, right_ = 100, bottom_ = -100;
    QSizeF size_{1, 1};
};
