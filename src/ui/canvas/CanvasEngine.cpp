#include "canvas/CanvasEngine.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/CanvasPens.h"
#include "canvas/ThickLine.h"

CanvasEngine::CanvasEngine(QWidget *widget) : widget_(widget) {}

CanvasEngine::~CanvasEngine() = default;

void CanvasEngine::setDrawings(CanvasDrawings *drawings) {
    if (drawings == drawings_) return;
    drawings_ = drawings;
    if (!drawings_) return;
    drawings_->started(size_, size_.isEmpty() ? QImage() : image());
    kept_.clear();
    base_.reset();
    recording_.reset();
}

bool CanvasEngine::ensureImage(QSize size, qreal dpr) {
    if (drawings_) drawings_->sized(size, dpr);
    const QSize device = (QSizeF(size) * dpr).toSize();
    size_ = size;
    tiles_.resize(size);
    if (image_.size() == device && image_.devicePixelRatio() == dpr) return !image_.isNull();
    base_.reset();
    endPainter();
    font_.forget();
    clearPending_ = false;
    if (device.isEmpty()) {
        image_ = QImage();
        return false;
    }
    image_ = QImage(device, QImage::Format_RGB32);
    if (image_.isNull()) return false;
    image_.setDevicePixelRatio(dpr);
    untouched_ = true;
    spare_ = QImage();     // of the old size
    clearPending_ = true;  // white once drawn on or shown, unless a kept picture comes first
    return true;
}

void CanvasEngine::clear() {
    if (drawings_) drawings_->cleared();
    recording_.reset();
    if (image_.isNull()) return;
    // The screen is asked to follow once the handler is done: by then a kept picture may
    // stand again, and only what was drawn over it needs repainting.
    clearPending_ = true;
    clearUnrequested_ = true;
    scheduleFlush();
}

void CanvasEngine::materialize() {
    if (!clearPending_) return;
    endPainter();
    clearPending_ = false;
    if (!image_.isDetached()) {
        // Shared with a kept picture: memory of its own, so the kept one stays as it is.
        if (spareFits()) {
            spare_.setDevicePixelRatio(image_.devicePixelRatio());
            image_ = std::move(spare_);
        } else {
            QImage fresh(image_.size(), image_.format());
            fresh.setDevicePixelRatio(image_.devicePixelRatio());
            image_ = fresh;
        }
    }
    image_.fill(Qt::white);
    untouched_ = false;
    base_.reset();
    if (clearUnrequested_) {
        clearUnrequested_ = false;
        if (widget_) widget_->update();
    }
}

bool CanvasEngine::spareFits() const {
    return !spare_.isNull() && spare_.isDetached() && spare_.size() == image_.size() &&
           spare_.format() == image_.format() && spare_.bytesPerLine() == image_.bytesPerLine();
}

uchar *CanvasEngine::writableBits() {
    materialize();
    if (image_.isNull()) return nullptr;
    if (!image_.isDetached() && spareFits()) {
        std::memcpy(spare_.bits(), image_.constBits(), size_t(image_.sizeInBytes()));
        spare_.setDevicePixelRatio(image_.devicePixelRatio());
        image_ = std::move(spare_);
    }
    // Otherwise a shared image copies itself here; when that memory cannot be had, the image
    // turns null and nothing is drawn.
    return image_.bits();
}

QPainter *CanvasEngine::painter() {
    if (painter_) return painter_.get();
    if (!writableBits()) return nullptr;
    painter_ = std::make_unique<QPainter>(&image_);
    if (!painter_->isActive()) painter_.reset();
    return painter_.get();
}

void CanvasEngine::record(const CanvasDrawing &drawing) {
    if (recording_) recorded_.push_back(drawing);
}

void CanvasEngine::dot(QPointF at, int width, const QColor &colour) {
    if (drawings_) {
        drawings_->dot(at, width, colour);
        record({CanvasDrawing::Dot, at, {}, width, colour, {}, 0, false});
    }
    if (width <= 1) {
        QPainter *p = painter();
        if (!p) return;
        canvaspens::setPen(*p, width, colour);
        p->fillRect(canvaspens::thinDot(at, image_.devicePixelRatio()), colour);
    } else {
        if (!writableBits()) return;
        const qreal dpr = image_.devicePixelRatio();
        discs_.stamp(image_, at * dpr, width * dpr, colour.rgb());
    }
    touch(QRectF(at, QSizeF(0, 0)), width);
}

void CanvasEngine::line(QPointF a, QPointF b, int width, const QColor &colour) {
    if (drawings_) {
        drawings_->line(a, b, width, colour);
        record({CanvasDrawing::Line, a, b, width, colour, {}, 0, false});
    }
    if (width <= 1) {
        QPainter *p = painter();
        if (!p) return;
        canvaspens::setPen(*p, width, colour);
        p->drawLine(a, b);
    } else {
        if (!writableBits()) return;
        const qreal dpr = image_.devicePixelRatio();
        blendThickLine(image_, a * dpr, b * dpr, width * dpr, colour.rgb());
    }
    touchLine(a, b, width);
}

qreal CanvasEngine::text(QPointF at, const QString &text, double points, bool bold,
                         const QColor &colour) {
    if (drawings_) {
        drawings_->text(at, text, points, bold, colour);
        record({CanvasDrawing::Text, at, {}, 1, colour, text, points, bold});
    }
    const QFontMetricsF &metrics = font_.metrics(points, bold, &image_);
    const qreal height = metrics.height();
    QPainter *p = painter();
    if (!p) return height;
    p->setRenderHint(QPainter::Antialiasing, false);  // as a fresh painter has it
    p->setFont(font_.font(points, bold));
    p->setPen(colour);
    // The painter's own text drawing, as the plain canvas's: a layout kept and drawn again
    // rounds the glyphs' place in two steps, its own and the text's, so at a fractional ratio
    // a baseline near a half pixel would land a device pixel off.
    p->drawText(at + QPointF(0, metrics.ascent()), text);
    touch(QRectF(at, QSizeF(font_.width(text, points, bold, &image_), height)), 1);
    return height;
}

