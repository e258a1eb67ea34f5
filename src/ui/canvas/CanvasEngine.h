#pragma once
// What makes the canvas fast, kept apart from what it draws: the backing image at the device
// pixel ratio and one painter open on it from one drawing to the next, a clear done only when
// something is drawn on the image, the pictures kept for a drawing state and copied back
// (KeptPictures.h), the image's own memory set aside while it shows a kept picture, dots
// stamped from kept masks (DiscStamps.h), thick lines blended straight into the image
// (ThickLine.h), the font and the widths of printed numbers kept (CanvasFont.h), and the
// repaint requests cut to the tiles that changed (TileTracker.h).
//
// Each drawing marks the tiles it touched, the marks of one handler become one repaint
// request for just those tiles, and restoring a kept picture over the drawing made on it
// copies back only the tiles drawn on since.
//
// It must look as the plain canvas (PlainCanvas.h) looks, which is what its differential tests
// compare. A listener, when one is set, is told every drawing, kept pictures included, so that
// a test can keep a plain twin and compare the two images at any time.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/CanvasFont.h"
#include "canvas/DiscStamps.h"
#include "canvas/KeptPictures.h"
#include "canvas/TileTracker.h"

class QWidget;

// Told of every drawing the canvas makes, in logical pixels: when a kept picture is copied
// back, its drawings are told again one by one, so a plain canvas given them all holds the
// same picture.
class CanvasDrawings {
public:
    virtual ~CanvasDrawings() = default;
    // Set on a canvas that shows `picture` (null when it has none yet) at `size`.
    virtual void started(QSize size, const QImage &picture) = 0;
    virtual void sized(QSize size, qreal dpr) = 0;  // the image made to match
    virtual void cleared() = 0;
    virtual void dot(QPointF at, int width, const QColor &colour) = 0;
    virtual void line(QPointF a, QPointF b, int width, const QColor &colour) = 0;
    virtual void text(QPointF at, const QString &text, double points, bool bold,
                      const QColor &colour) = 0;
};

class CanvasEngine {
public:
    using PictureState = ::PictureState;

    // `widget` (may be null) is asked to repaint what the drawings change.
    explicit CanvasEngine(QWidget *widget);
    ~CanvasEngine();
    CanvasEngine(const CanvasEngine &) = delete;
    CanvasEngine &operator=(const CanvasEngine &) = delete;

    // Tells `drawings` every drawing from now on (null: none); it starts from the picture as
    // it stands. The pictures kept so far are dropped, as they hold no drawings to tell.
    void setDrawings(CanvasDrawings *drawings);
    CanvasDrawings *drawings() const { return drawings_; }

    // Makes the image match `size` (logical pixels) at `dpr`; a new image is white. False
    // when there is no image to draw on.
    bool ensureImage(QSize size, qreal dpr);
    // Erases to white.
    void clear();
    // At logical pixel positions; `width` in logical pixels.
    void dot(QPointF at, int width, const QColor &colour);
    void line(QPointF a, QPointF b, int width, const QColor &colour);
    // The text with its top-left corner at `at`, in the canvas font of the given size and
    // boldness; returns the height of its line in logical pixels.
    qreal text(QPointF at, const QString &text, double points, bool bold, const QColor &colour);
    qreal lineHeight(double points, bool bold);

    // The image as it stands (device pixels).
    const QImage &image();
    // Copies the parts of `region` (logical pixels) from the image.
    void paint(QPainter &painter, const QRegion &region);

    // Right after a clear: when a picture kept for this state and image stands ready, it is
    // copied in, `current` and the results its drawing left are set as it left them, and the
    // result is true; otherwise false, and the drawings up to keep() make that picture.
    bool restore(const PictureState &state, QPointF &current);
    // Keeps what was drawn since the restore() that gave false, with the position the drawing
    // left and the setter of the results it left.
    void keep(QPointF current, std::function<void()> setResults);

private:
    using Key = KeptPictures::Key;

    // Along a line the tiles are worked out from the segment itself, so a pixel more than
    // around other drawings.
    static constexpr qreal kLineMargin = 3;

    // The image ready to draw on: the pending clear done, given memory of its own (the
    // spare memory where it fits), null when that memory cannot be had.
    uchar *writableBits();
    // The painter open on the writable image; null when there is none.
    QPainter *painter();
    void endPainter() { painter_.reset(); }
    // Does a pending clear, closing the painter first.
    void materialize();
    bool spareFits() const;
    // Marks what a drawing changed (logical pixels, before the margin of the pen) as drawn
    // and to be repainted; a line marks the tiles along it, not its bounding box.
    void touch(QRectF pixelRect, int width);
    void touchLine(QPointF a, QPointF b, int width);
    // The marks to be repainted become one request, once the handler is done.
    void scheduleFlush();
    void flushRequests();
    // Copies the tiles drawn on since the kept picture back from it; false when so much
    // was drawn that sharing the whole picture costs less.
    bool copyBackDrawnTiles(const QImage &kept);
    void record(const CanvasDrawing &drawing);
    void tellAgain(const std::vector<CanvasDrawing> &drawings);

    QWidget *widget_;
    QSize size_;  // logical pixels
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    bool clearPending_ = false;  // the image is logically white
    bool untouched_ = false;     // a new image whose memory was never written
    QImage spare_;               // the image's own memory, set aside while it shows a kept picture
    // The kept picture that the image's memory holds but on the tiles marked drawn.
    std::optional<Key> base_;
    TileTracker tiles_;
    bool flushScheduled_ = false;
    bool clearUnrequested_ = false;  // cleared, but the screen not yet asked to follow
    KeptPictures kept_;
    std::optional<Key> recording_;
    std::vector<CanvasDrawing> recorded_;  // the drawings of the picture being recorded
    CanvasFont font_;
    DiscStamps discs_;
    CanvasDrawings *drawings_ = nullptr;
};
