#pragma once
// The text printed on the window's own surface: the printed runs (text, colour, font,
// place) and the print position. The window paints the runs beneath its controls.
// Nothing wraps or scrolls; text past the edge or under a control is simply hidden.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

class QAccessibleInterface;
class QPainter;
class QWidget;

class TextConsole {
public:
    struct Run {
        QString text;
        QFont font;
        QColor colour;
        QPointF topLeft;
        qreal width;  // the text's horizontal advance
    };

    explicit TextConsole(QWidget *surface) : surface_(surface) {}
    ~TextConsole();
    TextConsole(const TextConsole &) = delete;
    TextConsole &operator=(const TextConsole &) = delete;

    // ClearConsole: erases everything; the print position goes to the top-left.
    void ClearConsole();
    // An item that keeps the line: text as it stands, in the current font and colour.
    void write(const QString &text);
    // A number item in the number text format.
    void writeNumber(double value);
    // The end of the statement: the next item starts a new line.
    void endLine();

    void setFont(const QFont &font) { font_ = font; }
    const QFont &font() const { return font_; }
    void setFontSize(double points) { font_.setPointSizeF(points); }
    void setColour(const QColor &colour) { colour_ = colour; }

    // Every line printed since the last clear, joined with "\n"; an open line as it stands.
    QString text() const;
    const std::vector<Run> &runs() const { return runs_; }
    // Paints the runs that show within `clip` on the surface; only those are laid out, and
    // the layouts of runs that no longer show are dropped, however much was printed.
    void paint(QPainter &painter, const QRect &clip) const;
    // How many runs are held laid out for painting.
    size_t laidOutRuns() const { return laidOut_.size(); }

    // The console as screen readers see it: a read-only text called `name` whose value and
    // description are text(), a child of the surface. Made on first use; lives as long as
    // the console.
    QAccessibleInterface *accessible(const QString &name);

private:
    void textChanged();  // tells screen readers, if one listens
    // A font's metrics on the surface and the advances of short texts in it, each made
    // once: building metrics looks the font up again, and the same numbers are printed
    // again and again.
    struct KnownWidths {
        QFont font;
        int dpi;
        QFontMetricsF metrics;
        QHash<QString, qreal> widths;
    };
    KnownWidths &known(const QFont &font) const;
    qreal widthOf(const QString &text);
    // The runs, as indices [first, last), whose lines may reach into the rows top..bottom:
    // runs stand in the order of their lines, top to bottom.
    std::pair<size_t, size_t> runsWithin(qreal top, qreal bottom) const;

    unsigned accessibleId_ = 0;
    QWidget *surface_;
    std::vector<Run> runs_;
    QStringList closedLines_;
    QString openLine_;
    bool lineOpen_ = false;
    QPointF position_{0, 0};
    QRect inked_;        // where text has been written since the last clear
    qreal tallest_ = 0;  // the tallest line since the last clear
    QFont font_;
    QColor colour_{Qt::black};
    // One per font used, a handful at most; a deque, so that entries stay where they are.
    mutable std::deque<KnownWidths> knownWidths_;
    // The text of each run that shows, by index, shaped once for painting; a run that grew
    // is shaped again.
    mutable std::unordered_map<size_t, QStaticText> laidOut_;
};
