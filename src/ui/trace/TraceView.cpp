#include "trace/TraceView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "arrays/Workbench.h"
#include "canvas/Canvas.h"
#include "form/Texts.h"
#include "plot/Plot.h"
#include "text/Utf8.h"

namespace {
const QColor kPaper(255, 255, 255);
const QColor kAxis(120, 120, 120);
const QColor kValue(40, 40, 40);       // every value of the copy
const QColor kCompared(230, 120, 0);   // the pair or element being compared
const QColor kCandidate(220, 0, 0);    // the running min or max, red as the search's marker
const QColor kInPlace(215, 240, 215);  // the part already in its final place
const QColor kInPlaceText(20, 110, 20);
constexpr double kTickSpacing = 10;  // world units
}  // namespace

TraceView::TraceView(Canvas *canvas) : QWidget(canvas), canvas_(canvas) {
    setObjectName(QStringLiteral("TraceView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double TraceView::radius(const trace::Scene &scene) {
    return scene.count == kGridCells ? 2.5 : 4.5;
}

// The view draws the whole canvas over the plot beneath, so its map is its own: the world's
// square inside what the listing leaves clear, with room for a ring and its pen at every edge.
// The first point, at x = -100, and the values 100 and -100 then show whole.
QPointF TraceView::at(double x, double y) const {
    const double margin = radius(scene_) + 6;
    const QRectF inner = QRectF(rect()).adjusted(coveredLeft_ + margin, margin, -margin, -margin);
    return QPointF(inner.left() + (x + 100) / 200 * inner.width(),
                   inner.top() + (100 - y) / 200 * inner.height());
}

QPointF TraceView::place(const trace::Scene &scene, int position, double value) const {
    const PlotAxis axis = scene.count == kGridCells ? kGridAxis : kLineAxis;
    return at(axis.x(position), value);
}

// Where a mark's letter goes, kept inside the view so a mark at the edge keeps it.
QRectF TraceView::letterBox(const trace::Scene &scene, QPointF centre, bool above) const {
    const double r = radius(scene);
    const double left =
        std::clamp(centre.x() - 20, double(coveredLeft_), std::max(0.0, width() - 40.0));
    const double top = above ? centre.y() - r - 22 : centre.y() + r + 4;
    return QRectF(left, std::clamp(top, 0.0, std::max(0.0, height() - 16.0)), 40, 16);
}

// Everything position p may show with value v: its dot, a mark and a letter either side.
QRect TraceView::footprint(const trace::Scene &scene, int p, double v) const {
    const QPointF centre = place(scene, p, v);
    const double reach = radius(scene) + 6;
    QRectF r(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    r |= letterBox(scene, centre, true);
    r |= letterBox(scene, centre, false);
    return r.toAlignedRect().adjusted(-2, -2, 2, 2);
}

void TraceView::showScene(const trace::Scene &next) {
    const bool whole = !painted_ || next.count != scene_.count || next.sort != scene_.sort ||
                       next.minimum != scene_.minimum || next.passes != scene_.passes;
    if (whole) {
        update();
    } else {
        // A step changes a value or two and moves the marks: only those places repaint.
        QRegion dirty;
        for (int p = 1; p <= next.count; ++p)
            if (next.values[size_t(p)] != scene_.values[size_t(p)] ||
                next.marks[size_t(p)] != scene_.marks[size_t(p)])
                dirty += footprint(next, p, next.values[size_t(p)]) |
                         footprint(scene_, p, scene_.values[size_t(p)]);
        if (!dirty.isEmpty()) update(dirty);
    }
    scene_ = next;
    painted_ = true;
}

void TraceView::relayout(int coveredLeft) {
    setGeometry(canvas_->rect());
    coveredLeft_ = std::clamp(coveredLeft, 0, width() / 4);
    painted_ = false;  // the places of everything moved
    update();
}

void TraceView::forget() {
    painted_ = false;
    scene_ = trace::Scene();
}

void TraceView::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    const QRect area = event->rect();
    const trace::Scene &scene = scene_;
    const PlotAxis axis = scene.count == kGridCells ? kGridAxis : kLineAxis;

    // The paper, and the part already in place after each pass of a sort.
    if (scene.count && scene.sort && scene.passes > 0) {
        const int from = scene.count - scene.passes + 1;
        const QPointF left(at(axis.x(from) - axis.step / 2.0, 0).x(), 0);
        const QPointF right(at(axis.x(scene.count) + axis.step / 2.0, 0).x(), height());
        const QRectF done(left, right);
        // Every pixel is filled once, as if the paper were filled and the part in place over
        // it: the paper around the part, the part well inside its edges, and its rim, which
        // the part's own fill rounds as it always did.
        const QRect inside =
            QRect(QPoint(int(std::ceil(done.left())) + 1, int(std::ceil(done.top())) + 1),
                  QPoint(int(std::floor(done.right())) - 2, int(std::floor(done.bottom())) - 2));
        for (const QRect &r : QRegion(area) - inside) p.fillRect(r, kPaper);
        p.fillRect(inside & area, kInPlace);
        p.save();
        p.setClipRegion(QRegion(done.toAlignedRect()) - inside, Qt::IntersectClip);
        p.fillRect(done, kInPlace);
        p.restore();
        // Its word whole, however narrow the part: at its right end, within the view.
        p.setPen(kInPlaceText);
        const QString word = text(Text::TraceInPlace);
        const double wide = std::max(done.width(), p.fontMetrics().horizontalAdvance(word) + 6.0);
        const double wordLeft = std::clamp(done.right() - wide, double(coveredLeft_),
                                           std::max(double(coveredLeft_), width() - wide));
        p.drawText(QRectF(wordLeft, 2, wide, 20), Qt::AlignCenter, word);
    } else {
        p.fillRect(area, kPaper);
    }
    if (!scene.count) return;

    // A plain cross with a tick every 10 units.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAxis, 1));
    p.drawLine(at(-100, 0), at(100, 0));
    p.drawLine(at(0, -100), at(0, 100));
    for (double v = -100; v <= 100; v += kTickSpacing) {
        p.drawLine(at(v, 0), at(v, 0) + QPointF(0, -3));
        p.drawLine(at(0, v), at(0, v) + QPointF(3, 0));
    }

    const double r = radius(scene);
    // Every dot whose copy may touch the area: a copy lands up to half a device pixel off its
    // centre and reaches a pixel past its radius.
    const QRectF reach = QRectF(area).adjusted(-r - 3, -r - 3, r + 3, r + 3);
    // The dots are one drawn dot copied to whole device pixels: a step that repaints much
    // (a jump) then costs little more than the paper.
    const qreal dpr = devicePixelRatioF();
    const int side = int(std::ceil(2 * r + 2));
    if (dot_.isNull() || dot_.devicePixelRatio() != dpr || dotRadius_ != r) {
        dot_ = QPixmap(QSize(side, side) * dpr);
        dot_.setDevicePixelRatio(dpr);
        dot_.fill(Qt::transparent);
        QPainter d(&dot_);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(Qt::NoPen);
        d.setBrush(kValue);
        d.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r);
        dotRadius_ = r;
    }
    for (int n = 1; n <= scene.count; ++n) {
        const QPointF centre = place(scene, n, scene.values[size_t(n)]);
        if (!reach.contains(centre)) continue;
        const QPointF corner = centre - QPointF(side / 2.0, side / 2.0);
        p.drawPixmap(
            QPointF(std::round(corner.x() * dpr) / dpr, std::round(corner.y() * dpr) / dpr), dot_);
    }

    QFont small = font();
    small.setPointSizeF(8);
    small.setBold(true);
    p.setFont(small);
    // A mark: a larger disc or a ring in its colour, and its letter above or below it.
    auto mark = [&](int position, const QColor &colour, const QString &letter, bool ring,
                    bool above) {
        const QPointF centre = place(scene, position, scene.values[size_t(position)]);
        if (ring) {
            p.setPen(QPen(colour, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, r + 4, r + 4);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(centre, r + 2, r + 2);
        }
        p.setPen(colour);
        p.drawText(letterBox(scene, centre, above), Qt::AlignCenter, letter);
    };
    for (int n = 1; n <= scene.count; ++n) {
        const unsigned char m = scene.marks[size_t(n)];
        if (!m) continue;
        if (m & trace::kMarkCandidate)
            mark(n, kCandidate, text(scene.minimum ? Text::TraceMin : Text::TraceMax), true,
                 !scene.minimum);
        if (m & trace::kMarkI) mark(n, kCompared, text(Text::TraceLetterI), false, true);
        if (m & trace::kMarkNext) mark(n, kCompared, text(Text::TraceLetterNext), false, false);
        if (m & (trace::kMarkReadAbove | trace::kMarkReadBelow))
            mark(n, kCompared, text(Text::TraceLetterI), false, m & trace::kMarkReadAbove);
    }
}

void TraceView::showEvent(QShowEvent *) { canvas_->setCovered(true); }
void TraceView::hideEvent(QHideEvent *) { canvas_->setCovered(false); }

void TraceView::mousePressEvent(QMouseEvent *event) { event->accept(); }

void TraceView::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (left) left();
}

void TraceView::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
