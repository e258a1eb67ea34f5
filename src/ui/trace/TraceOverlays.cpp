#include "trace/TraceOverlays.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "arrays/Workbench.h"
#include "canvas/Canvas.h"
#include "form/Texts.h"
#include "plot/Plot.h"
#include "trace/TracePlayer.h"

namespace {
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

const QColor kPaper(255, 255, 255);
const QColor kAxis(120, 120, 120);
const QColor kValue(40, 40, 40);       // every value of the copy
const QColor kCompared(230, 120, 0);   // the pair or element being compared
const QColor kCandidate(220, 0, 0);    // the running min or max, red as the search's marker
const QColor kInPlace(215, 240, 215);  // the part already in its final place
const QColor kInPlaceText(20, 110, 20);
const QColor kBand(255, 228, 110);  // multiplied into the picture: white turns yellow
const QColor kPointer(200, 110, 0);
constexpr double kTickSpacing = 10;  // world units
}  // namespace

TraceView::TraceView(Canvas *canvas, TracePlayer *player)
    : QWidget(canvas), canvas_(canvas), player_(player) {
    setObjectName(QStringLiteral("TraceView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->installEventFilter(this);
}

bool TraceView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == canvas_ && event->type() == QEvent::Resize) {
        setGeometry(canvas_->rect());
        painted_ = false;  // the places of everything moved
        refresh();
    }
    return false;
}

namespace {
// What a position carries besides its dot.
enum Mark : unsigned char {
    kMarkI = 1,           // the sorts' a(i), letter above
    kMarkNext = 2,        // the sorts' a(i + 1), letter below
    kMarkCandidate = 4,   // the searches' min (letter below) or max (letter above)
    kMarkReadAbove = 8,   // the searches' a(i), letter above
    kMarkReadBelow = 16,  // the same, below, when the candidate's letter is above
};
}  // namespace

TraceView::Scene TraceView::sceneNow() const {
    Scene scene;
    const trace::Trace *t = player_->currentTrace();
    const trace::Cursor *c = player_->cursor();
    if (!t || !c) return scene;
    const listings::Listing &listing = listings::listing(t->listing());
    scene.count = t->count();
    scene.sort = listing.isSort();
    scene.minimum = listing.algorithm == listings::Algorithm::SearchMin;
    scene.values.assign(c->values(), c->values() + t->count() + 1);
    scene.marks.assign(size_t(t->count()) + 1, 0);
    const trace::Step &s = c->step();
    if (scene.sort) {
        scene.passes = s.passes;
        using listings::Line;
        const bool pair = s.line == Line::If || s.line == Line::Keep || s.line == Line::MoveDown ||
                          s.line == Line::MoveUp;
        if (pair && s.i >= 1 && s.i < t->count()) {
            scene.marks[s.i] |= kMarkI;
            scene.marks[size_t(s.i) + 1] |= kMarkNext;
        }
    } else {
        if (s.n >= 1) scene.marks[s.n] |= kMarkCandidate;
        if (s.first >= 1 && s.line != listings::Line::TakeFirst)
            scene.marks[s.first] |= s.n >= 1 && !scene.minimum ? kMarkReadBelow : kMarkReadAbove;
    }
    return scene;
}

double TraceView::radius(const Scene &scene) { return scene.count == kGridCells ? 2.5 : 4.5; }

QPointF TraceView::place(const Scene &scene, int position, double value) const {
    const PlotAxis axis = scene.count == kGridCells ? kGridAxis : kLineAxis;
    return canvas_->worldToPixel(QPointF(axis.x(position), value));
}

// Where a mark's letter goes, kept inside the view so a mark at the edge keeps it.
QRectF TraceView::letterBox(const Scene &scene, QPointF centre, bool above) const {
    const double r = radius(scene);
    const double left = std::clamp(centre.x() - 20, 0.0, std::max(0.0, width() - 40.0));
    const double top = above ? centre.y() - r - 22 : centre.y() + r + 4;
    return QRectF(left, std::clamp(top, 0.0, std::max(0.0, height() - 16.0)), 40, 16);
}

// Everything position p may show with value v: its dot, a mark and a letter either side.
QRect TraceView::footprint(const Scene &scene, int p, double v) const {
    const QPointF centre = place(scene, p, v);
    const double reach = radius(scene) + 6;
    QRectF r(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    r |= letterBox(scene, centre, true);
    r |= letterBox(scene, centre, false);
    return r.toAlignedRect().adjusted(-2, -2, 2, 2);
}

void TraceView::refresh() {
    Scene next = sceneNow();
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
    scene_ = std::move(next);
    painted_ = true;
}

void TraceView::forget() {
    painted_ = false;
    scene_ = Scene();
}

void TraceView::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    const QRect area = event->rect();
    const Scene &scene = scene_;
    auto at = [this](double x, double y) { return canvas_->worldToPixel(QPointF(x, y)); };
    const PlotAxis axis = scene.count == kGridCells ? kGridAxis : kLineAxis;

    // The paper, and the part already in place after each pass of a sort.
    if (scene.count && scene.sort && scene.passes > 0) {
        const int from = scene.count - scene.passes + 1;
        const QPointF left = at(axis.x(from) - axis.step / 2.0, 100);
        const QPointF right = at(axis.x(scene.count) + axis.step / 2.0, -100);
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
        p.setPen(kInPlaceText);
        p.drawText(QRectF(left.x(), 2, right.x() - left.x(), 20), Qt::AlignCenter,
                   text(Text::TraceInPlace));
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
    const QRectF reach = QRectF(area).adjusted(-r - 1, -r - 1, r + 1, r + 1);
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
        if (m & kMarkCandidate)
            mark(n, kCandidate, text(scene.minimum ? Text::TraceMin : Text::TraceMax), true,
                 !scene.minimum);
        if (m & kMarkI) mark(n, kCompared, text(Text::TraceLetterI), false, true);
        if (m & kMarkNext) mark(n, kCompared, text(Text::TraceLetterNext), false, false);
        if (m & (kMarkReadAbove | kMarkReadBelow))
            mark(n, kCompared, text(Text::TraceLetterI), false, m & kMarkReadAbove);
    }
}

