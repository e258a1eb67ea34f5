#pragma once
// The canvas drawn the plain way, as Qt's Scribble example draws: the picture lives in an
// image at the device pixel ratio, a clear fills it with white, every drawing opens a painter
// on it, strokes and asks the widget to repaint what it touched. It keeps nothing; the fast
// engine (CanvasEngine.h) must look the same, which is what its tests compare.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

class PlainCanvas {
public:
    // `widget` (may be null) is asked to repaint what the drawings change.
    explicit PlainCanvas(QWidget *widget = nullptr) : widget_(widget) {}

    // Makes the image match `size` (logical pixels) at `dpr`; a new image is white. False
    // when there is no image to draw on.
    bool ensureImage(QSize size, qreal dpr);
    // Starts from a copy of `picture` at `size`.
    void start(QSize size, const QImage &picture);
    void clear();
    // At logical pixel positions; `width` in logical pixels.
    void dot(QPointF at, int width, const QColor &colour);
    void line(QPointF a, QPointF b, int width, const QColor &colour);
    // The text with its top-left corner at `at`; returns the height of its line.
    qreal text(QPointF at, const QString &text, double points, bool bold, const QColor &colour);
    qreal lineHeight(double points, bool bold) const;

    const QImage &image() const { return image_; }
    // Copies the parts of `region` (logical pixels) from the image.
    void paint(QPainter &painter, const QRegion &region) const;

private:
    void touched(QRectF pixels, int width);

    QWidget *widget_;
    QSize size_;
    QImage image_;
};
