#pragma once
// A plain canvas given every drawing of a fast one, kept pictures included, so that the two
// images can be compared at any time: the monkey compares them as it goes.

#include <QImage>

#include "canvas/Canvas.h"
#include "canvas/CanvasEngine.h"
#include "canvas/PlainCanvas.h"

namespace testsupport {

class PlainTwin : public CanvasDrawings {
public:
    // From now on, for as long as the twin lives; it starts from the canvas's picture.
    explicit PlainTwin(Canvas &canvas) : canvas_(canvas) { canvas_.setDrawings(this); }
    ~PlainTwin() override { canvas_.setDrawings(nullptr); }
    PlainTwin(const PlainTwin &) = delete;
    PlainTwin &operator=(const PlainTwin &) = delete;

    // The twin of that canvas; null when it has none.
    static PlainTwin *of(const Canvas &canvas) {
        return dynamic_cast<PlainTwin *>(canvas.drawings());
    }
    // The plain picture as it stands (device pixels).
    const QImage &image() { return plain_.image(); }

    void started(QSize size, const QImage &picture) override { plain_.start(size, picture); }
    void sized(QSize size, qreal dpr) override { plain_.ensureImage(size, dpr); }
    void cleared() override { plain_.clear(); }
    void dot(QPointF at, int width, const QColor &colour) override {
        plain_.dot(at, width, colour);
    }
    void line(QPointF a, QPointF b, int width, const QColor &colour) override {
        plain_.line(a, b, width, colour);
    }
    void text(QPointF at, const QString &text, double points, bool bold,
              const QColor &colour) override {
        plain_.text(at, text, points, bold, colour);
    }

private:
    Canvas &canvas_;
    PlainCanvas plain_;
};

}  // namespace testsupport
