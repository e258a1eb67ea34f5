/*
 * Keeps the printed text twice: as positioned runs, which paint draws, and as plain lines, which
 * text joins. Each write adds to both at the running position and asks the surface to repaint that
 * stretch; endLine closes the line and moves the position down.
 */
#include "canvas/TextConsole.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include "canvas/NumberText.h"

void TextConsole::ClearConsole() {
    runs_.clear();
    closedLines_.clear();
    openLine_.clear();
    lineOpen_ = false;
    position_ = {0, 0};
    surface_->update();
}

void TextConsole::write(const QString &text) {
    const QFontMetricsF fm(font_, surface_);
    // Items of one font and colour that follow each other on a line share a run.
    const bool extend = lineOpen_ && !runs_.empty() && runs_.back().font == font_ &&
                        runs_.back().colour == colour_;
    // The new run starts where the last text ended, so a change of font or colour carries on along
    // the same line.
    if (!extend) runs_.push_back({QString(), font_, colour_, position_});
    Run &run = runs_.back();
    run.text += text;
    // The whole run is measured again, not just the new piece, because paint draws it as one
    // string.
    const qreal right = run.topLeft.x() + fm.horizontalAdvance(run.text);
    surface_->update(QRectF(QPointF(position_.x(), run.topLeft.y()),
                            QSizeF(right - position_.x(), fm.height()))
                         .toAlignedRect()
                         .adjusted(-2, -2, 2, 2));
    position_.setX(right);
    openLine_ += text;
    lineOpen_ = true;
}

void TextConsole::writeNumber(double value) { write(numberText(value)); }

void TextConsole::endLine() {
    closedLines_.append(openLine_);
    openLine_.clear();
    lineOpen_ = false;
    position_ = {0, position_.y() + QFontMetricsF(font_, surface_).height()};
}

QString TextConsole::text() const {
    QString all = closedLines_.join(QLatin1Char('\n'));
    if (lineOpen_) {
        // The open line needs a line end before it only when closed lines precede it.
        if (!closedLines_.isEmpty()) all += QLatin1Char('\n');
        all += openLine_;
    }
    return all;
}

void TextConsole::paint(QPainter &painter, const QRect &clip) const {
    const int bottom = surface_->height();
    for (const Run &run : runs_) {
        if (run.topLeft.y() > bottom || run.topLeft.y() > clip.bottom()) continue;
        const QFontMetricsF fm(run.font, surface_);
        if (run.topLeft.y() + fm.height() < clip.top()) continue;
        painter.setFont(run.font);
        painter.setPen(run.colour);
        // drawText places the baseline, while a run keeps its top, hence the added ascent.
        painter.drawText(QPointF(run.topLeft.x(), run.topLeft.y() + fm.ascent()), run.text);
    }
}