qreal CanvasEngine::lineHeight(double points, bool bold) {
    return font_.metrics(points, bold, &image_).height();
}

void CanvasEngine::touch(QRectF pixelRect, int width) {
    const QRect pixels = tiles_.pixelsReached(pixelRect, width / 2.0 + canvaspens::kTouchMargin);
    if (pixels.isEmpty()) return;
    tiles_.markPixels(pixels);
    scheduleFlush();
}

void CanvasEngine::touchLine(QPointF a, QPointF b, int width) {
    const QRectF box = QRectF(a, b).normalized();
    if (box.width() <= TileTracker::kTile || box.height() <= TileTracker::kTile) {
        touch(box, width);
        return;
    }
    tiles_.markLine(a, b, width / 2.0 + kLineMargin);
    scheduleFlush();
}

void CanvasEngine::scheduleFlush() {
    if (flushScheduled_ || !widget_) return;
    flushScheduled_ = true;
    QMetaObject::invokeMethod(
        widget_, [this] { flushRequests(); }, Qt::QueuedConnection);
}

void CanvasEngine::flushRequests() {
    flushScheduled_ = false;
    if (clearUnrequested_) {
        clearUnrequested_ = false;
        tiles_.dropRequests();
        widget_->update();
        return;
    }
    // Few rectangles, in the order a region is made of: the painter copies a region of many
    // rectangles span by span.
    const std::vector<QRect> rects = tiles_.takeRequests();
    if (rects.empty()) return;
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    widget_->update(region);
}

bool CanvasEngine::copyBackDrawnTiles(const QImage &kept) {
    const size_t drawn = tiles_.drawnCount();
    if (drawn == 0) return true;
    if (!image_.isDetached() || 2 * drawn > tiles_.count() || kept.size() != image_.size() ||
        kept.format() != image_.format())
        return false;
    const qreal dpr = image_.devicePixelRatio();
    const int width = image_.width(), height = image_.height();
    const int depth = image_.depth() / 8;
    const int tile = TileTracker::kTile;
    uchar *bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    tiles_.forEachDrawnRun([&](int row, int start, int end) {
        const int top = int(std::floor(row * tile * dpr));
        const int bottom = std::min(height, int(std::ceil((row + 1) * tile * dpr)));
        const int left = int(std::floor(start * tile * dpr));
        const int right = std::min(width, int(std::ceil(end * tile * dpr)));
        if (left >= right) return;
        for (int y = top; y < bottom; ++y)
            std::memcpy(bits + y * stride + left * depth, kept.constScanLine(y) + left * depth,
                        size_t(right - left) * size_t(depth));
    });
    scheduleFlush();
    return true;
}

bool CanvasEngine::restore(const PictureState &state, QPointF &current) {
    recording_.reset();
    recorded_.clear();
    // Only a cleared canvas starts alike every time.
    if (!clearPending_ || image_.isNull()) return false;
    const Key key{state, image_.size(), image_.devicePixelRatio()};
    if (const KeptPictures::Picture *found = kept_.find(key)) {
        const KeptPictures::Picture &kept = *found;
        // Shared, not copied: a handler that draws nothing more costs no copy. The image's
        // own memory is set aside, so the first drawing copies the picture into memory
        // already paged in rather than into fresh memory, a page fault a page.
        endPainter();
        if (!(base_ && *base_ == key && copyBackDrawnTiles(kept.image))) {
            if (!untouched_ && image_.isDetached()) spare_ = std::move(image_);
            image_ = kept.image;
            untouched_ = false;
            base_ = key;
            if (widget_) widget_->update();
        }
        tiles_.forgetDrawn();
        clearPending_ = false;
        clearUnrequested_ = false;
        if (drawings_) tellAgain(kept.drawings);
        current = kept.current;
        if (kept.setResults) kept.setResults();
        return true;
    }
    recording_ = key;
    return false;
}

void CanvasEngine::keep(QPointF current, std::function<void()> setResults) {
    if (!recording_) return;
    materialize();
    endPainter();  // the kept image must not be drawn on through an open painter
    kept_.keep({*recording_, image_, current, std::move(setResults), std::move(recorded_)});
    recorded_.clear();
    base_ = recording_;
    tiles_.forgetDrawn();
    recording_.reset();
}

void CanvasEngine::tellAgain(const std::vector<CanvasDrawing> &drawings) {
    for (const CanvasDrawing &d : drawings) {
        switch (d.kind) {
            case CanvasDrawing::Dot:
                drawings_->dot(d.a, d.width, d.colour);
                break;
            case CanvasDrawing::Line:
                drawings_->line(d.a, d.b, d.width, d.colour);
                break;
            case CanvasDrawing::Text:
                drawings_->text(d.a, d.text, d.points, d.bold, d.colour);
                break;
        }
    }
}

const QImage &CanvasEngine::image() {
    materialize();
    endPainter();
    return image_;
}

void CanvasEngine::paint(QPainter &painter, const QRegion &region) {
    materialize();
    endPainter();
    if (image_.isNull()) return;
    canvaspens::paintImage(painter, region, image_, size_.width(), size_.height());
}
