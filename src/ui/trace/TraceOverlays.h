#pragma once
// The two overlays of the step player. Each is a child widget laid over a picture and paints
// only itself, so hiding it shows the picture's pixels exactly as they were.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

class Canvas;
class TracePlayer;

// Over the canvas: the trace's copy of the array at the series' x positions, the compared
// pair, the running min or max and the part already in place, each with a letter or a word
// as well as a colour. A press on it is the pupil's wish to leave: the trace ends on the
// release, and the canvas never sees the press.
class TraceView : public QWidget {
public:
    TraceView(Canvas *canvas, TracePlayer *player);
    // Follows the player's step: repaints what the step changed.
    void refresh();
    // The trace ended: the next refresh paints everything.
    void forget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;  // follows the canvas's size
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // What the view shows: the trace's copy, what each position carries, the part in place.
    struct Scene {
        int count = 0;
        bool sort = false, minimum = false;
        int passes = 0;
        std::vector<float> values;         // [1..count]
        std::vector<unsigned char> marks;  // [1..count]
    };
    Scene sceneNow() const;
    static double radius(const Scene &scene);
    QPointF place(const Scene &scene, int position, double value) const;
    QRectF letterBox(const Scene &scene, QPointF centre, bool above) const;
    QRect footprint(const Scene &scene, int position, double value) const;

    Canvas *canvas_;
    TracePlayer *player_;
    Scene scene_;  // as painted
    bool painted_ = false;
    QPixmap dot_;  // one value's dot, at the view's pixel ratio
    double dotRadius_ = 0;
};

// Over a help picture: a light band behind the executed line, at its place from the listing
// table, and a pointer in the margin.
//
// The band is multiplied into what lies beneath it, which costs far more than copying the
// same pixels. So where it can, the band keeps a copy of the picture under it and of each
// line's band drawn over that copy, and paints from them as an opaque widget: a step copies
// two strips and nothing beneath repaints. A copy is exact when the band lies on whole device
// pixels of a backing image and the picture covers everything beneath it; otherwise the band
// is drawn over the picture as it stands.
class LineBand : public QWidget {
public:
    explicit LineBand(QWidget *parent);
    void setLine(int listing, int index);  // index 0-based
    int line() const { return index_; }
    // Plain, the band keeps no copy and is always drawn over the picture: what the copies
    // must look like.
    void setPlain(bool plain);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;  // the copies go: what lies beneath may change

private:
    // What a copy is taken for: the band's size, the pixel ratio, the backing image's format.
    struct Copied {
        QSize size;
        qreal dpr = 1;
        QImage::Format format = QImage::Format_Invalid;
        bool operator==(const Copied &o) const {
            return size == o.size && dpr == o.dpr && format == o.format;
        }
    };
    // What a copy taken now would be for; nothing where none could be exact.
    std::optional<Copied> copyable() const;
    void takeCopy(const Copied &what);  // leaves no copy where the picture does not cover
    bool copied();                      // a copy taken for now stands ready
    void forget();
    QRect stripOf(int index) const;  // what line `index`'s band touches
    void drawBand(QPainter &p, int index) const;
    bool setOpaque(bool opaque);  // true when that changed

    int listing_ = 0;
    int index_ = -1;
    bool plain_ = false;
    std::optional<Copied> copied_;  // what beneath_ and lit_ were taken for
    QImage beneath_;                // the picture under the band; null when it shows through
    std::vector<QImage> lit_;       // for each line, its strip of beneath_ with the band drawn
};
