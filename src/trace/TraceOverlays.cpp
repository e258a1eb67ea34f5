/*
 * Draws the two overlays of a step-by-step run: a view covering the canvas with the array as it
 * stands at the current step, and a band over the current line of the listing's picture. TraceView
 * stores no run state; each paint asks the player for its trace and cursor and maps world points
 * through the canvas. It paints the settled part, axes, values and marks in that order, so marks
 * end up on top. LineBand remembers just a listing and a line index, which setLine changes.
 */
#include "trace/TraceOverlays.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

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
    // Qt no longer erases the background with this attribute, so paintEvent has to fill the whole
    // rectangle before anything else, even when there is no run to show.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->installEventFilter(this);
}

// A child widget does not follow its parent's size by itself. The canvas already has its new size
// when the resize event arrives, and returning false lets the canvas handle the event too.
bool TraceView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == canvas_ && event->type() == QEvent::Resize) setGeometry(canvas_->rect());
    return false;
}

void TraceView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), kPaper);
    const trace::Trace *t = player_->currentTrace();
    const trace::Cursor *c = player_->cursor();
    if (!t || !c) return;
    auto at = [this](double x, double y) { return canvas_->worldToPixel(QPointF(x, y)); };
    const bool grid = t->count() == kGridCells;
    const PlotAxis axis = grid ? kGridAxis : kLineAxis;
    const trace::Step &s = c->step();
    const bool sort = listings::listing(t->listing()).isSort();

    // The part already in place, after each pass of a sort.
    if (sort && s.passes > 0) {
        // Each finished pass settles one more element at the end: with 10 values and 3 passes,
        // from is 8 and the shading covers places 8 to 10, widened by half a step on both sides.
        const int from = t->count() - s.passes + 1;
        const QPointF left = at(axis.x(from) - axis.step / 2.0, 100);
        const QPointF right = at(axis.x(t->count()) + axis.step / 2.0, -100);
        p.fillRect(QRectF(left, right), kInPlace);
        p.setPen(kInPlaceText);
        p.drawText(QRectF(left.x(), 2, right.x() - left.x(), 20), Qt::AlignCenter,
                   text(Text::TraceInPlace));
    }

    // A plain cross with a tick every 10 units.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAxis, 1));
    p.drawLine(at(-100, 0), at(100, 0));
    p.drawLine(at(0, -100), at(0, 100));
    for (double v = -100; v <= 100; v += kTickSpacing) {
        // The tick's length is added after the conversion to pixels, so it stays 3 pixels at
        // whatever scale the canvas has.
        p.drawLine(at(v, 0), at(v, 0) + QPointF(0, -3));
        p.drawLine(at(0, v), at(0, v) + QPointF(3, 0));
    }

    const double radius = grid ? 2.5 : 4.5;
    const float *values = c->values();
    p.setPen(Qt::NoPen);
    p.setBrush(kValue);
    for (int n = 1; n <= t->count(); ++n) p.drawEllipse(at(axis.x(n), values[n]), radius, radius);

    QFont small = font();
    small.setPointSizeF(8);
    small.setBold(true);
    p.setFont(small);
    // A mark: a larger disc or a ring in its colour, and its letter above or below it.
    auto mark = [&](int position, const QColor &colour, const QString &letter, bool ring,
                    bool above) {
        const QPointF centre = at(axis.x(position), values[position]);
        if (ring) {
            p.setPen(QPen(colour, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, radius + 4, radius + 4);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(centre, radius + 2, radius + 2);
        }
        p.setPen(colour);
        // Kept inside the view, so a mark at the edge keeps its letter.
        const double left = std::clamp(centre.x() - 20, 0.0, std::max(0.0, width() - 40.0));
        const double top = above ? centre.y() - radius - 22 : centre.y() + radius + 4;
        const QRectF box(left, std::clamp(top, 0.0, std::max(0.0, height() - 16.0)), 40, 16);
        p.drawText(box, Qt::AlignCenter, letter);
    };
    if (sort) {
        const bool pairShown = s.line == listings::Line::If || s.line == listings::Line::Keep ||
                               s.line == listings::Line::MoveDown ||
                               s.line == listings::Line::MoveUp;
        // The pair reads values[i + 1], so i has to stop one short of the count.
        if (pairShown && s.i >= 1 && s.i < t->count()) {
            mark(s.i, kCompared, text(Text::TraceLetterI), false, true);
            mark(s.i + 1, kCompared, text(Text::TraceLetterNext), false, false);
        }
    } else {
        // n is 0 while no element is the candidate, and then no ring is drawn. The word goes above
        // the ring for a maximum and below it for a minimum.
        if (s.n >= 1) {
            const bool minimum =
                listings::listing(t->listing()).algorithm == listings::Algorithm::SearchMin;
            mark(s.n, kCandidate, QString::fromLatin1(minimum ? "min" : "max"), true, !minimum);
        }
        if (s.first >= 1 && s.line != listings::Line::TakeFirst)
            mark(s.first, kCompared, text(Text::TraceLetterI), false, s.n >= 1 ? false : true);
    }
}

// Accepting the press keeps it from passing on to the canvas underneath, which would otherwise
// take it as a click on the plot.
void TraceView::mousePressEvent(QMouseEvent *event) { event->accept(); }

void TraceView::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    player_->end();
}

void TraceView::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

LineBand::LineBand(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TraceBand"));
    // Clicks pass through the band to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineBand::setLine(int listing, int index) {
    if (listing == listing_ && index == index_) return;
    listing_ = listing;
    index_ = index;
    update();
}

void LineBand::paintEvent(QPaintEvent *) {
    // Listings count from 1 and lines from 0, so setLine(0, -1) leaves the band undrawn.
    if (listing_ < 1 || index_ < 0) return;
    const QRectF band = listings::listing(listing_).lineRect(index_);
    QPainter p(this);
    // Multiplied into the picture beneath, so the band lies behind the text.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Multiplying scales each channel by the one beneath: the band's blue of 110 stays 110 over
    // white and becomes 0 over black, so dark text keeps its contrast.
    p.fillRect(band, kBand);
    // Back to normal painting, or the pointer would be tinted by the picture under it.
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
