#pragma once
// What the keyboard adds over the canvas: the focus frame and the cursor on the chosen point.
// It is a child widget laid over the canvas, shown only while one of them is, and never draws
// into the canvas's picture, so hiding it brings back every pixel beneath.

#include <QWidget>

class Canvas;
class QPainter;

// The frame a control draws along its edge while it has the keyboard focus.
void paintFocusFrame(QPainter &p, const QRect &rect, const QPalette &palette);

// Shows a focus frame over another widget while that widget has the keyboard focus: after
// Tab, Backtab or a shortcut brought it there, or once a key was pressed on it.
class FocusFrameOverlay : public QWidget {
public:
    explicit FocusFrameOverlay(QWidget *watched);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *watched_;
};

class CanvasOverlay : public QWidget {
public:
    explicit CanvasOverlay(Canvas *canvas);
    void setFrame(bool shown);
    bool frame() const { return frame_; }
    // Follows the canvas's cursor and frame: shown while either is.
    void refresh();
    // The rectangle (logical pixels) the cursor covers at a point.
    static QRect cursorRect(QPointF pixel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Canvas *canvas_;
    bool frame_ = false;
    QRect cursorDrawn_;  // where the cursor was last asked to be painted
};
