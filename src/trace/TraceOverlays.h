#pragma once
// The two overlays of the step player. Each is a child widget laid over a picture and paints
// only itself, so hiding it shows the picture's pixels exactly as they were.

#include <QPixmap>
#include <QWidget>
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
class LineBand : public QWidget {
public:
    explicit LineBand(QWidget *parent);
    void setLine(int listing, int index);  // index 0-based
    int line() const { return index_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int listing_ = 0;
    int index_ = -1;
};
