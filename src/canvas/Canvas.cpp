#include "canvas/Canvas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/NumberText.h"
#include "canvas/ThickLine.h"
#include "form/Fonts.h"

Canvas::Canvas(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    foreColour_ = palette().color(QPalette::WindowText);
}

void Canvas::SetWorldScale() { map_.setWorld(-100, 100, 100, -100); }

void Canvas::ensureImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    map_.setPixelSize(size());
    const int columns = (width() + kTile - 1) / kTile, rows = (height() + kTile - 1) / kTile;
    if (columns != tileColumns_ || rows != tileRows_) {
        tileColumns_ = columns;
        tileRows_ = rows;
        tiles_.assign(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0)), 0);
    }
    if (image_.size() == device && image_.devicePixelRatio() == dpr) return;
    base_.reset();
    endPainter();
    forgetFont();
    clearPending_ = false;
    if (device.isEmpty()) {
        image_ = QImage();
        return;
    }
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    untouched_ = true;
    spare_ = QImage();     // of the old size
    clearPending_ = true;  // white once drawn on or shown, unless the kept axes come first
}

void Canvas::endPainter() const { painter_.reset(); }

void Canvas::materialize() const {
    if (!clearPending_) return;
    endPainter();
    clearPending_ = false;
    if (!image_.isDetached()) {
        // Shared with the kept picture: memory of its own, so the kept one stays as it is.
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
        const_cast<Canvas *>(this)->update();
    }
}

bool Canvas::spareFits() const {
    return !spare_.isNull() && spare_.isDetached() && spare_.size() == image_.size() &&
           spare_.format() == image_.format() && spare_.bytesPerLine() == image_.bytesPerLine();
}

void Canvas::ownImage() const {
    materialize();
    if (image_.isDetached() || !spareFits()) return;  // otherwise it copies itself when drawn on
    std::memcpy(spare_.bits(), image_.constBits(), size_t(image_.sizeInBytes()));
    spare_.setDevicePixelRatio(image_.devicePixelRatio());
    image_ = std::move(spare_);
}

QPainter *Canvas::painter() {
    ownImage();
    if (!painter_) {
        // Writable first: a shared image copies itself here, and when its memory cannot be
        // had the image turns null and nothing is drawn.
        if (image_.isNull() || !image_.bits()) return nullptr;
        painter_ = std::make_unique<QPainter>(&image_);
        if (!painter_->isActive()) {
            painter_.reset();
            return nullptr;
        }
    }
    return painter_.get();
}

const QImage &Canvas::image() const {
    materialize();
    endPainter();
    return image_;
}

QPointF Canvas::worldToPixel(QPointF world) const {
    WorldMap m = map_;
    m.setPixelSize(size());
    return m.toPixel(world);
}

QPointF Canvas::pixelToWorld(QPointF pixel) const {
    WorldMap m = map_;
    m.setPixelSize(size());
    return m.toWorld(pixel);
}

