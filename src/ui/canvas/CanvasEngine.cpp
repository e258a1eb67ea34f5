#include "canvas/CanvasEngine.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/DevicePixels.h"
#include "canvas/ThickLine.h"
#include "form/Fonts.h"

CanvasEngine::CanvasEngine(QWidget *widget, bool plain) : widget_(widget), plain_(plain) {}

CanvasEngine::~CanvasEngine() = default;

void CanvasEngine::setPlain(bool plain) {
    if (plain == plain_) return;
    plain_ = plain;
    endPainter();
    image_ = QImage();
    spare_ = QImage();
    clearPending_ = clearUnrequested_ = false;
    base_.reset();
    recording_.reset();
    kept_.clear();
    forgetDrawnTiles();
    forgetFont();
}

void CanvasEngine::setDrawings(CanvasDrawings *drawings) {
    if (drawings == drawings_) return;
    drawings_ = drawings;
    if (!drawings_) return;
    drawings_->started(size_, size_.isEmpty() ? QImage() : image());
    kept_.clear();
    base_.reset();
    recording_.reset();
}

void CanvasEngine::start(QSize size, const QImage &picture) {
    if (size.isEmpty()) return;
    ensureImage(size, picture.isNull() ? 1 : picture.devicePixelRatio());
    if (!picture.isNull()) image_ = picture.copy();
}

bool CanvasEngine::ensureImage(QSize size, qreal dpr) {
    if (drawings_) drawings_->sized(size, dpr);
    const QSize device = (QSizeF(size) * dpr).toSize();
    size_ = size;
    const int columns = (size.width() + kTile - 1) / kTile;
    const int rows = (size.height() + kTile - 1) / kTile;
    if (columns != tileColumns_ || rows != tileRows_) {
        tileColumns_ = columns;
        tileRows_ = rows;
        tiles_.assign(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0)), 0);
    }
    if (image_.size() == device && image_.devicePixelRatio() == dpr) return !image_.isNull();
    base_.reset();
    endPainter();
    forgetFont();
    clearPending_ = false;
    if (device.isEmpty()) {
        image_ = QImage();
        return false;
    }
    image_ = QImage(device, QImage::Format_RGB32);
    if (image_.isNull()) return false;
    image_.setDevicePixelRatio(dpr);
    untouched_ = true;
    spare_ = QImage();  // of the old size
    if (plain_) {
        image_.fill(Qt::white);
        untouched_ = false;
    } else {
        clearPending_ = true;  // white once drawn on or shown, unless a kept picture comes first
    }
    return true;
}

