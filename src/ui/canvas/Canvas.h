#pragma once
// The picture surface: a widget whose drawing lives in a backing image at the device pixel
// ratio, with a world coordinate system and the draw state (width, fore colour, font size,
// bold, current position). Every operation draws into the image and asks for a repaint of
// what it touched; paintEvent only copies the image. How the image is kept, drawn on and
// repainted fast is the engine's (CanvasEngine.h); a plain canvas (PlainCanvas.h) draws
// everything with the painter and keeps nothing.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "canvas/WorldMap.h"
#include "form/Design.h"

class CanvasDrawings;
class CanvasEngine;
class PlainCanvas;
class CanvasOverlay;

// The press's `shift` argument: Shift 1, Ctrl 2, Alt 4, added together.
int shiftCode(Qt::KeyboardModifiers m);

class Canvas : public QWidget {
    Q_OBJECT
    // The keyboard cursor's place among the plotted points, from 1; 0 while it is hidden.
    Q_PROPERTY(int cursorPosition READ cursorPosition)
public:
    explicit Canvas(QWidget *parent = nullptr);
    ~Canvas() override;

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

    // A picture drawn alike every time from a cleared canvas in the same state (the axes):
    // called right after ClearCanvas, it runs `draw` the first time and keeps what it drew;
    // later, for the same size, pixel ratio and draw state, it copies that picture in and
    // leaves the position and each of `results` as the drawing left them. `name` tells the
    // pictures apart.
    template <class... Results>
    void drawKeptPicture(const QString &name, const std::function<void()> &draw,
                         Results &...results) {
        if (restoreKeptPicture(name)) return;
        draw();
        keepPicture(
            [values = std::make_tuple(results...), &results...] { std::tie(results...) = values; });
    }

    void setDrawWidth(int width) { drawWidth_ = width; }
    int drawWidth() const { return drawWidth_; }
    void setForeColour(const QColor &colour) { foreColour_ = colour; }
    QColor foreColour() const { return foreColour_; }
    void setFontSize(double points) { fontSize_ = points; }
    double fontSize() const { return fontSize_; }
    void setBold(bool bold) { bold_ = bold; }
    bool bold() const { return bold_; }
    void setCurrentPosition(double x, double y) { current_ = {x, y}; }
    QPointF currentPosition() const { return current_; }

    QPointF worldToPixel(QPointF world) const;
    QPointF pixelToWorld(QPointF pixel) const;
    // The backing image as it stands (device pixels).
    const QImage &image() const;

    // Plain: drawn by PlainCanvas, everything with the painter and nothing kept. Switching
    // starts from a white image and drops what was kept, the listener of the drawings too.
    void setPlain(bool plain);
    bool plain() const;
    // Tells `drawings` every drawing of the fast canvas from now on (null: none), as a test's
    // plain twin needs them; see CanvasDrawings.
    void setDrawings(CanvasDrawings *drawings);
    CanvasDrawings *drawings() const;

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

    // Something else is shown over the canvas (the step player's trace): a press or a key on
    // it then answers nothing and only says that the canvas was used; the press's release
    // is swallowed too.
    void setCovered(bool covered) { covered_ = covered; }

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
    // A press or a key came while the canvas was covered.
    void usedWhileCovered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The engine's image matched to the widget; false when there is none to draw on.
    bool ready();
    bool restoreKeptPicture(const QString &name);
    void keepPicture(std::function<void()> setResults);

    // The keyboard's cursor and focus frame, laid over the picture (CanvasKeys.cpp).
    CanvasOverlay &overlay();
    void moveCursorTo(int position);
    void showFocusFrame(bool shown);
    void hideKeyboardAids();

    std::unique_ptr<CanvasEngine> engine_;  // the image and all that makes drawing it fast
    std::unique_ptr<PlainCanvas> plain_;    // instead, while the canvas is plain
    WorldMap map_;
    int drawWidth_ = 1;
    QColor foreColour_;
    double fontSize_ = kCanvasFontPoints;
    bool bold_ = false;
    QPointF current_{0, 0};
    CanvasOverlay *overlay_ = nullptr;  // made when the keyboard first needs it
    std::vector<QPointF> cursorPoints_;
    int cursor_ = 0;          // 0, or a place among cursorPoints_ from 1
    size_t cursorCount_ = 0;  // how many points there were when the cursor was placed
    int heldKey_ = 0;         // the key whose release ends a keyboard press
    bool covered_ = false;
    bool swallowRelease_ = false;  // a press came while covered: its release is not a click
};
