#pragma once
// What makes the canvas fast, kept apart from what it draws: the backing image at the device
// pixel ratio and one painter open on it from one drawing to the next, a clear done only when
// something is drawn on the image, the pictures kept for a drawing state and copied back, the
// image's own memory set aside while it shows a kept picture, dots stamped from kept masks,
// thick lines blended straight into the image, the font and the widths of printed numbers
// kept, and the repaint requests cut to the tiles that changed.
//
// The canvas is cut into small tiles: each drawing marks the tiles it touched, the marks of
// one handler become one repaint request for just those tiles, and restoring a kept picture
// over the drawing made on it copies back only the tiles drawn on since.
//
// Plain, the engine keeps nothing: every clear fills the image at once, every drawing opens
// a painter of its own and strokes with it, every text is drawn as text, and each drawing
// asks for a repaint of what it touched; the fast engine must look the same, which is what
// its differential tests compare. A listener, when one is set, is told every drawing, kept
// pictures included, so that a test can keep a plain twin and compare the two images at any
// time.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/DiscStamps.h"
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
    // Everything a picture drawn from a cleared canvas depends on, besides the image's size
    // and ratio, which the engine adds itself. The world rectangle is not here: the canvas
    // has only the one.
    struct PictureState {
        QString name;  // which picture
        int drawWidth = 1;
        QColor fore;
        double fontSize = 0;
        bool bold = false;
        QPointF current;
        bool operator==(const PictureState &o) const {
            return name == o.name && drawWidth == o.drawWidth && fore == o.fore &&
                   fontSize == o.fontSize && bold == o.bold && current == o.current;
        }
    };

    // `widget` is asked to repaint what the drawings change.
    explicit CanvasEngine(QWidget *widget, bool plain = false);
    ~CanvasEngine();
    CanvasEngine(const CanvasEngine &) = delete;
    CanvasEngine &operator=(const CanvasEngine &) = delete;

    // Switching drops the image and everything kept; the next image starts white.
    void setPlain(bool plain);
    bool plain() const { return plain_; }
    // Tells `drawings` every drawing from now on (null: none); it starts from the picture as
    // it stands. The pictures kept so far are dropped, as they hold no drawings to tell.
    void setDrawings(CanvasDrawings *drawings);
    CanvasDrawings *drawings() const { return drawings_; }
    // Plain: starts from a copy of `picture` at `size` (logical pixels).
    void start(QSize size, const QImage &picture);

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
    struct Key {
        PictureState state;
        QSize device;
        qreal dpr = 1;
        bool operator==(const Key &o) const {
            return state == o.state && device == o.device && dpr == o.dpr;
        }
    };
    // One drawing, as the listener is told it again when a kept picture is restored.
    struct Drawing {
        enum Kind { Dot, Line, Text } kind;
        QPointF a, b;
        int width;
        QColor colour;
        QString text;
        double points;
        bool bold;
    };
    struct KeptPicture {
        Key key;
        QImage image;
        QPointF current;
        std::function<void()> setResults;
        std::vector<Drawing> drawings;  // only while a listener is set
    };

    // What a drawing may change beyond half its pen's width around its outline, in logical
    // pixels: the smoothed edge and the rounding of a dot or a text box to whole pixels.
    static constexpr qreal kTouchMargin = 2;
    // Along a line the tiles are worked out from the segment itself, so a pixel more.
    static constexpr qreal kLineMargin = 3;
    // The last pictures kept, newest first: one per size class, so a resize there and back
    // copies both.
    static constexpr size_t kKeptPictures = 2;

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
    const QFont &font(double points, bool bold);
    const QFontMetricsF &metrics(double points, bool bold);
    qreal textWidth(const QString &text, double points, bool bold);
    void forgetFont();
    void tellAgain(const std::vector<Drawing> &drawings);

    QWidget *widget_;
    bool plain_;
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
    std::vector<KeptPicture> kept_;
    std::optional<Key> recording_;
    std::vector<Drawing> recorded_;  // the drawings of the picture being recorded, to tell again
    // The canvas font of one size and boldness, its metrics on the image, and the widths of
    // the numbers printed in it: the same numbers are printed again and again.
    std::optional<QFont> font_;
    double fontPoints_ = 0;
    bool fontBold_ = false;
    std::optional<QFontMetricsF> fontMetrics_;
    QHash<QString, qreal> textWidths_;
    DiscStamps discs_;
    CanvasDrawings *drawings_ = nullptr;
};
