#pragma once
// The two overlays of the step player. Each is a child widget laid over a picture and paints
// only itself, so hiding it shows the picture's pixels exactly as they were.

#include <QWidget>

class Canvas;
class TracePlayer;

// Over the canvas: the trace's copy of the array at the series' x positions, the compared
// pair, the running min or max and the part already in place, each with a letter or a word
// as well as a colour. A press on it is the pupil's wish to leave: the trace ends on the
// release, and the canvas never sees the press.
class TraceView : public QWidget {
public:
    TraceView(Canvas *canvas, TracePlayer *player);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;  // follows the canvas's size
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Canvas *canvas_;
    TracePlayer *player_;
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