void CanvasEngine::clear() {
    if (drawings_) drawings_->cleared();
    recording_.reset();
    if (image_.isNull()) return;
    if (plain_) {
        image_.fill(Qt::white);
        if (widget_) widget_->update();
        return;
    }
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

namespace {
// Thin strokes stay pixel-exact; thick dots and lines are smoothed.
void setPen(QPainter &p, int width, const QColor &colour) {
    p.setRenderHint(QPainter::Antialiasing, width > 1);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// What a thin dot at `at` fills: the logical pixel it falls in, or at a fractional ratio the
// whole device pixels a thin line through it covers.
QRectF thinDot(QPointF at, qreal dpr) {
    if (fractionalRatio(dpr)) return thinDotOnDevicePixels(at, dpr);
    return QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1);
}
}  // namespace

void CanvasEngine::dot(QPointF at, int width, const QColor &colour) {
    if (drawings_) drawings_->dot(at, width, colour);
    if (drawings_ && recording_)
        recorded_.push_back({Drawing::Dot, at, {}, width, colour, {}, 0, false});
    if (plain_) {
        if (!writableBits()) return;
        QPainter p(&image_);
        setPen(p, width, colour);
        if (width <= 1)
            p.fillRect(thinDot(at, image_.devicePixelRatio()), colour);
        else
            p.drawPoint(at);
    } else if (width <= 1) {
        QPainter *p = painter();
        if (!p) return;
        setPen(*p, width, colour);
        p->fillRect(thinDot(at, image_.devicePixelRatio()), colour);
    } else {
        if (!writableBits()) return;
        const qreal dpr = image_.devicePixelRatio();
        discs_.stamp(image_, at * dpr, width * dpr, colour.rgb());
    }
    touch(QRectF(at, QSizeF(0, 0)), width);
}

void CanvasEngine::line(QPointF a, QPointF b, int width, const QColor &colour) {
    if (drawings_) drawings_->line(a, b, width, colour);
    if (drawings_ && recording_)
        recorded_.push_back({Drawing::Line, a, b, width, colour, {}, 0, false});
    if (plain_ || width <= 1) {
        std::optional<QPainter> own;
        QPainter *p = nullptr;
        if (plain_) {
            if (!writableBits()) return;
            p = &own.emplace(&image_);
        } else {
            p = painter();
        }
        if (!p) return;
        setPen(*p, width, colour);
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
    if (drawings_) drawings_->text(at, text, points, bold, colour);
    if (drawings_ && recording_)
        recorded_.push_back({Drawing::Text, at, {}, 1, colour, text, points, bold});
    const qreal height = lineHeight(points, bold);
    if (plain_) {
        if (!writableBits()) return height;
        QPainter p(&image_);
        p.setFont(font(points, bold));
        p.setPen(colour);
        p.drawText(at + QPointF(0, metrics(points, bold).ascent()), text);
    } else {
        QPainter *p = painter();
        if (!p) return height;
        p->setRenderHint(QPainter::Antialiasing, false);  // as a fresh painter has it
        p->setFont(font(points, bold));
        p->setPen(colour);
        // The painter's own text drawing, as the plain engine's: a layout kept and drawn
        // again rounds the glyphs' place in two steps, its own and the text's, so at a
        // fractional ratio a baseline near a half pixel lands a device pixel off.
        p->drawText(at + QPointF(0, metrics(points, bold).ascent()), text);
    }
    touch(QRectF(at, QSizeF(textWidth(text, points, bold), height)), 1);
    return height;
}

qreal CanvasEngine::lineHeight(double points, bool bold) { return metrics(points, bold).height(); }

const QFont &CanvasEngine::font(double points, bool bold) {
    // The plain engine builds its font afresh every time.
    if (plain_ || !font_ || fontPoints_ != points || fontBold_ != bold) {
        forgetFont();
        font_.emplace(installedDesignFamily());
        font_->setPointSizeF(points);
        font_->setBold(bold);
        fontPoints_ = points;
        fontBold_ = bold;
    }
    return *font_;
}

const QFontMetricsF &CanvasEngine::metrics(double points, bool bold) {
    const QFont &f = font(points, bold);
    if (!fontMetrics_) fontMetrics_.emplace(f, &image_);
    return *fontMetrics_;
}

qreal CanvasEngine::textWidth(const QString &text, double points, bool bold) {
    if (plain_) return metrics(points, bold).horizontalAdvance(text);
    const QFontMetricsF &fm = metrics(points, bold);
    auto known = textWidths_.constFind(text);
    if (known == textWidths_.constEnd())
        known = textWidths_.insert(text, fm.horizontalAdvance(text));
    return *known;
}

void CanvasEngine::forgetFont() {
    font_.reset();
    fontMetrics_.reset();
    textWidths_.clear();
}

void CanvasEngine::touch(QRectF pixelRect, int width) {
    const qreal margin = width / 2.0 + kTouchMargin;
    // The whole pixels the widened rectangle reaches, within the canvas: worked out on the
    // numbers themselves, since every dot of a series comes through here.
    const int left =
        int(std::floor(std::clamp(pixelRect.left() - margin, 0.0, qreal(size_.width()))));
    const int top =
        int(std::floor(std::clamp(pixelRect.top() - margin, 0.0, qreal(size_.height()))));
    const int right =
        int(std::ceil(std::clamp(pixelRect.right() + margin, 0.0, qreal(size_.width())))) - 1;
    const int bottom =
        int(std::ceil(std::clamp(pixelRect.bottom() + margin, 0.0, qreal(size_.height())))) - 1;
    if (left > right || top > bottom) return;
    if (plain_) {
        if (widget_) widget_->update(QRect(QPoint(left, top), QPoint(right, bottom)));
        return;
    }
    markTiles(left / kTile, top / kTile, right / kTile, bottom / kTile);
}

void CanvasEngine::touchLine(QPointF a, QPointF b, int width) {
    // Every pixel the pen changes lies within `margin` of the segment, so in each row of
    // tiles it lies within `margin` of the part of the segment that the row, widened by
    // `margin`, holds.
    const qreal margin = width / 2.0 + kLineMargin;
    const QRectF box = QRectF(a, b).normalized();
    if (plain_ || box.width() <= kTile || box.height() <= kTile) {
        touch(box, width);
        return;
    }
    const int first = std::max(0, int(std::floor((box.top() - margin) / kTile)));
    const int last = std::min(tileRows_ - 1, int(std::floor((box.bottom() + margin) / kTile)));
    const qreal dy = b.y() - a.y(), dx = b.x() - a.x();
    for (int row = first; row <= last; ++row) {
        qreal t0 = (row * kTile - margin - a.y()) / dy;
        qreal t1 = ((row + 1) * kTile + margin - a.y()) / dy;
        if (t0 > t1) std::swap(t0, t1);
        t0 = std::clamp<qreal>(t0, 0, 1);
        t1 = std::clamp<qreal>(t1, 0, 1);
        const qreal x0 = a.x() + dx * t0, x1 = a.x() + dx * t1;
        const int left = std::max(0, int(std::floor((std::min(x0, x1) - margin) / kTile)));
        const int right =
            std::min(tileColumns_ - 1, int(std::floor((std::max(x0, x1) + margin) / kTile)));
        if (left <= right) markTiles(left, row, right, row);
    }
}

void CanvasEngine::markTiles(int left, int top, int right, int bottom) {
    for (int row = top; row <= bottom; ++row) {
        unsigned char *tile = tiles_.data() + size_t(row) * size_t(tileColumns_);
        for (int column = left; column <= right; ++column) tile[column] |= kDrawn | kRequested;
    }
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
        for (unsigned char &tile : tiles_) tile &= ~kRequested;
        widget_->update();
        return;
    }
    // Bands of kBandRows tile rows, each giving its runs of marked tiles, runs that nearly
    // touch joined: rectangles already in the order and shape a region is made of, and few
    // of them, since the painter copies a many-rectangle region span by span.
    const QRect whole(QPoint(), size_);
    std::vector<QRect> rects;
    std::vector<unsigned char> band(static_cast<size_t>(tileColumns_));
    for (int top = 0; top < tileRows_; top += kBandRows) {
        std::fill(band.begin(), band.end(), 0);
        const int bottom = std::min(tileRows_, top + kBandRows);
        for (int row = top; row < bottom; ++row) {
            unsigned char *tile = tiles_.data() + size_t(row) * size_t(tileColumns_);
            for (int column = 0; column < tileColumns_; ++column) {
                band[size_t(column)] |= tile[column] & kRequested;
                tile[column] &= ~kRequested;
            }
        }
        for (int column = 0; column < tileColumns_;) {
            if (!band[size_t(column)]) {
                ++column;
                continue;
            }
            const int start = column;
            int end = column + 1;  // past the last marked tile of the run
            for (int next = end; next < tileColumns_ && next <= end + kBandGap; ++next)
                if (band[size_t(next)]) end = next + 1;
            column = end;
            rects.push_back(
                QRect(start * kTile, top * kTile, (end - start) * kTile, (bottom - top) * kTile) &
                whole);
        }
    }
    if (rects.empty()) return;
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    widget_->update(region);
}

void CanvasEngine::forgetDrawnTiles() {
    for (unsigned char &tile : tiles_) tile &= ~kDrawn;
}

bool CanvasEngine::copyBackDrawnTiles(const QImage &kept) {
    size_t drawn = 0;
    for (unsigned char tile : tiles_) drawn += tile & kDrawn;
    if (drawn == 0) return true;
    if (!image_.isDetached() || 2 * drawn > tiles_.size() || kept.size() != image_.size() ||
        kept.format() != image_.format())
        return false;
    const qreal dpr = image_.devicePixelRatio();
    const int width = image_.width(), height = image_.height();
    const int depth = image_.depth() / 8;
    uchar *bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int row = 0; row < tileRows_; ++row) {
        unsigned char *tile = tiles_.data() + size_t(row) * size_t(tileColumns_);
        const int top = int(std::floor(row * kTile * dpr));
        const int bottom = std::min(height, int(std::ceil((row + 1) * kTile * dpr)));
        for (int column = 0; column < tileColumns_;) {
            if (!(tile[column] & kDrawn)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < tileColumns_ && (tile[column] & kDrawn))
                tile[column++] = kDrawn | kRequested;
            const int left = int(std::floor(start * kTile * dpr));
            const int right = std::min(width, int(std::ceil(column * kTile * dpr)));
            if (left >= right) continue;
            for (int y = top; y < bottom; ++y)
                std::memcpy(bits + y * stride + left * depth, kept.constScanLine(y) + left * depth,
                            size_t(right - left) * size_t(depth));
        }
    }
    scheduleFlush();
    return true;
}

