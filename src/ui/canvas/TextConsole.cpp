/*
 * Keeps printed text as runs for painting and, beside them, as plain lines for screen readers.
 * write adds to the last run or starts one at the print position, and endLine closes the line and
 * moves that position down. Runs are only appended until ClearConsole empties them, so their tops
 * never decrease and an index keeps meaning the same run; paint relies on both, to search by
 * height and to reuse layouts by index. Font metrics and measured widths outlive a clear.
 */
#include "canvas/TextConsole.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "canvas/NumberText.h"

namespace {
// A virtual child of the window: the console has no widget of its own.
class ConsoleAccessible : public QAccessibleInterface {
public:
    // Holds plain pointers to the console and the surface and reads the text when asked, so
    // nothing has to be copied here as printing goes on.
    ConsoleAccessible(const TextConsole *console, QWidget *surface, QString name)
        : console_(console), surface_(surface), name_(std::move(name)) {}

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    // Null while the surface's top-level widget has no native window yet.
    QWindow *window() const override { return surface_->window()->windowHandle(); }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(surface_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return name_;
            case QAccessible::Value:
            case QAccessible::Description:
                return console_->text();
            default:
                return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        // The whole surface in screen coordinates, since runs may stand anywhere on it.
        return QRect(surface_->mapToGlobal(QPoint(0, 0)), surface_->size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

private:
    const TextConsole *console_;
    QWidget *surface_;
    QString name_;
};
}  // namespace

TextConsole::~TextConsole() {
    // The id is looked up again because Qt's accessibility cache may already have dropped the
    // interface; deleting through the cache removes both the entry and the object, which points
    // back at this console.
    if (accessibleId_ && QAccessible::accessibleInterface(accessibleId_))
        QAccessible::deleteAccessibleInterface(accessibleId_);
}

QAccessibleInterface *TextConsole::accessible(const QString &name) {
    // With the id still 0 nothing is found and the interface is made. Later calls return that same
    // one, so only the first `name` counts.
    if (QAccessibleInterface *known = QAccessible::accessibleInterface(accessibleId_)) return known;
    auto *iface = new ConsoleAccessible(this, surface_, name);
    accessibleId_ = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

void TextConsole::textChanged() {
    if (!QAccessible::isActive()) return;
    // Nothing is sent until accessible() has registered an interface. write does not come through
    // here, so listeners hear of a line when it ends, though text() already includes it while
    // open.
    if (QAccessibleInterface *iface = QAccessible::accessibleInterface(accessibleId_)) {
        QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TextConsole::ClearConsole() {
    runs_.clear();
    closedLines_.clear();
    openLine_.clear();
    lineOpen_ = false;
    position_ = {0, 0};
    // Only where text stood: a repaint of the whole window would redraw every control.
    surface_->update(inked_);
    // Emptied only after the update above, which needs the old rectangle.
    inked_ = QRect();
    tallest_ = 0;
    // Layouts are keyed by run index, and the next run printed takes index 0 again.
    laidOut_.clear();
    textChanged();
}

TextConsole::KnownWidths &TextConsole::known(const QFont &font) const {
    // The resolution is part of the key because a font sized in points has other pixel widths at
    // another one; a surface that moves to such a screen gets a new entry.
    const int dpi = surface_->logicalDpiY();
    auto found = std::find_if(knownWidths_.begin(), knownWidths_.end(),
                              [&](const KnownWidths &k) { return k.dpi == dpi && k.font == font; });
    if (found != knownWidths_.end()) return *found;
    return knownWidths_.emplace_back(KnownWidths{font, dpi, QFontMetricsF(font, surface_), {}});
}

qreal TextConsole::widthOf(const QString &text) {
    KnownWidths &k = known(font_);
    auto width = k.widths.constFind(text);
    // Keys are whole strings, so a repeated item after the same last letter costs one lookup
    // instead of a measurement.
    if (width == k.widths.constEnd())
        width = k.widths.insert(text, k.metrics.horizontalAdvance(text));
    return *width;
}

void TextConsole::write(const QString &text) {
    const QFontMetricsF &fm = known(font_).metrics;
    // Items of one font and colour that follow each other on a line share a run.
    const bool extend =
        lineOpen_ && !runs_.empty() && runs_.back().font == font_ && runs_.back().colour == colour_;
    if (!extend) runs_.push_back({QString(), font_, colour_, position_, 0});
    Run &run = runs_.back();
    // The run grows by the new text's width and whatever kerning joins it to the run's last
    // letter, so a long line is not measured again at every item.
    if (run.text.isEmpty() || run.text.back().isSurrogate()) {
        // Half of a surrogate pair cannot be measured alone, so here the whole run is measured
        // afresh.
        run.width = fm.horizontalAdvance(run.text + text);
    } else {
        const QString last(run.text.back());
        // For a run "AB" 20 wide and a new "C", with "BC" 19 and "B" 10 wide, 9 is added and the
        // run becomes 29: kerning between B and C is counted, B itself is not counted twice.
        run.width += widthOf(last + text) - widthOf(last);
    }
    run.text += text;
    tallest_ = std::max(tallest_, fm.height());
    const qreal right = run.topLeft.x() + run.width;
    // Starts at the old print position, so a long line repaints only its new part.
    const QRectF written(QPointF(position_.x(), run.topLeft.y()),
                         QSizeF(right - position_.x(), fm.height()));
    surface_->update(written.toAlignedRect().adjusted(-2, -2, 2, 2));
    // A generous margin: whatever a glyph draws past its box goes with the next clear too.
    const qreal margin = fm.height() / 2;
    inked_ |= written.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    position_.setX(right);
    openLine_ += text;
    lineOpen_ = true;
}

void TextConsole::writeNumber(double value) { write(numberText(value)); }

void TextConsole::endLine() {
    // An endLine with nothing written adds an empty line, and the position still moves down.
    closedLines_.append(openLine_);
    openLine_.clear();
    lineOpen_ = false;
    // The step is the height of the font current now, whichever fonts the line's items used.
    position_ = {0, position_.y() + known(font_).metrics.height()};
    textChanged();
}

QString TextConsole::text() const {
    QString all = closedLines_.join(QLatin1Char('\n'));
    if (lineOpen_) {
        // Closed lines "A" and "B" with "C" open give "A\nB\nC". Ending that line leaves the text
        // the same, without a trailing break.
        if (!closedLines_.isEmpty()) all += QLatin1Char('\n');
        all += openLine_;
    }
    return all;
}

std::pair<size_t, size_t> TextConsole::runsWithin(qreal top, qreal bottom) const {
    // A line may start above `top` and still reach into it, by at most tallest_. With lines every
    // 20 pixels, tallest_ 20 and rows 100 to 130, the search starts at 80 and ends before 140,
    // giving the lines at 80, 100 and 120.
    const auto first =
        std::lower_bound(runs_.begin(), runs_.end(), top - tallest_,
                         [](const Run &run, qreal y) { return run.topLeft.y() < y; });
    const auto last = std::upper_bound(first, runs_.end(), bottom,
                                       [](qreal y, const Run &run) { return y < run.topLeft.y(); });
    return {size_t(first - runs_.begin()), size_t(last - runs_.begin())};
}

void TextConsole::paint(QPainter &painter, const QRect &clip) const {
    const int bottom = surface_->height();
    const auto [shownFirst, shownLast] = runsWithin(0, bottom);
    // Judged by the whole surface and not by `clip`, so a small repaint does not throw away
    // layouts that still show elsewhere.
    for (auto it = laidOut_.begin(); it != laidOut_.end();) {
        if (it->first < shownFirst || it->first >= shownLast)
            it = laidOut_.erase(it);
        else
            ++it;
    }
    const auto [first, last] = runsWithin(clip.top(), std::min(bottom, clip.bottom()));
    for (size_t i = first; i < last; ++i) {
        const Run &run = runs_[i];
        // runsWithin allows for the tallest line, so a run in a smaller font may end above the
        // clip.
        if (run.topLeft.y() + known(run.font).metrics.height() < clip.top()) continue;
        painter.setFont(run.font);
        painter.setPen(run.colour);
        QStaticText &laid = laidOut_[i];
        // A new entry is empty and a grown run differs from its layout; both are shaped here,
        // others are reused. Plain text format keeps printed markup characters as they stand.
        if (laid.text() != run.text) {
            laid = QStaticText(run.text);
            laid.setTextFormat(Qt::PlainText);
        }
        // The same glyphs at the same place as drawText at the run's baseline.
        painter.drawStaticText(run.topLeft, laid);
    }
}
