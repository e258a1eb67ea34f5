#include "canvas/TileTracker.h"

#include <algorithm>
#include <cmath>

void TileTracker::resize(QSize size) {
    size_ = size;
    const int columns = std::max(0, (size.width() + kTile - 1) / kTile);
    const int rows = std::max(0, (size.height() + kTile - 1) / kTile);
    if (columns == columns_ && rows == rows_) return;
    columns_ = columns;
    rows_ = rows;
    marks_.assign(size_t(columns) * size_t(rows), 0);
}

void TileTracker::markLine(QPointF a, QPointF b, qreal margin) {
    // Every pixel within `margin` of the segment lies, in each row of tiles, within `margin`
    // of the part of the segment that the row, widened by `margin`, holds.
    const QRectF box = QRectF(a, b).normalized();
    if (box.height() == 0) {
        markPixels(pixelsReached(box, margin));
        return;
    }
    const int first = std::max(0, int(std::floor((box.top() - margin) / kTile)));
    const int last = std::min(rows_ - 1, int(std::floor((box.bottom() + margin) / kTile)));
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
            std::min(columns_ - 1, int(std::floor((std::max(x0, x1) + margin) / kTile)));
        if (left <= right) markTiles(left, row, right, row);
    }
}

std::vector<QRect> TileTracker::takeRequests() {
    // Each band gives its runs of marked tiles, runs that nearly touch joined: rectangles
    // already in the order and shape a region is made of, and few of them. Worked on local
    // copies, since the marks are bytes that the compiler must assume alias everything.
    const QRect whole(QPoint(), size_);
    const int columns = columns_, rows = rows_;
    unsigned char *const marks = marks_.data();
    std::vector<QRect> rects;
    std::vector<unsigned char> bandMarks(static_cast<size_t>(columns));
    unsigned char *const band = bandMarks.data();
    for (int top = 0; top < rows; top += kBandRows) {
        const int bottom = std::min(rows, top + kBandRows);
        std::fill(band, band + columns, 0);
        for (int row = top; row < bottom; ++row) {
            unsigned char *tile = marks + size_t(row) * size_t(columns);
            for (int column = 0; column < columns; ++column) {
                band[column] |= tile[column] & kRequested;
                tile[column] &= ~kRequested;
            }
        }
        for (int column = 0; column < columns;) {
            if (!band[column]) {
                ++column;
                continue;
            }
            const int start = column;
            int end = column + 1;  // past the last marked tile of the run
            for (int next = end; next < columns && next <= end + kBandGap; ++next)
                if (band[next]) end = next + 1;
            column = end;
            rects.push_back(
                QRect(start * kTile, top * kTile, (end - start) * kTile, (bottom - top) * kTile) &
                whole);
        }
    }
    return rects;
}

void TileTracker::dropRequests() {
    for (unsigned char &tile : marks_) tile &= ~kRequested;
}

void TileTracker::forgetDrawn() {
    for (unsigned char &tile : marks_) tile &= ~kDrawn;
}

size_t TileTracker::drawnCount() const {
    size_t drawn = 0;
    for (unsigned char tile : marks_) drawn += tile & kDrawn;
    return drawn;
}
