#pragma once
// The picture surface: a widget whose drawing lives in a backing image at the device pixel
// ratio, with a world coordinate system and the draw state (width, fore colour, font size,
// bold, current position). Every operation draws into the image and asks for a repaint of
// the rectangle it touched; paintEvent only copies the image.
//
// Speed: one painter stays open on the image from one operation to the next, a clear is
// done only when something is drawn on it, and a picture that a routine always draws alike
// (the axes) is kept and copied. The canvas is cut into small tiles: each operation marks
// the tiles it touched, the marks of one handler become one repaint request for just
// those tiles, and restoring the kept picture over the drawing made on it copies back only
// the tiles drawn on since. Thick dots are stamped from kept coverage masks and thick
// lines blended pixel by pixel rather than stroked.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/DiscStamps.h"
#include "canvas/WorldMap.h"

class CanvasOverlay;

class Canvas : public QWidget {
    Q_OBJECT
    // The keyboard cursor's place among the plotted points, from 1; 0 while it is hidden.
    Q_PROPERTY(int cursorPosition READ cursorPosition)
public:
    explicit Canvas(QWidget *parent = nullptr);

    void SetWorldScale();
    void ClearCanvas();
    void PlotPoint(double x, double y);
    void PlotPoint(double x, double y, const QColor &colour);
    // Absolute: from (x1, y1) to (x2, y2) in the given colour.
    void PlotLine(double x1, double y1, double x2, double y2, const QColor &colour);
    // Relative: from the current position moved by (dx1, dy1) to that point moved by
    // (dx2, dy2), in the fore colour.
    void PlotLineRelative(double dx1, double dy1, double dx2, double dy2);
    // The number text with its top-left corner at the current position; the position
    // then goes to the start of the next line.
    void PrintOnCanvas(double number);

    void setDrawWidth(int width) { drawWidth_ = width; }
    int drawWidth() const { return drawWidth_; }
    void setForeColour(const QColor &colour) { foreColour_ = colour; }
    QColor foreColour() const { return foreColour_; }
    void setFontSize(double points) {
        if (points != fontSize_) forgetFont();
        fontSize_ = points;
    }
    double fontSize() const { return fontSize_; }
    void setBold(bool bold) {
        if (bold != bold_) forgetFont();
        bold_ = bold;
    }
    bool bold() const { return bold_; }
    void setCurrentPosition(double x, double y) { current_ = {x, y}; }
    QPointF currentPosition() const { return current_; }

    QPointF worldToPixel(QPointF world) const;
    QPointF pixelToWorld(QPointF pixel) const;
    // The backing image as it stands (device pixels).
    const QImage &image() const;

    // A picture that the caller draws alike each time from a cleared canvas, given the size,
    // pixel ratio and draw state. Called right after ClearCanvas: if a kept picture was drawn
    // from the same state, it is copied in with the position it left, and the result is
    // true; otherwise false, and the caller draws it and then calls keepPicture.
    bool restoreKeptPicture();
    void keepPicture();

    // ---- the keyboard (CanvasKeys.cpp) ----
    // The points the keyboard cursor steps through, in storage order, in world units; none
    // while nothing is plotted. The cursor keeps its place while their number stays.
    void setCursorPoints(std::vector<QPointF> points);
    int cursorPosition() const;
    int cursorPointCount() const { return int(cursorPoints_.size()); }
    QPointF cursorPoint() const;  // the point under the cursor
    bool focusFrameShown() const;
    // The keyboard placed the cursor; it may be hidden for a while as the picture is redrawn.
    bool cursorPlaced() const { return cursor_ != 0; }

signals:
    // button: 1 left, 2 right, 4 middle, other buttons their own bit; shift: 1 Shift,
    // 2 Ctrl, 4 Alt; x and y in world units.
    void mousePressed(int button, int shift, float x, float y);
    // A left button released over the canvas after a press on it.
    void clicked();
    // The keyboard moved the cursor to a point (0: it was hidden).
    void cursorMoved(int position);
    // A press from the keyboard has been handled, with its release if it has one.
    void keyPressDone();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Everything that decides how a picture drawn from a cleared canvas looks.
    struct PictureKey {
        QSize device;
        qreal dpr;
        int drawWidth;
        QColor fore;
        double fontSize;
        bool bold;
        QPointF current;
        bool operator==(const PictureKey &o) const {
            return device == o.device && dpr == o.dpr && drawWidth == o.drawWidth &&
                   fore == o.fore && fontSize == o.fontSize && bold == o.bold &&
                   current == o.current;
        }
    };
    struct KeptPicture {
        PictureKey key;
        QImage image;
        QPointF current;
    };