bool CanvasEngine::restore(const PictureState &state, QPointF &current) {
    recording_.reset();
    recorded_.clear();
    // Only a cleared canvas starts alike every time; the plain engine keeps nothing.
    if (plain_ || !clearPending_ || image_.isNull()) return false;
    const Key key{state, image_.size(), image_.devicePixelRatio()};
    for (const KeptPicture &kept : kept_) {
        if (!(kept.key == key)) continue;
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
        forgetDrawnTiles();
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
    kept_.insert(kept_.begin(), KeptPicture{*recording_, image_, current, std::move(setResults),
                                            std::move(recorded_)});
    recorded_.clear();
    if (kept_.size() > kKeptPictures) kept_.pop_back();
    base_ = recording_;
    forgetDrawnTiles();
    recording_.reset();
}

void CanvasEngine::tellAgain(const std::vector<Drawing> &drawings) {
    for (const Drawing &d : drawings) {
        switch (d.kind) {
            case Drawing::Dot:
                drawings_->dot(d.a, d.width, d.colour);
                break;
            case Drawing::Line:
                drawings_->line(d.a, d.b, d.width, d.colour);
                break;
            case Drawing::Text:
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
    const qreal dpr = image_.devicePixelRatio();
    // Rectangle by rectangle: with a plain rectangle as its clip the painter copies whole
    // rows, while a clip of many rectangles makes it work span by span.
    for (const QRect &r : region) {
        if (region.rectCount() > 1) painter.setClipRect(r);
        painter.drawImage(QRectF(r), image_,
                          QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
}