void TraceView::mousePressEvent(QMouseEvent *event) { event->accept(); }

void TraceView::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    player_->end();
}

void TraceView::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

LineBand::LineBand(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TraceBand"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect LineBand::stripOf(int index) const {
    return listing_ >= 1 && index >= 0
               ? listings::listing(listing_).lineRect(index).toAlignedRect() & rect()
               : QRect();
}

bool LineBand::setOpaque(bool opaque) {
    if (testAttribute(Qt::WA_OpaquePaintEvent) == opaque) return false;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    return true;
}

void LineBand::setLine(int listing, int index) {
    if (listing == listing_ && index == index_) return;
    const QRect was = stripOf(index_);
    if (listing != listing_) forget();
    listing_ = listing;
    index_ = index;
    // Opaque or not, the whole band repaints once: beneath it too when it stops being opaque.
    if (setOpaque(copied()))
        update();
    else
        update(QRegion(was) + stripOf(index_));  // only the band left and the band reached
}

void LineBand::setPlain(bool plain) {
    plain_ = plain;
    if (setOpaque(copied())) update();
}

bool LineBand::copied() {
    const std::optional<Copied> now = copyable();
    if (now && !(copied_ == now)) takeCopy(*now);
    return now && !beneath_.isNull();
}

std::optional<LineBand::Copied> LineBand::copyable() const {
    if (plain_ || listing_ < 1 || index_ < 0 || !isVisible() || !parentWidget())
        return std::nullopt;
    const qreal dpr = devicePixelRatioF();
    QBackingStore *store = window()->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (dpr != std::round(dpr) || !device || device->devType() != QInternal::Image)
        return std::nullopt;
    // What is stacked over the band paints over it as ever; a sibling beneath it would be
    // missing from the copy.
    for (const QObject *o : parentWidget()->children()) {
        if (o == this) break;
        const auto *below = qobject_cast<const QWidget *>(o);
        if (below && !below->isWindow() && below->isVisible() &&
            below->geometry().intersects(geometry()))
            return std::nullopt;
    }
    return Copied{size(), dpr, static_cast<QImage *>(device)->format()};
}

// The picture draws itself into the copy as it does into the window's backing image, the
// band left out. Drawn over black and over white alike, it covers all that lies beneath it
// (the window's text, a neighbour's edge), so the copy holds every pixel the band lies on.
void LineBand::takeCopy(const Copied &what) {
    forget();
    copied_ = what;
    auto drawn = [&](Qt::GlobalColor ground) {
        QImage image(what.size * what.dpr, what.format);
        image.setDevicePixelRatio(what.dpr);
        image.fill(ground);
        QPainter p(&image);
        parentWidget()->render(&p, QPoint(), QRegion(geometry()), QWidget::RenderFlags());
        return image;
    };
    QImage overWhite = drawn(Qt::white);
    if (overWhite != drawn(Qt::black)) return;  // it does not: no copy
    beneath_ = std::move(overWhite);
    lit_.assign(listings::listing(listing_).lines.size(), QImage());
}

void LineBand::forget() {
    copied_.reset();
    beneath_ = QImage();
    lit_.clear();
}

void LineBand::hideEvent(QHideEvent *) { forget(); }

void LineBand::drawBand(QPainter &p, int index) const {
    const QRectF band = listings::listing(listing_).lineRect(index);
    // Multiplied into the picture beneath, so the band lies behind the text.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(band, kBand);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pointer;
    const double mid = band.center().y();
    pointer.moveTo(2, mid - 5);
    pointer.lineTo(9, mid);
    pointer.lineTo(2, mid + 5);
    pointer.closeSubpath();
    p.fillPath(pointer, kPointer);
}

void LineBand::paintEvent(QPaintEvent *event) {
    if (listing_ < 1 || index_ < 0) return;
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter p(this);
        drawBand(p, index_);
        return;
    }
    if (!copied()) {
        // No exact copy here now: the band and what lies beneath it repaint as they stand.
        setOpaque(false);
        update();
        return;
    }
    // Each line's strip is drawn the first time the band reaches it, at whole device pixels
    // of the copy as of the window, so it shows the pixels the band drawn there would.
    const qreal dpr = copied_->dpr;
    QImage &strip = lit_[size_t(index_)];
    const QRect at = stripOf(index_);
    if (strip.isNull() && !at.isEmpty()) {
        strip = beneath_.copy(QRect(at.topLeft() * dpr, at.size() * dpr));
        strip.setDevicePixelRatio(dpr);
        QPainter s(&strip);
        s.translate(-at.topLeft());
        drawBand(s, index_);
    }
    // Rectangle by rectangle, each the painter's clip: the band left and the band reached lie
    // apart after a jump, and a clip of two rectangles makes the painter work span by span.
    QPainter p(this);
    const QRegion &region = event->region();
    for (const QRect &r : region) {
        if (region.rectCount() > 1) p.setClipRect(r);
        p.drawImage(r, beneath_, QRect(r.topLeft() * dpr, r.size() * dpr));
        if (!strip.isNull() && r.intersects(at)) p.drawImage(at.topLeft(), strip);
    }
}
