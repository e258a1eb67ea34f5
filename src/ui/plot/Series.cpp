// The point series: the current array as thick dots in a fresh random colour, one per
// value, joined by lines when "Линии" is checked.

#include <QAccessible>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "canvas/Colour.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "plot/Plot.h"

void Form1::drawSeries(bool grid) {
    Canvas &c = *Picture1;
    const PlotAxis axis = grid ? kGridAxis : kLineAxis;
    c.setDrawWidth(kSeriesWidth);
    wb.SeriesColour = std::floor(static_cast<double>(rng.next()) * kColourNumbers);
    const QColor colour = contrastColours ? contrastSeriesColourFromNumber(wb.SeriesColour)
                                          : seriesColourFromNumber(wb.SeriesColour);
    if (grid) FlattenGrid(wb);
    const bool lines = Check1->isChecked();
    std::vector<QPointF> points;
    points.reserve(size_t(axis.count));
    for (int n = 1; n <= axis.count; ++n) {
        wb.PlotX = static_cast<float>(axis.x(n));
        wb.PlotY = wb.Array1[n];
        c.PlotPoint(wb.PlotX, wb.PlotY, colour);
        points.emplace_back(wb.PlotX, wb.PlotY);
        if (n < axis.count && lines) {
            wb.NextX = wb.PlotX + static_cast<float>(axis.step);
            wb.NextY = wb.Array1[n + 1];
            c.PlotLine(wb.PlotX, wb.PlotY, wb.NextX, wb.NextY, colour);
        }
    }
    c.setDrawWidth(1);
    // The read-out's list of values, written straight into one string: a list of number
    // strings joined would cost as much as the dots themselves.
    constexpr qsizetype kMostPerValue = 13;  // ", " and an int's digits and sign
    QString values(qsizetype(points.size()) * kMostPerValue, Qt::Uninitialized);
    QChar *const start = values.data();
    QChar *out = start;
    for (const QPointF &p : points) {
        if (out != start) {
            *out++ = QLatin1Char(',');
            *out++ = QLatin1Char(' ');
        }
        char digits[11];
        const char *end = std::to_chars(digits, digits + sizeof digits, qRound(p.y())).ptr;
        for (const char *d = digits; d != end; ++d) *out++ = QLatin1Char(*d);
    }
    values.truncate(out - start);
    plotAccountChanging();
    plottedValues = QString::fromUtf8(Text::PlotValues).arg(values);
    c.setCursorPoints(std::move(points));
    // While the keyboard is in use the description speaks for the cursor instead.
    if (!c.cursorPlaced()) c.setAccessibleDescription(plotDescription());
}

void Form1::Graf() {
    if (wb.Array2Active) drawSeries(true);
    if (wb.Array1Active) drawSeries(false);
}

void Form1::График() {
    if (wb.Array1Active) drawSeries(false);
}

void Form1::График1() {
    Оси();
    if (wb.Array1Active) Graf();
}

void Form1::on_Check1_clicked() {
    Оси();
    if (wb.Array1Active) {
        График();
        Label1->setText(QString::fromUtf8(Text::Array1Made));
    }
    if (wb.Array2Active) {
        Graf();
        Label1->setText(QString::fromUtf8(Text::Array2Made));
    }
}

void Form1::on_Command15_clicked() {
    if (!wb.Array1Active) {
        Label1->setText(QString::fromUtf8(Text::MakeArray1));
        return;
    }
    if (!Check1->isChecked()) Label1->setText(QString::fromUtf8(Text::TurnOnLines));
    График1();
}

void Form1::on_Command16_clicked() {
    if (!wb.Array2Active) {
        Label1->setText(QString::fromUtf8(Text::MakeArray2));
        return;
    }
    if (!Check1->isChecked()) Label1->setText(QString::fromUtf8(Text::TurnOnLines));
    Graf();
}

QString Form1::plotAccount() const {
    if (plottedValues.isEmpty()) return QString::fromUtf8(Text::PlotAxesOnly);
    return foundExtreme.isEmpty() ? plottedValues : plottedValues + QLatin1Char(' ') + foundExtreme;
}

// A handler may clear the account and write it again several times (Оси, then the series,
// then the marker): the text as it was before the first change is kept, and once the handler
// is done the canvas tells the accessibility bus of the change, once, if there is one. With
// no screen reader listening this costs nothing.
void Form1::plotAccountChanging() {
    if (plotAccountBefore || !QAccessible::isActive()) return;
    plotAccountBefore = plotAccount();
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QString before = *std::exchange(plotAccountBefore, std::nullopt);
            const QString now = plotAccount();
            if (now == before) return;
            QAccessibleTextUpdateEvent changed(Picture1, 0, before, now);
            QAccessible::updateAccessibility(&changed);
        },
        Qt::QueuedConnection);
}

void Form1::setContrastColours(bool on) {
    contrastColours = on;
    on_Picture1_clicked();  // the plot again at once, in a colour drawn the new way
}

void Form1::on_Picture1_clicked() {
    Оси();
    if (wb.Array1Active) Graf();
    if (wb.Array2Active) Graf();
}
