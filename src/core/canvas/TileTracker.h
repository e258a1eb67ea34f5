#pragma once
// Which parts of the canvas changed, in tiles of a few logical pixels: each drawing marks the
// tiles it touched as drawn and to be repainted; the tiles to be repainted are handed out as
// a short list of rectangles, and the drawn ones tell which parts of a kept picture a drawing
// over it covered. Whole numbers and rectangles only: the canvas engine does the drawing.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <vector>

// The whole pixels of a canvas of `canvas` logical pixels that `rect` widened by `margin`
// reaches, as a rectangle of inclusive bounds; empty when it lies off the canvas.
inline QRect pixelsReached(QRectF rect, qreal margin, QSize canvas) {
    // Clamped before they become whole numbers, so that a drawing far off the canvas cannot
    // overflow them.
    const qreal width = canvas.width(), height = canvas.height();
    const int left = int(std::floor(std::clamp(rect.left() - margin, 0.0, width)));
    const int top = int(std::floor(std::clamp(rect.top() - margin, 0.0, height)));
    const int right = int(std::ceil(std::clamp(rect.right() + margin, 0.0, width))) - 1;
    const int bottom = int(std::ceil(std::clamp(rect.bottom() + margin, 0.0, height))) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

class TileTracker {
public:
    // Tiles, in logical pixels: small enough that a dot or a short line repaints little,
    // large enough that a handler's repaint request stays a short list of rectangles.
    static constexpr int kTile = 8;
    // The rectangles to repaint are cut into bands of this many tile rows, and runs of marked
    // tiles in a band that are at most kBandGap tiles apart are joined.
    static constexpr int kBandRows = 2;
    static constexpr int kBandGap = 4;

    // Tiles for a canvas of `size` logical pixels; the marks stay while the tiles do.
    void resize(QSize size);
    QSize size() const { return size_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    QRect pixelsReached(QRectF rect, qreal margin) const {
        return ::pixelsReached(rect, margin, size_);
    }
    // Marks the tiles holding those pixels.
    void markPixels(const QRect &pixels) {
        if (pixels.isEmpty()) return;
        markTiles(pixels.left() / kTile, pixels.top() / kTile, pixels.right() / kTile,
                  pixels.bottom() / kTile);
    }
    // Marks the tiles within `margin` of the segment from `a` to `b`, row by row along it
    // rather than its bounding box.
    void markLine(QPointF a, QPointF b, qreal margin);

    // The tiles to be repainted, as rectangles of logical pixels in bands of kBandRows tile
    // rows, top to bottom and left to right; none is to be repainted afterwards.
    std::vector<QRect> takeRequests();
    // None is to be repainted: the whole canvas is.
    void dropRequests();
    // None counts as drawn: the image shows its kept picture as it is.
    void forgetDrawn();
    size_t drawnCount() const;
    size_t count() const { return marks_.size(); }
    bool drawn(int column, int row) const { return mark(column, row) & kDrawn; }
    bool requested(int column, int row) const { return mark(column, row) & kRequested; }

    // Calls `f(row, firstColumn, endColumn)` for each run of drawn tiles in a row, top to
    // bottom, and marks the run to be repainted.
    template <class F>
    void forEachDrawnRun(F &&f) {
        for (int row = 0; row < rows_; ++row) {
            unsigned char *tile = marks_.data() + size_t(row) * size_t(columns_);
            for (int column = 0; column < columns_;) {
                if (!(tile[column] & kDrawn)) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < columns_ && (tile[column] & kDrawn))
                    tile[column++] = kDrawn | kRequested;
                f(row, start, column);
            }
        }
    }

private:
    enum Mark : unsigned char { kDrawn = 1, kRequested = 2 };
    unsigned char mark(int column, int row) const {
        return marks_[size_t(row) * size_t(columns_) + size_t(column)];
    }
    void markTiles(int left, int top, int right, int bottom) {
        for (int row = top; row <= bottom; ++row) {
            unsigned char *tile = marks_.data() + size_t(row) * size_t(columns_);
            for (int column = left; column <= right; ++column) tile[column] |= kDrawn | kRequested;
        }
    }

    QSize size_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<unsigned char> marks_;  // Mark bits, row by row
};