void Canvas::beginPaint(QPainter &p, const QColor &colour) {
    // Thin strokes stay pixel-exact; thick dots and lines are smoothed.
    p.setRenderHint(QPainter::Antialiasing, drawWidth_ > 1);
    p.setPen(QPen(colour, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::stampDisc(QPointF pixel, const QColor &colour) {
    // Drawn straight into the image: the pending clear first, and a shared image is copied
    // before it changes.
    ownImage();
    const qreal dpr = image_.devicePixelRatio();
    discs_.stamp(image_, pixel * dpr, drawWidth_ * dpr, colour.rgb());
}

void Canvas::touch(QRectF pixelRect) {
    const qreal margin = drawWidth_ / 2.0 + 2;
    const QRect r = pixelRect.adjusted(-margin, -margin, margin, margin).toAlignedRect() & rect();
    if (r.isEmpty()) return;
    markTiles(r.left() / kTile, r.top() / kTile, r.right() / kTile, r.bottom() / kTile);
}

void Canvas::touchLine(QPointF a, QPointF b) {
    // Every pixel the pen changes lies within `margin` of the segment, so in each row of
    // tiles it lies within `margin` of the part of the segment that the row, widened by
    // `margin`, holds.
    const qreal margin = drawWidth_ / 2.0 + 3;
    const QRectF box = QRectF(a, b).normalized();
    if (box.width() <= kTile || box.height() <= kTile) {
        touch(box);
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

void Canvas::markTiles(int left, int top, int right, int bottom) {
    for (int row = top; row <= bottom; ++row) {
        unsigned char *tile = tiles_.data() + size_t(row) * size_t(tileColumns_);
        for (int column = left; column <= right; ++column) tile[column] |= kDrawn | kRequested;
    }
    scheduleFlush();
}

void Canvas::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { flushRequests(); }, Qt::QueuedConnection);
}

void Canvas::flushRequests() {
    flushScheduled_ = false;
    if (clearUnrequested_) {
        clearUnrequested_ = false;
        for (unsigned char &tile : tiles_) tile &= ~kRequested;
        update();
        return;
    }
    // Bands of kBandRows tile rows, each giving its runs of marked tiles, runs that nearly
    // touch joined: rectangles already in the order and shape a region is made of, and few
    // of them, since the painter copies a many-rectangle region span by span.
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
                rect());
        }
    }
    if (rects.empty()) return;
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    update(region);
}

void Canvas::forgetDrawnTiles() {
    for (unsigned char &tile : tiles_) tile &= ~kDrawn;
}

bool Canvas::copyBackDrawnTiles(const QImage &kept) {
    size_t drawn = 0;
    for (unsigned char tile : tiles_) drawn += tile & kDrawn;
    if (drawn == 0) return true;
    if (!image_.isDetached() || 2 * drawn > tiles_.size() || kept.size() != image_.size() ||
        kept.format() != image_.format())
        return false;
    const qreal dpr = image_.devicePixelRatio();
    const int width = image_.width(), height = image_.height();
    const int depth = image_.depth() / 8;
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
                std::memcpy(image_.scanLine(y) + left * depth, kept.constScanLine(y) + left * depth,
                            size_t(right - left) * size_t(depth));
        }
    }
    scheduleFlush();
    return true;
}

void Canvas::ClearCanvas() {
    ensureImage();
    current_ = {0, 0};
    if (image_.isNull()) return;
    // The screen is asked to follow once the handler is done: by then the kept picture may
    // stand again, and only what was drawn over it needs repainting.
    clearPending_ = true;
    clearUnrequested_ = true;
    scheduleFlush();
}

Canvas::PictureKey Canvas::pictureKey() const {
    return {image_.size(), image_.devicePixelRatio(), drawWidth_, foreColour_, fontSize_, bold_,
            current_};
}

bool Canvas::restoreKeptPicture() {
    recording_.reset();
    ensureImage();
    if (!clearPending_) return false;  // only a cleared canvas starts alike every time
    const PictureKey key = pictureKey();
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
            update();
        }
        forgetDrawnTiles();
        clearPending_ = false;
        clearUnrequested_ = false;
        current_ = kept.current;
        return true;
    }
    recording_ = key;
    return false;
}

void Canvas::keepPicture() {
    if (!recording_) return;
    materialize();
    endPainter();  // the kept image must not be drawn on through an open painter
    kept_.insert(kept_.begin(), KeptPicture{*recording_, image_, current_});
    if (kept_.size() > kKeptPictures) kept_.pop_back();
    base_ = recording_;
    forgetDrawnTiles();
    recording_.reset();
}

void Canvas::PlotPoint(double x, double y) { PlotPoint(x, y, foreColour_); }

