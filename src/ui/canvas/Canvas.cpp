/*
 * Turns drawing calls in world units into pixel calls on one of two backends: the engine, or the
 * plain canvas while plain_ is set. A drawing call first moves the current position, then lets
 * ready() match the map and the image to the widget, and only then converts and forwards its
 * points. Painting goes through ready() as well. Mouse presses travel the other way, from pixels
 * to world units, and leave as signals unless the canvas is covered.
 */
#include "canvas/Canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "canvas/CanvasEngine.h"
#include "canvas/DevicePixels.h"
#include "canvas/NumberText.h"
#include "canvas/PlainCanvas.h"

Canvas::Canvas(QWidget *parent) : QWidget(parent), engine_(std::make_unique<CanvasEngine>(this)) {
    setAttribute(Qt::WA_StaticContents);
    // Qt then no longer erases the background before paintEvent, so the backend has to fill the
    // exposed region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    foreColour_ = palette().color(QPalette::WindowText);
}

Canvas::~Canvas() = default;

// The y axis grows upwards: 100 is the top edge and -100 the bottom.
void Canvas::SetWorldScale() { map_.setWorld(-100, 100, 100, -100); }

// Must run before map_.toPixel, which would otherwise convert with the size of an earlier layout.
bool Canvas::ready() {
    map_.setPixelSize(size());
    if (plain_) return plain_->ensureImage(size(), devicePixelRatioF());
    return engine_->ensureImage(size(), devicePixelRatioF());
}

void Canvas::ClearCanvas() {
    // The position is set before the check for an image, here and in the plotting calls, so
    // relative drawing continues from the right place even if nothing could be drawn.
    current_ = {0, 0};
    if (!ready()) return;
    if (plain_)
        plain_->clear();
    else
        engine_->clear();
}

void Canvas::PlotPoint(double x, double y) { PlotPoint(x, y, foreColour_); }

void Canvas::PlotPoint(double x, double y, const QColor &colour) {
    current_ = {x, y};
    if (!ready()) return;
    if (plain_)
        plain_->dot(map_.toPixel(current_), drawWidth_, colour);
    else
        engine_->dot(map_.toPixel(current_), drawWidth_, colour);
}

void Canvas::PlotLine(double x1, double y1, double x2, double y2, const QColor &colour) {
    current_ = {x2, y2};
    if (!ready()) return;
    QPointF a = map_.toPixel({x1, y1}), b = map_.toPixel({x2, y2});
    // At a whole ratio the painter already covers the same pixels for every stroke, and the
    // window stays pixel for pixel as it was designed.
    const qreal dpr = devicePixelRatioF();
    if (drawWidth_ <= 1 && fractionalRatio(dpr)) {
        a = onDevicePixels(a, dpr);
        b = onDevicePixels(b, dpr);
    }
    if (plain_)
        plain_->line(a, b, drawWidth_, colour);
    else
        engine_->line(a, b, drawWidth_, colour);
}

void Canvas::PlotLineRelative(double dx1, double dy1, double dx2, double dy2) {
    // From position (10, 20), the arguments 1, 2, 3, 4 draw from (11, 22) to (14, 26), and
    // PlotLine leaves the position at that end.
    const double x1 = current_.x() + dx1, y1 = current_.y() + dy1;
    PlotLine(x1, y1, x1 + dx2, y1 + dy2, foreColour_);
}

void Canvas::PrintOnCanvas(double number) {
    const QString text = numberText(number);
    qreal height = 0;
    // Without an image the text is skipped but its height is still needed to advance the position.
    if (!ready())
        height =
            plain_ ? plain_->lineHeight(fontSize_, bold_) : engine_->lineHeight(fontSize_, bold_);
    else if (plain_)
        height = plain_->text(map_.toPixel(current_), text, fontSize_, bold_, foreColour_);
    else
        height = engine_->text(map_.toPixel(current_), text, fontSize_, bold_, foreColour_);
    current_ = {map_.left(), current_.y() + height * map_.worldPerPixelY()};
}

bool Canvas::restoreKeptPicture(const QString &name) {
    // The result can be ignored: the engine refuses to restore into a null image.
    ready();
    if (plain_) return false;  // it keeps nothing
    // The position goes in as part of the picture's key and, on a hit, comes back as the drawing
    // left it.
    return engine_->restore({name, drawWidth_, foreColour_, fontSize_, bold_, current_}, current_);
}

void Canvas::keepPicture(std::function<void()> setResults) {
    if (!plain_) engine_->keep(current_, std::move(setResults));
}

QPointF Canvas::worldToPixel(QPointF world) const {
    // A copy takes the present size, so the conversion is right after a resize even before the
    // next drawing has updated map_.
    WorldMap m = map_;
    m.setPixelSize(size());
    return m.toPixel(world);
}

QPointF Canvas::pixelToWorld(QPointF pixel) const {
    WorldMap m = map_;
    m.setPixelSize(size());
    return m.toWorld(pixel);
}

const QImage &Canvas::image() const { return plain_ ? plain_->image() : engine_->image(); }

void Canvas::setPlain(bool plain) {
    if (plain == bool(plain_)) return;
    // Either way the image and everything kept are dropped, and the next image starts white.
    engine_ = std::make_unique<CanvasEngine>(this);
    // The engine exists beside the plain canvas too, because setDrawings and drawings use it
    // without asking which backend is active.
    plain_ = plain ? std::make_unique<PlainCanvas>(this) : nullptr;
    update();
}

bool Canvas::plain() const { return bool(plain_); }

void Canvas::setDrawings(CanvasDrawings *drawings) { engine_->setDrawings(drawings); }

CanvasDrawings *Canvas::drawings() const { return engine_->drawings(); }

void Canvas::paintEvent(QPaintEvent *event) {
    ready();
    QPainter p(this);
    if (plain_)
        plain_->paint(p, event->region());
    else
        engine_->paint(p, event->region());
}

namespace {
int buttonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            // Other buttons keep Qt's own bit, so the back button gives 8.
            return static_cast<int>(b);
    }
}
}  // namespace

int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

void Canvas::mousePressEvent(QMouseEvent *event) {
    // Remembered per press, because the canvas may be uncovered before the release arrives; a
    // later press overwrites a leftover value.
    swallowRelease_ = covered_;
    if (covered_) {
        emit usedWhileCovered();
        return;
    }
    hideKeyboardAids();  // the pupil took the mouse
    const QPointF w = pixelToWorld(event->position());
    emit mousePressed(buttonCode(event->button()), shiftCode(event->modifiers()),
                      static_cast<float>(w.x()), static_cast<float>(w.y()));
}

void Canvas::mouseReleaseEvent(QMouseEvent *event) {
    if (std::exchange(swallowRelease_, false)) return;
    // Qt sends the release to the pressed widget even when the mouse was dragged off it, hence the
    // test of the position.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