    // Tiles, in logical pixels: small enough that a dot or a short line repaints little,
    // large enough that a handler's repaint request stays a short list of rectangles.
    static constexpr int kTile = 8;
    // A repaint request is cut into bands of this many tile rows, and runs of marked tiles
    // in a band that are at most kBandGap tiles apart are joined.
    static constexpr int kBandRows = 2;
    static constexpr int kBandGap = 4;
    enum TileMark : unsigned char { kDrawn = 1, kRequested = 2 };

    // Makes the image match the widget's size and pixel ratio; a new image is white.
    void ensureImage();
    // The image ready to draw on: the pending clear done, the painter open; null when the
    // image's memory cannot be had.
    QPainter *painter();
    void endPainter() const;
    // Does a pending clear, closing the painter first.
    void materialize() const;
    // The image ready to be drawn on without touching a kept picture: materialized, and
    // given memory of its own, the spare memory where it fits.
    void ownImage() const;
    bool spareFits() const;
    void beginPaint(QPainter &p, const QColor &colour);
    // A thick round dot at a pixel position, stamped into the image.
    void stampDisc(QPointF pixel, const QColor &colour);
    // Marks what an operation changed (logical pixels, before the margin of the pen) as
    // drawn and to be repainted; a line marks the tiles along it, not its bounding box.
    void touch(QRectF pixelRect);
    void touchLine(QPointF a, QPointF b);
    void markTiles(int left, int top, int right, int bottom);
    // The marks to be repainted become one request, once the handler is done.
    void scheduleFlush();
    void flushRequests();
    // Copies the tiles drawn on since the kept picture back from it; false when so much
    // was drawn that sharing the whole picture costs less.
    bool copyBackDrawnTiles(const QImage &kept);
    // The image now shows its base picture as it is.
    void forgetDrawnTiles();
    const QFont &canvasFont();
    const QFontMetricsF &canvasMetrics();
    qreal textWidth(const QString &text);
    const QStaticText &laidOut(const QString &text);
    void forgetFont() {
        font_.reset();
        fontMetrics_.reset();
        textWidths_.clear();
        laidOut_.clear();
    }
    PictureKey pictureKey() const;
    // The keyboard's cursor and focus frame, laid over the picture (CanvasKeys.cpp).
    CanvasOverlay &overlay();
    void moveCursorTo(int position);
    void showFocusFrame(bool shown);
    void hideKeyboardAids();

    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    mutable bool clearPending_ = false;  // the image is logically white
    mutable bool untouched_ = false;     // a new image whose memory was never written
    mutable QImage spare_;  // the image's own memory, set aside while it shows a kept picture
    // The kept picture that the image's memory holds but on the tiles marked drawn.
    mutable std::optional<PictureKey> base_;
    std::vector<unsigned char> tiles_;  // TileMark bits, row by row
    int tileColumns_ = 0;
    int tileRows_ = 0;
    bool flushScheduled_ = false;
    mutable bool clearUnrequested_ = false;  // cleared, but the screen not yet asked to follow
    // The last pictures kept, newest first: one per size class, so a resize there and back
    // copies both.
    static constexpr size_t kKeptPictures = 2;
    std::vector<KeptPicture> kept_;
    std::optional<PictureKey> recording_;
    std::optional<QFont> font_;
    std::optional<QFontMetricsF> fontMetrics_;
    QHash<QString, qreal> textWidths_;     // in the canvas font; the numbers repeat
    QHash<QString, QStaticText> laidOut_;  // the same numbers, shaped once in the canvas font
    DiscStamps discs_;
    WorldMap map_;
    int drawWidth_ = 1;
    QColor foreColour_;
    double fontSize_ = 8.25;
    bool bold_ = false;
    QPointF current_{0, 0};
    CanvasOverlay *overlay_ = nullptr;  // made when the keyboard first needs it
    std::vector<QPointF> cursorPoints_;
    int cursor_ = 0;          // 0, or a place among cursorPoints_ from 1
    size_t cursorCount_ = 0;  // how many points there were when the cursor was placed
    int heldKey_ = 0;         // the key whose release ends a keyboard press
};
