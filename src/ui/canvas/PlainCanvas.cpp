/*
 * Draws dots, lines and text into one off-screen image and has the widget repaint what changed.
 * ensureImage or start must make the image first; until then drawings leave no mark. Each drawing
 * opens its own painter on the image, then hands its logical bounds to touched, which asks for the
 * repaint; paint later copies from the image.
 */
#include "canvas/PlainCanvas.h"

#include <QPainter>
#include <QWidget>

#include "canvas/CanvasPens.h"
#include "canvas/TileTracker.h"

bool PlainCanvas::ensureImage(QSize size, qreal dpr) {
    size_ = size;
    const QSize device = (QSizeF(size) * dpr).toSize();
    // An image that already fits keeps its picture; any other size or ratio starts again on white.
    // A 101 pixel side at ratio 1.25 gives 126.25, rounded to 126.
    if (image_.size() == device && image_.devicePixelRatio() == dpr) return !image_.isNull();
    image_ = device.isEmpty() ? QImage() : QImage(device, QImage::Format_RGB32);
    if (image_.isNull()) return false;
    image_.setDevicePixelRatio(dpr);
    image_.fill(Qt::white);
    return true;
}

void PlainCanvas::start(QSize size, const QImage &picture) {
    if (size.isEmpty()) return;
    // Called first because it records size_, by which touched and paint work; the copy below then
    // replaces the image it made.
    ensureImage(size, picture.isNull() ? 1 : picture.devicePixelRatio());
    if (!picture.isNull()) image_ = picture.copy();
}

void PlainCanvas::clear() {
    if (image_.isNull()) return;
    image_.fill(Qt::white);
    if (widget_) widget_->update();
}

void PlainCanvas::dot(QPointF at, int width, const QColor &colour) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    canvaspens::setPen(p, width, colour);
    if (width <= 1)
        p.fillRect(canvaspens::thinDot(at, image_.devicePixelRatio()), colour);
    else
        p.drawPoint(at);
    touched(QRectF(at, QSizeF(0, 0)), width);
}

void PlainCanvas::line(QPointF a, QPointF b, int width, const QColor &colour) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    canvaspens::setPen(p, width, colour);
    p.drawLine(a, b);
    // Normalized because a line drawn leftwards gives a negative width: from (10, 5) to (2, 9) the
    // width is -8, which becomes a left edge of 2 and a width of 8.
    touched(QRectF(a, b).normalized(), width);
}

qreal PlainCanvas::text(QPointF at, const QString &text, double points, bool bold,
                        const QColor &colour) {
    const QFont font = canvaspens::font(points, bold);
    const QFontMetricsF metrics(font, &image_);
    // The height is returned even without an image, so a caller can still step to its next line.
    if (image_.isNull()) return metrics.height();
    QPainter p(&image_);
    p.setFont(font);
    p.setPen(colour);
    // drawText takes the baseline, so the top-left corner moves down by the ascent: a top of 10
    // and an ascent of 12 draw at 22.
    p.drawText(at + QPointF(0, metrics.ascent()), text);
    touched(QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height())), 1);
    return metrics.height();
}

qreal PlainCanvas::lineHeight(double points, bool bold) const {
    return QFontMetricsF(canvaspens::font(points, bold), &image_).height();
}

void PlainCanvas::paint(QPainter &painter, const QRegion &region) const {
    if (image_.isNull()) return;
    canvaspens::paintImage(painter, region, image_, size_.width(), size_.height());
}

void PlainCanvas::touched(QRectF pixels, int width) {
    // Half the stroke lies on either side of the bounds, so a dot's empty rectangle still grows to
    // cover its disc.
    const QRect r = pixelsReached(pixels, width / 2.0 + canvaspens::kTouchMargin, size_);
    if (widget_ && !r.isEmpty()) widget_->update(r);
}