void Canvas::PlotPoint(double x, double y, const QColor &colour) {
    current_ = {x, y};
    ensureImage();
    if (image_.isNull()) return;
    const QPointF at = map_.toPixel(current_);
    if (drawWidth_ <= 1) {
        QPainter *p = painter();
        if (!p) return;
        beginPaint(*p, colour);
        p->fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), colour);
    } else {
        stampDisc(at, colour);
    }
    touch(QRectF(at, QSizeF(0, 0)));
}

void Canvas::PlotLine(double x1, double y1, double x2, double y2, const QColor &colour) {
    current_ = {x2, y2};
    ensureImage();
    if (image_.isNull()) return;
    const QPointF a = map_.toPixel({x1, y1});
    const QPointF b = map_.toPixel({x2, y2});
    if (drawWidth_ <= 1) {
        QPainter *p = painter();
        if (!p) return;
        beginPaint(*p, colour);
        p->drawLine(a, b);
    } else {
        ownImage();
        const qreal dpr = image_.devicePixelRatio();
        blendThickLine(image_, a * dpr, b * dpr, drawWidth_ * dpr, colour.rgb());
    }
    touchLine(a, b);
}

void Canvas::PlotLineRelative(double dx1, double dy1, double dx2, double dy2) {
    const double x1 = current_.x() + dx1, y1 = current_.y() + dy1;
    PlotLine(x1, y1, x1 + dx2, y1 + dy2, foreColour_);
}

const QFont &Canvas::canvasFont() {
    if (!font_) {
        font_.emplace(installedDesignFamily());
        font_->setPointSizeF(fontSize_);
        font_->setBold(bold_);
    }
    return *font_;
}

const QFontMetricsF &Canvas::canvasMetrics() {
    if (!fontMetrics_) fontMetrics_.emplace(canvasFont(), &image_);
    return *fontMetrics_;
}

qreal Canvas::textWidth(const QString &text) {
    auto known = textWidths_.constFind(text);
    if (known == textWidths_.constEnd())
        known = textWidths_.insert(text, canvasMetrics().horizontalAdvance(text));
    return *known;
}

const QStaticText &Canvas::laidOut(const QString &text) {
    auto known = laidOut_.find(text);
    if (known == laidOut_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), canvasFont());
        known = laidOut_.insert(text, laid);
    }
    return *known;
}

void Canvas::PrintOnCanvas(double number) {
    ensureImage();
    const QString text = numberText(number);
    const QFontMetricsF &fm = canvasMetrics();
    const QPointF at = map_.toPixel(current_);
    if (QPainter *p = image_.isNull() ? nullptr : painter()) {
        p->setRenderHint(QPainter::Antialiasing, false);  // as a fresh painter has it
        p->setFont(canvasFont());
        p->setPen(foreColour_);
        // Shaped once per text and font: the same glyphs at the same place as drawText.
        p->drawStaticText(at, laidOut(text));
        touch(QRectF(at, QSizeF(textWidth(text), fm.height())));
    }
    current_ = {map_.left(), current_.y() + fm.height() * map_.worldPerPixelY()};
}

void Canvas::paintEvent(QPaintEvent *event) {
    ensureImage();
    materialize();
    endPainter();
    QPainter p(this);
    if (image_.isNull()) return;
    const qreal dpr = image_.devicePixelRatio();
    // Rectangle by rectangle: with a plain rectangle as its clip the painter copies whole
    // rows, while a clip of many rectangles makes it work span by span.
    const QRegion &region = event->region();
    for (const QRect &r : region) {
        if (region.rectCount() > 1) p.setClipRect(r);
        p.drawImage(QRectF(r), image_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
}

namespace {
int buttonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return static_cast<int>(b);
    }
}

int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void Canvas::mousePressEvent(QMouseEvent *event) {
    hideKeyboardAids();  // the pupil took the mouse
    const QPointF w = pixelToWorld(event->position());
    emit mousePressed(buttonCode(event->button()), shiftCode(event->modifiers()),
                      static_cast<float>(w.x()), static_cast<float>(w.y()));
}

void Canvas::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
