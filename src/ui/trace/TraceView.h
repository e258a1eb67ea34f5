#pragma once
// The step player's view over the canvas: the trace's copy of the array at the series' x
// positions, the compared pair, the running min or max and the part already in place, each
// with a letter or a word as well as a colour. It is a child laid over the canvas and paints
// only itself, so hiding it shows the canvas's pixels exactly as they were. It is pushed the
// scene of each step and repaints only what the step changed.
//
// A press on it is the pupil's wish to leave: `left` is called on the release, and the
// canvas never sees the press.

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "trace/Scene.h"

class Canvas;

class TraceView : public QWidget {
public:
    explicit TraceView(Canvas *canvas);
    void showScene(const trace::Scene &scene);  // repaints what changed since the last one
    // The canvas's size changed, or how much of its left edge the listing covers: all
    // repaints. The view keeps every point, ring and letter whole and clear of the listing.
    void relayout(int coveredLeft);
    void forget();  // the trace ended: the next scene paints all
    // Where the view draws position p with value v of the scene on show.
    QPointF pointOf(int position, double value) const { return place(scene_, position, value); }

    std::function<void()> left;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;  // the canvas beneath answers nothing now
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    static double radius(const trace::Scene &scene);
    QPointF at(double x, double y) const;  // a world point in the view's own map
    QPointF place(const trace::Scene &scene, int position, double value) const;
    QRectF letterBox(const trace::Scene &scene, QPointF centre, bool above) const;
    QRect footprint(const trace::Scene &scene, int position, double value) const;

    Canvas *canvas_;
    trace::Scene scene_;  // as painted
    bool painted_ = false;
    int coveredLeft_ = 0;
    QPixmap dot_;  // one value's dot, at the view's pixel ratio
    double dotRadius_ = 0;
};
