#include "trace/LineBand.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "pictures/HelpPicture.h"
#include "trace/Listings.h"

namespace {
const QColor kBand(255, 228, 110);  // multiplied into the picture: white turns yellow
const QColor kPointer(200, 110, 0);
}  // namespace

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

void LineBand::setLine(int listing, int index, int count) {
    if (listing == listing_ && index == index_ && count == count_) return;
    const QRect was = stripOf(index_);
    if (listing != listing_ || count != count_) {
        forget();
        if (count != count_) update();  // the picture beneath changes whole
    }
    listing_ = listing;
    index_ = index;
    count_ = count;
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
    if (listing_ < 1 || index_ < 0 || !isVisible() || !parentWidget() || size().isEmpty())
        return std::nullopt;
    const qreal dpr = devicePixelRatioF();
    // A picture of its own is drawn for the band, at any ratio, plain or not.
    if (ownPicture()) return Copied{size(), dpr, QImage::Format_ARGB32_Premultiplied};
    if (plain_) return std::nullopt;
    QBackingStore *store = window()->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    // A window shrunk to nothing has a backing image of no format: nothing to copy into.
    if (dpr != std::round(dpr) || !device || device->devType() != QInternal::Image ||
        static_cast<QImage *>(device)->isNull())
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
    if (ownPicture()) {
        const listings::Listing &own = listings::listing(listing_, count_);
        QImage drawn = drawHelpPicture(own, what.dpr, true);
        beneath_ = QImage(what.size * what.dpr, what.format);
        beneath_.setDevicePixelRatio(what.dpr);
        beneath_.fill(Qt::white);
        QPainter p(&beneath_);
        p.drawImage(QPoint(0, 0), drawn);
        p.end();
        lit_.assign(own.lines.size(), QImage());
        return;
    }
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
