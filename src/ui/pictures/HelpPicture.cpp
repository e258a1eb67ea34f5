#include "pictures/HelpPicture.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

using listings::Listing;

constexpr int kFontPixels = 17;
const QColor kStatementBlue(0, 0, 128);  // loops, conditions, their ends, printing
const QColor kAssignmentBlack(0, 0, 0);
const QColor kBracketRed(214, 24, 24);

// A small fixed sequence in [-1, 1], so the brackets wobble the same way on every run.
class Wobble {
public:
    explicit Wobble(unsigned seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1103515245u + 12345u;
        return double((state_ >> 16) & 0x7fff) / 16383.5 - 1.0;
    }

private:
    unsigned state_;
};

// A thin square bracket that looks drawn by hand: a slight lean, a stroke that bows a little
// one way and then the other, and rounded, uneven corners. `open` is +1 for the left bracket
// (arms to the right), -1 for the right one.
void drawBracket(QPainter &p, double x, double top, double bottom, int open, Wobble &w) {
    const double arm = 7.5 + w.next();
    const double lean = 1.5 * w.next();
    const double xTop = x + lean / 2, xBottom = x - lean / 2;
    const double mid = (top + bottom) / 2 + 4 * w.next();
    const double xMid = x + 0.6 * w.next();
    QPainterPath path(QPointF(xTop + open * arm, top + 0.8 * w.next()));
    path.cubicTo(QPointF(xTop + open * arm * 0.4, top + 0.4 * w.next()), QPointF(xTop, top + 0.5),
                 QPointF(xTop, top + 3.5));
    path.cubicTo(QPointF(xTop - open * (0.8 + 0.5 * w.next()), top + (mid - top) * 0.4),
                 QPointF(xMid - open * (0.6 + 0.4 * w.next()), mid - (mid - top) * 0.3),
                 QPointF(xMid, mid));
    path.cubicTo(QPointF(xMid + open * (0.4 + 0.3 * w.next()), mid + (bottom - mid) * 0.3),
                 QPointF(xBottom - open * (0.7 + 0.4 * w.next()), bottom - (bottom - mid) * 0.4),
                 QPointF(xBottom, bottom - 3.5));
    path.cubicTo(QPointF(xBottom, bottom - 0.3), QPointF(xBottom + open * arm * 0.4, bottom),
                 QPointF(xBottom + open * (arm + w.next()), bottom + 0.8 * w.next()));
    p.setPen(QPen(kBracketRed, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The picture has only three inks on white, so a table of each ink blended with white at
// 85 strengths holds every colour its smoothed edges need, and an indexed PNG is small.
QImage inkPalette(const QImage &image) {
    QList<QRgb> table{qRgb(255, 255, 255)};
    for (const QColor &ink : {kStatementBlue, kAssignmentBlack, kBracketRed})
        for (int level = 1; level <= 85; ++level) {
            const double a = level / 85.0;
            auto mix = [a](int c) { return int(std::lround(255 + (c - 255) * a)); };
            table.append(qRgb(mix(ink.red()), mix(ink.green()), mix(ink.blue())));
        }
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

QImage drawPicture(const Listing &pic, const QFont &font, unsigned seed, qreal scale) {
    QImage image(qCeil(listings::kPictureWidth * scale), qCeil(pic.height * scale),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);

    const int first = pic.conditionFirst(), last = pic.conditionLast();
    double blockRight = 0;
    for (int n = 0; n < int(pic.lines.size()); ++n) {
        const listings::ListingLine &line = pic.lines[n];
        QRectF used;
        p.setPen(line.ink == listings::Ink::Flow ? kStatementBlue : kAssignmentBlack);
        p.drawText(pic.textBox(n), Qt::AlignLeft | Qt::AlignVCenter, line.text, &used);
        if (n >= first && n <= last) blockRight = std::max(blockRight, used.right());
    }

    Wobble w(seed);
    const double bracketTop = pic.lineRect(first).top() + 3;
    const double bracketBottom = pic.lineRect(last).bottom() - 3;
    drawBracket(p, listings::kLeftMargin - 12, bracketTop, bracketBottom, +1, w);
    drawBracket(p, std::min(blockRight + 12, listings::kPictureWidth - 6.0), bracketTop,
                bracketBottom, -1, w);
    p.end();
    return image;
}

}  // namespace

QImage drawHelpPicture(const listings::Listing &pic, qreal scale, bool anyFamily) {
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(kFontPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (!anyFamily && QFontInfo(font).family() != QStringLiteral("PT Sans")) return QImage();
    // The same wobble for a listing on every run and at every scale.
    return drawPicture(pic, font, 7u + unsigned(pic.number - 1) * 31u, scale);
}

QImage toInkPalette(const QImage &image) { return inkPalette(image); }
