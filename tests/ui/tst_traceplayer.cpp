// The step player on the window: where it stands, what its buttons and keys do, where its
// traces end against the buttons of the program, and that nothing of the window is lost
// while it runs or after it ends.

#include <QAccessible>
#include <QBackingStore>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "form/Form1.h"
#include "form/Texts.h"
#include "pictures/HelpPicture.h"
#include "plot/Plot.h"
#include "support/TestSupport.h"
#include "support/Witness.h"
#include "trace/LineBand.h"
#include "trace/Listings.h"
#include "trace/TracePlayer.h"
#include "trace/TraceView.h"

using namespace testsupport;

namespace {

TracePlayer *playerOf(Form1 &form) {
    return form.findChild<TracePlayer *>(QStringLiteral("TracePlayer"));
}

QPushButton *button(Form1 &form, const char *name) {
    TracePlayer *p = playerOf(form);
    return p ? p->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
}

void click(Form1 &form, const char *name) { QTest::mouseClick(button(form, name), Qt::LeftButton); }

void key(Form1 &form, Qt::Key k) { QTest::keyClick(button(form, "TracePlay"), k); }

const std::vector<float> kLine{1, 2, 25, 17, 5, 9, 0, -4, 8, 3};

// A grid with repeated extremes: the minimum at storage positions 14 and 43, the maximum at
// 5 and 77.
float gridValue(int i, int j) {
    const int k = storagePosition(i, j);
    if (k == 14 || k == 43) return -100;
    if (k == 5 || k == 77) return 100;
    return float((k * 37) % 199 - 99);
}

// Everything a trace must leave alone, as it stands.
struct Kept {
    QByteArray workbench;
    QString label1, label2, console;
    QImage canvas;  // the backing image itself
    QImage shown;   // the canvas as it shows, with whatever lies over it
    QImage image3;  // the listing as it shows

    explicit Kept(Form1 &form)
        : workbench(reinterpret_cast<const char *>(&form.wb), sizeof(Workbench)),
          label1(form.Label1->text()),
          label2(form.Label2->text()),
          console(form.consoleText()),
          canvas(form.Picture1->image().copy()),
          shown(form.Picture1->grab().toImage()),
          image3(form.Image3->grab().toImage()) {}
};

// Two records alike field by field (two records' padding may differ).
bool sameWorkbench(const QByteArray &x, const QByteArray &y) {
    Workbench a, b;
    std::memcpy(&a, x.constData(), sizeof a);
    std::memcpy(&b, y.constData(), sizeof b);
    return std::memcmp(a.Array1, b.Array1, sizeof a.Array1) == 0 &&
           std::memcmp(a.Array2, b.Array2, sizeof a.Array2) == 0 && a.MinValue == b.MinValue &&
           a.MaxValue == b.MaxValue && a.SwapTemp == b.SwapTemp && a.PlotX == b.PlotX &&
           a.PlotY == b.PlotY && a.NextX == b.NextX && a.NextY == b.NextY &&
           a.SortPresses == b.SortPresses && a.FoundIndex == b.FoundIndex && a.Span == b.Span &&
           a.Shift == b.Shift && a.MinIndex == b.MinIndex && a.MaxIndex == b.MaxIndex &&
           a.CorrectCount == b.CorrectCount && a.ErrorCount == b.ErrorCount &&
           a.SeriesColour == b.SeriesColour && a.Array1Active == b.Array1Active &&
           a.Array2Active == b.Array2Active && a.MarkMin == b.MarkMin && a.MarkMax == b.MarkMax &&
           a.Question1Shown == b.Question1Shown;
}

// The window's own state is untouched; `onScreen` also compares what the canvas and the
// listing show. One window before and after compares its record byte for byte, padding and
// all; two windows compare it field by field.
void compare(const Kept &a, const Kept &b, bool onScreen, bool sameWindow = true) {
    QVERIFY(sameWindow ? a.workbench == b.workbench : sameWorkbench(a.workbench, b.workbench));
    QCOMPARE(a.label1, b.label1);
    QCOMPARE(a.label2, b.label2);
    QCOMPARE(a.console, b.console);
    QVERIFY(a.canvas == b.canvas);
    if (onScreen) {
        QVERIFY(!a.shown.isNull() && a.shown == b.shown);
        QVERIFY(!a.image3.isNull() && a.image3 == b.image3);
    }
}

}  // namespace

class tst_traceplayer : public QObject {
    Q_OBJECT
private slots:
    void standsUnderTheListingOnShow();
    void withoutAnArraySaysWhichToMake();
    void buttonsAndKeys();
    void focusedControlsKeepTheirKeys();
    void gridTraceShowsTheGridsListing();
    void everyPointShowsWhole_data();
    void everyPointShowsWhole();
    void bandAndMarksShowTheStep();
    void marksFollowTheExchangeAndThePasses();
    void playFromTheEndStartsAgainAtTheSpeedShown();
    void sortEndsOnTheButtonsArray_data();
    void sortEndsOnTheButtonsArray();
    void searchEndsOnTheButtonsFind_data();
    void searchEndsOnTheButtonsFind();
    void endingLosesNothing_data();
    void endingLosesNothing();
    void screenReadersHearEachStep();
    void stepsShowWhatAFullRepaintShows_data();
    void stepsShowWhatAFullRepaintShows();
    void theScreenShowsEveryMove_data();
    void theScreenShowsEveryMove();
    void narrationShowsAllItsText();
};

// At rest there is no player; it stands under the listing while one shows.
void tst_traceplayer::standsUnderTheListingOnShow() {
    Form1 form;
    QVERIFY(showAndWait(form));
    QVERIFY(!playerOf(form));
    for (int listing : {3, 1, 4, 2}) {
        form.HScroll1->setValue(listing);
        QLabel *image =
            QList<QLabel *>{form.Image1, form.Image2, form.Image3, form.Image4}[listing - 1];
        TracePlayer *p = playerOf(form);
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->x(), image->x());
        QVERIFY(p->y() > image->geometry().bottom());
        QVERIFY(p->geometry().bottom() < form.height());
        QCOMPARE(p->property("listing").toInt(), 0);                     // idle until used
        QCOMPARE(button(form, "TracePass")->isEnabled(), listing >= 3);  // only sorts pass
    }
    form.HScroll1->setValue(0);
    QVERIFY(!playerOf(form)->isVisible());
}

void tst_traceplayer::withoutAnArraySaysWhichToMake() {
    Form1 form;
    QVERIFY(showAndWait(form));
    form.HScroll1->setValue(1);
    TracePlayer *p = playerOf(form);
    QCOMPARE(p->narration(), text(Text::MakeAnyArray));
    const Kept before(form);
    for (const char *name : {"TraceStep", "TracePlay", "TraceLast"}) {
        click(form, name);
        QCOMPARE(p->listing(), 0);
        QCOMPARE(p->narration(), text(Text::MakeAnyArray));
    }
    compare(before, Kept(form), true);
}

void tst_traceplayer::buttonsAndKeys() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setLine(form, kLine);
    form.HScroll1->setValue(3);
    TracePlayer *p = playerOf(form);
    QCOMPARE(p->narration(), text(Text::TraceIdle));

    click(form, "TraceStep");  // starts paused on the first line
    QCOMPARE(p->listing(), 3);
    QCOMPARE(p->step(), 1);
    QCOMPARE(p->line(), 1);
    QVERIFY(!p->playing());
    QVariantList expected;
    for (float v : kLine) expected << double(v);
    QCOMPARE(p->values(), expected);

    key(form, Qt::Key_Right);
    QCOMPARE(p->step(), 2);
    QCOMPARE(p->line(), 2);  // For j
    key(form, Qt::Key_Left);
    QCOMPARE(p->step(), 1);
    key(form, Qt::Key_End);
    QCOMPARE(p->step(), p->steps());
    QCOMPARE(p->line(), 14);  // the last Next i
    QCOMPARE(p->comparisons(), 81);
    QVERIFY(p->narration().contains(QStringLiteral("81")));
    key(form, Qt::Key_Home);
    QCOMPARE(p->step(), 1);
    click(form, "TracePass");  // to the end of the first pass: its Next j
    QCOMPARE(p->line(), 10);
    const int firstPass = p->step();
    click(form, "TracePass");
    QCOMPARE(p->line(), 10);
    QVERIFY(p->step() > firstPass);
    click(form, "TraceBack");
    QCOMPARE(p->line(), 9);
    click(form, "TraceFirst");
    QCOMPARE(p->step(), 1);
    click(form, "TraceLast");
    QCOMPARE(p->step(), p->steps());

    // Speed: the slider runs from one step a second to a thousand, a grid's sort watched to
    // its end within a minute; + and - step through the speeds, within the slider's range.
    auto *speed = p->findChild<QSlider *>(QStringLiteral("TraceSpeed"));
    speed->setValue(speed->minimum());
    QCOMPARE(p->speed(), 1);
    speed->setValue(speed->maximum());
    QCOMPARE(p->speed(), 1000);
    key(form, Qt::Key_Plus);
    QCOMPARE(p->speed(), 1000);
    key(form, Qt::Key_Minus);
    QCOMPARE(p->speed(), 500);
    QCOMPARE(speed->value(), speed->maximum() - 2);  // the slider shows it
    p->setSpeed(50);
    key(form, Qt::Key_Minus);
    QCOMPARE(p->speed(), 20);

    // Space plays from the start when at the end, and pauses; a single step pauses too.
    key(form, Qt::Key_Space);
    QVERIFY(p->playing());
    QTRY_VERIFY(p->step() > 3);
    key(form, Qt::Key_Space);
    QVERIFY(!p->playing());
    const int paused = p->step();
    QTest::qWait(150);
    QCOMPARE(p->step(), paused);
    click(form, "TracePlay");
    QVERIFY(p->playing());
    click(form, "TraceStep");
    QVERIFY(!p->playing());

    key(form, Qt::Key_Escape);
    QCOMPARE(p->listing(), 0);
    QCOMPARE(p->step(), 0);
    QVERIFY(p->isVisible());  // the listing still shows, and so does the panel

    // Tab reaches every control of the panel.
    QList<QWidget *> reached;
    QWidget *w = button(form, "TraceFirst");
    for (int n = 0; n < 40 && !reached.contains(w); ++n, w = w->nextInFocusChain())
        if (w->parentWidget() == p && w->focusPolicy() & Qt::TabFocus) reached << w;
    QCOMPARE(reached.size(), 9);  // the six buttons, the speed, «Задача» and «Сам»
}

// Space and Enter press the focused button, whichever it is; the slider moves on its own
// arrows; Space where no button takes it plays.
void tst_traceplayer::focusedControlsKeepTheirKeys() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setLine(form, kLine);
    form.HScroll1->setValue(3);
    TracePlayer *p = playerOf(form);
    QApplication::setActiveWindow(&form);
    for (int n = 0; n < 4; ++n) click(form, "TraceStep");
    QCOMPARE(p->step(), 4);

    QPushButton *back = button(form, "TraceBack");
    back->setFocus(Qt::TabFocusReason);
    QVERIFY(back->hasFocus());
    QTest::keyClick(back, Qt::Key_Space);  // presses ◀, does not play
    QCOMPARE(p->step(), 3);
    QVERIFY(!p->playing());
    QTest::keyClick(back, Qt::Key_Return);
    QTRY_COMPARE(p->step(), 2);
    QTest::keyClick(back, Qt::Key_Enter);
    QTRY_COMPARE(p->step(), 1);
    QTest::keyClick(back, Qt::Key_Right);  // the arrows still step the trace from a button
    QCOMPARE(p->step(), 2);
    QVERIFY(back->hasFocus());

    auto *speed = p->findChild<QSlider *>(QStringLiteral("TraceSpeed"));
    speed->setFocus(Qt::TabFocusReason);
    const int before = speed->value();
    QTest::keyClick(speed, Qt::Key_Right);  // the slider's own arrow
    QCOMPARE(speed->value(), before + 1);
    QCOMPARE(p->step(), 2);
    QTest::keyClick(speed, Qt::Key_Space);  // no button takes it: play
    QVERIFY(p->playing());
    QTest::keyClick(speed, Qt::Key_Space);
    QVERIFY(!p->playing());
}

// On the grid the listing beside the trace reads the grid's bounds, drawn from the listing
// table as the help picture is; it goes when the trace ends.
void tst_traceplayer::gridTraceShowsTheGridsListing() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setGrid(form, gridValue);
    form.HScroll1->setValue(3);
    TracePlayer *p = playerOf(form);
    click(form, "TraceStep");
    QCOMPARE(p->line(), 1);  // the band on r = a(1), the loops' lines bare
    auto *band = form.findChild<QWidget *>(QStringLiteral("TraceBand"));
    QVERIFY(band && band->isVisible());
    const qreal dpr = band->devicePixelRatioF();
    const QImage shown = band->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own = drawHelpPicture(listings::listing(3, kGridCells), dpr, true)
                           .convertToFormat(QImage::Format_RGB32);
    const QImage plain =
        drawHelpPicture(listings::listing(3), dpr, true).convertToFormat(QImage::Format_RGB32);
    for (listings::Line loop :
         {listings::Line::ForJ, listings::Line::ForI, listings::Line::ForList}) {
        const int index = listings::listing(3).indexOf(loop);
        const QRectF strip = listings::listing(3).lineRect(index);
        const QRect device(QPoint(0, int(std::ceil(strip.top() * dpr)) + 1),
                           QPoint(shown.width() - 1, int(std::floor(strip.bottom() * dpr)) - 1));
        QCOMPARE(shown.copy(device), own.copy(device));
        QVERIFY(shown.copy(device) != plain.copy(device));  // "To 99", not "To 9"
    }
    key(form, Qt::Key_Escape);
    QVERIFY(!band->isVisible());
}

void tst_traceplayer::everyPointShowsWhole_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("listing");
    QTest::newRow("min, line") << false << 1;   // the listing covers 4 px of the canvas
    QTest::newRow("down, line") << false << 4;  // 12 px
    QTest::newRow("up, grid") << true << 3;
}

// While a trace runs, the first point's mark shows whole and clear of the listing over the
// canvas's left edge, and on the grid the word over the part in place and the counts too.
void tst_traceplayer::everyPointShowsWhole() {
    QFETCH(bool, grid);
    QFETCH(int, listing);
    Form1 form;
    QVERIFY(showAndWait(form));
    if (grid)
        setGrid(form, gridValue);
    else
        setLine(form, kLine);
    form.HScroll1->setValue(listing);
    TracePlayer *p = playerOf(form);
    const int ifLine = listings::listing(listing).indexOf(listings::Line::If) + 1;
    for (int n = 0; n < 20 && p->line() != ifLine; ++n) click(form, "TraceStep");
    QCOMPARE(p->line(), ifLine);  // a(1) is marked: compared, or read
    QApplication::processEvents();
    auto *view =
        dynamic_cast<TraceView *>(form.Picture1->findChild<QWidget *>(QStringLiteral("TraceView")));
    QVERIFY(view);
    const QImage shown = form.grab().toImage().scaled(form.size());
    auto orange = [](QColor c) {
        return c.red() > 200 && c.green() > 90 && c.green() < 150 && c.blue() < 60;
    };
    const QPoint centre =
        form.Picture1->mapTo(&form, view->pointOf(1, p->values()[0].toDouble()).toPoint());
    QRect marked;
    for (int y = centre.y() - 12; y <= centre.y() + 12; ++y)
        for (int x = centre.x() - 12; x <= centre.x() + 12; ++x)
            if (shown.rect().contains(x, y) && orange(shown.pixelColor(x, y)))
                marked |= QRect(x, y, 1, 1);
    const int listingRight = form.helpImage(listing)->geometry().right();
    QVERIFY2(
        marked.left() > listingRight,
        qPrintable(
            QStringLiteral("mark from x %1, listing to %2").arg(marked.left()).arg(listingRight)));
    QVERIFY2(std::abs(marked.width() - marked.height()) <= 1,
             qPrintable(QStringLiteral("mark %1 x %2").arg(marked.width()).arg(marked.height())));
    QVERIFY(marked.width() >= (grid ? 8 : 12));
    if (!grid) return;

    click(form, "TracePass");
    QApplication::processEvents();
    const QImage passed = form.Picture1->grab().toImage().scaled(form.Picture1->size());
    auto green = [](QColor c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; };
    int left = passed.width(), right = -1;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < passed.width(); ++x)
            if (green(passed.pixelColor(x, y)))
                left = std::min(left, x), right = std::max(right, x);
    const int word = view->fontMetrics().horizontalAdvance(text(Text::TraceInPlace));
    QVERIFY2(right - left + 1 >= word * 8 / 10, qPrintable(QString::number(right - left + 1)));
    click(form, "TraceLast");
    auto *status = p->findChild<QLabel *>(QStringLiteral("TraceStatus"));
    QVERIFY(status->text().contains(QStringLiteral("Обменов:\u00A0")));
    const QRect needs = status->fontMetrics().boundingRect(status->contentsRect(), Qt::TextWordWrap,
                                                           status->text());
    QVERIFY2(needs.width() <= status->width() && needs.height() <= status->height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4: %5")
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(status->width())
                            .arg(status->height())
                            .arg(status->text())));
}

// The band lies on the executed line of the listing, and the canvas marks the pair compared.
void tst_traceplayer::bandAndMarksShowTheStep() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setLine(form, kLine);
    form.Picture1->ClearCanvas();  // a blank canvas, so every mark is the overlay's
    form.HScroll1->setValue(3);
    TracePlayer *p = playerOf(form);
    const listings::Listing &table = listings::listing(3);
    for (int n = 0; n < 20 && p->line() != table.indexOf(listings::Line::If) + 1; ++n)
        click(form, "TraceStep");
    QCOMPARE(p->line(), 4);
    QCOMPARE(p->narration().replace(QChar(0xA0), QLatin1Char(' ')),
             QStringLiteral("Сравниваем a(1) = 1 и a(2) = 2: неверно, что 1 >= 2, не меняем"));

    const QImage listing = form.Image3->grab().toImage().scaled(form.Image3->size());
    auto tinted = [](QColor c) { return c.red() > 200 && c.green() > 180 && c.blue() < 170; };
    for (int n = 0; n < int(table.lines.size()); ++n) {
        const QRect band = table.lineRect(n).toRect().adjusted(0, 2, 0, -2);
        const bool lit = countIn(listing, band, tinted) > band.width() * 4;
        QVERIFY2(lit == (n + 1 == p->line()), qPrintable(table.lines[n].text));
    }

    const QImage canvas = form.Picture1->grab().toImage().scaled(form.Picture1->size());
    auto orange = [](QColor c) {
        return c.red() > 200 && c.green() > 90 && c.green() < 150 && c.blue() < 60;
    };
    // The view's own places, clear of the listing over the canvas's left edge.
    auto *view =
        dynamic_cast<TraceView *>(form.Picture1->findChild<QWidget *>(QStringLiteral("TraceView")));
    QVERIFY(view);
    auto at = [&](int position, double value) { return view->pointOf(position, value).toPoint(); };
    QVERIFY(anyNear(canvas, at(1, 1), 3, orange));    // a(1)
    QVERIFY(anyNear(canvas, at(2, 2), 3, orange));    // a(2)
    QVERIFY(!anyNear(canvas, at(3, 25), 3, orange));  // a(3) is not
    QVERIFY(anyNear(canvas, at(3, 25), 3, isDark));   // but is shown
}

// Through an exchange the pair stays marked, a(i)'s letter above it and a(i + 1)'s below;
// after a pass exactly the places it settled are shaded.
void tst_traceplayer::marksFollowTheExchangeAndThePasses() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setLine(form, kLine);
    form.HScroll1->setValue(3);
    TracePlayer *p = playerOf(form);
    const listings::Listing &table = listings::listing(3);
    Canvas *c = form.Picture1;
    auto shown = [c] { return c->grab().toImage().scaled(c->size()); };
    auto orange = [](QColor x) {
        return x.red() > 200 && x.green() > 90 && x.green() < 150 && x.blue() < 60;
    };
    // The first exchange is of a(3) = 25 and a(4) = 17; its last line has put 25 in a(4).
    for (int n = 0; n < 60 && p->line() != table.indexOf(listings::Line::MoveUp) + 1; ++n)
        click(form, "TraceStep");
    QCOMPARE(p->narration().replace(QChar(0xA0), QLatin1Char(' ')),
             QStringLiteral("a(4) = r = 25: обмен сделан"));
    QImage canvas = shown();
    // At the view's own places, clear of the listing.
    auto *view = dynamic_cast<TraceView *>(c->findChild<QWidget *>(QStringLiteral("TraceView")));
    QVERIFY(view);
    const QPoint i = view->pointOf(3, 17).toPoint(), next = view->pointOf(4, 25).toPoint();
    QVERIFY(anyNear(canvas, i, 3, orange));
    QVERIFY(anyNear(canvas, next, 3, orange));
    const QRect above(-20, -30, 40, 22), below(-20, 8, 40, 22);  // around a dot, its letters'
    QVERIFY(countIn(canvas, above.translated(i), orange) > 0);
    QCOMPARE(countIn(canvas, below.translated(i), orange), 0);
    QCOMPARE(countIn(canvas, above.translated(next), orange), 0);
    QVERIFY(countIn(canvas, below.translated(next), orange) > 0);

    // After the first pass the largest value stands at place 10, and only its column is shaded.
    p->first();
    p->toPassEnd();
    QCOMPARE(p->line(), table.indexOf(listings::Line::NextJ) + 1);
    canvas = shown();
    auto shaded = [](QColor x) { return x.green() > 225 && x.red() < 225 && x.blue() < 225; };
    QVERIFY(shaded(canvas.pixelColor(view->pointOf(10, -60).toPoint())));
    QVERIFY(isWhite(canvas.pixelColor(view->pointOf(9, -60).toPoint())));
}

// Play at the last step starts again from the first, and plays as many steps a second as
// the speed says.
void tst_traceplayer::playFromTheEndStartsAgainAtTheSpeedShown() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setLine(form, kLine);
    form.HScroll1->setValue(4);
    TracePlayer *p = playerOf(form);
    p->last();
    click(form, "TracePlay");
    QCOMPARE(p->step(), 1);
    QVERIFY(p->playing());
    // As many steps a second as the speed says: one a tick up to 50 ticks a second, then
    // several a tick.
    auto *speed = p->findChild<QSlider *>(QStringLiteral("TraceSpeed"));
    QVERIFY(speed);
    const std::vector<int> &speeds = trace::Playback::speeds();
    for (int at = speed->minimum(); at <= speed->maximum(); ++at) {
        speed->setValue(at);
        const int stepsPerSecond = speeds[size_t(at)];
        QCOMPARE(p->speed(), stepsPerSecond);
        QCOMPARE(p->stepInterval(), 1000 / std::min(stepsPerSecond, 50));
    }
    click(form, "TracePlay");
    QVERIFY(!p->playing());
}

void tst_traceplayer::sortEndsOnTheButtonsArray_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("listing");
    QTest::addColumn<QString>("sortButton");
    QTest::newRow("Сорт1>") << false << 3 << "Command11";
    QTest::newRow("Сорт1<") << false << 4 << "Command14";
    QTest::newRow("Сорт2>") << true << 3 << "Command13";
    QTest::newRow("Сорт2<") << true << 4 << "Command12";
}

void tst_traceplayer::sortEndsOnTheButtonsArray() {
    QFETCH(bool, grid);
    QFETCH(int, listing);
    QFETCH(QString, sortButton);
    Form1 form;
    QVERIFY(showAndWait(form));
    if (grid)
        setGrid(form, gridValue);
    else
        setLine(form, kLine);
    form.HScroll1->setValue(listing);
    TracePlayer *p = playerOf(form);
    click(form, "TraceLast");
    const QVariantList traced = p->values();
    QCOMPARE(p->comparisons(), grid ? 99 * 99 : 81);
    QTest::mouseClick(form.findChild<QPushButton *>(sortButton), Qt::LeftButton);
    QCOMPARE(p->listing(), 0);  // the button ended the trace
    QVariantList sorted;
    for (float v : grid ? gridInStorageOrder(form.wb) : lineValues(form.wb)) sorted << double(v);
    QCOMPARE(traced, sorted);
}

void tst_traceplayer::searchEndsOnTheButtonsFind_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("listing");
    QTest::addColumn<QString>("searchButton");
    QTest::newRow("Поиск min") << false << 1 << "Command4";
    QTest::newRow("Поиск max") << false << 2 << "Command5";
    QTest::newRow("Поиск min, grid") << true << 1 << "Command9";
    QTest::newRow("Поиск max, grid") << true << 2 << "Command10";
}

void tst_traceplayer::searchEndsOnTheButtonsFind() {
    QFETCH(bool, grid);
    QFETCH(int, listing);
    QFETCH(QString, searchButton);
    Form1 form;
    QVERIFY(showAndWait(form));
    if (grid)
        setGrid(form, gridValue);
    else
        setLine(form, {5, 40, -12, 0, 40, 9, -12, 3, 40, 1});
    form.HScroll1->setValue(listing);
    TracePlayer *p = playerOf(form);
    click(form, "TraceLast");
    const trace::Step last = p->currentTrace()->step(p->steps() - 1);
    QTest::mouseClick(form.findChild<QPushButton *>(searchButton), Qt::LeftButton);
    QCOMPARE(int(last.n), int(form.wb.FoundIndex));
    QCOMPARE(last.variable, listing == 1 ? form.wb.MinValue : form.wb.MaxValue);
    QCOMPARE(int(last.n), grid ? (listing == 1 ? 43 : 77) : (listing == 1 ? 7 : 9));
}

void tst_traceplayer::endingLosesNothing_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QString>("ender");
    for (bool grid : {false, true}) {
        const char *kind = grid ? "grid" : "line";
        for (const char *ender : {"Esc", "canvas press", "canvas key", "scroll to 0", "scroll to 2",
                                  "Command4", "Command13", "Command1", "Check1", "Command8"})
            QTest::addRow("%s, %s", kind, ender) << grid << QString::fromLatin1(ender);
    }
}

// A twin window does the same without a player: while the trace runs, nothing of the window
// changes, and after it ends, both windows are alike to the pixel.
void tst_traceplayer::endingLosesNothing() {
    QFETCH(bool, grid);
    QFETCH(QString, ender);
    Form1 form, twin;
    for (Form1 *f : {&form, &twin}) {
        QVERIFY(showAndWait(*f));
        knownGenerator(*f, 3);
        f->on_Command16_clicked();  // a hint in Label1
        if (grid)
            f->on_Command6_clicked();
        else
            f->on_Command1_clicked();
        f->on_Command4_clicked();  // a console line and a marker
        f->HScroll1->setValue(3);
        f->Label2->setText(QStringLiteral("Вопросы"));
    }
    QApplication::processEvents();
    const Kept before(form);
    compare(before, Kept(twin), true, false);
    Random rng = form.rng;

    TracePlayer *p = playerOf(form);
    click(form, "TraceStep");
    click(form, "TracePass");
    key(form, Qt::Key_Right);
    p->setSpeed(50);
    click(form, "TracePlay");
    QTest::qWait(100);
    QApplication::processEvents();
    QVERIFY(p->listing() == 3 && p->step() > 1);
    const Kept running(form);
    compare(before, running, false);
    QVERIFY(running.shown != before.shown);    // the trace shows over the canvas
    QVERIFY(running.image3 != before.image3);  // and on the listing
    QString stale = screenFault(form);
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("while it runs: ") + stale));

    auto act = [&](Form1 &f, bool withPlayer) -> void {
        if (ender == QLatin1String("Esc")) {
            if (withPlayer) key(f, Qt::Key_Escape);
        } else if (ender == QLatin1String("canvas press")) {
            // At the minimum, through the window as the pupil's mouse goes: judged, this
            // press would be "Верно".
            const PlotAxis axis = grid ? kGridAxis : kLineAxis;
            const QPoint at = pixelOf(f.Picture1, axis.x(int(f.wb.MinIndex)), f.wb.MinValue);
            if (withPlayer)
                QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.Picture1->mapTo(&f, at));
        } else if (ender == QLatin1String("canvas key")) {
            // Canvas keys count only with the focus on it.
            QApplication::setActiveWindow(&f);
            f.Picture1->setFocus(Qt::OtherFocusReason);
            if (withPlayer) {
                QVERIFY(f.Picture1->hasFocus());
                QTest::keyClick(f.Picture1, Qt::Key_Menu);  // would show the score
            }
        } else if (ender.startsWith(QLatin1String("scroll to "))) {
            f.HScroll1->setValue(ender.right(1).toInt());
        } else if (ender == QLatin1String("Check1")) {
            QTest::mouseClick(f.Check1, Qt::LeftButton, {}, QPoint(5, f.Check1->height() / 2));
        } else {
            QTest::mouseClick(f.findChild<QPushButton *>(ender), Qt::LeftButton);
        }
    };
    act(form, true);
    act(twin, false);
    QCOMPARE(p->listing(), 0);
    QApplication::processEvents();
    compare(Kept(form), Kept(twin), true, false);
    // The screen too shows nothing of the overlays where they stood.
    stale = screenFault(form);
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("once ended: ") + stale));
    if (ender == QLatin1String("Esc") || ender.startsWith(QLatin1String("canvas"))) {
        compare(before, Kept(form), true);
        for (int n = 0; n < 5; ++n) QCOMPARE(form.rng.next(), rng.next());
    }
}

// Each step's narration is the label's accessible name, so a screen reader hears it when the
// name changes (QLabel raises that change; scripts/atspi.sh hears it on the bus).
void tst_traceplayer::screenReadersHearEachStep() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setLine(form, kLine);
    form.HScroll1->setValue(4);
    TracePlayer *p = playerOf(form);
    QLabel *narration = p->findChild<QLabel *>(QStringLiteral("TraceNarration"));
    QVERIFY(narration);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(narration);
    QString previous = a->text(QAccessible::Name);
    for (int n = 1; n <= 3; ++n) {
        click(form, "TraceStep");
        QCOMPARE(a->text(QAccessible::Name), p->narration());
        QVERIFY(a->text(QAccessible::Name) != previous);
        previous = a->text(QAccessible::Name);
    }
    // The counts and the variables read as they stand, though they raise no change of their
    // own (scripts/atspi.sh hears one change a step on the bus, the narration's).
    QLabel *status = p->findChild<QLabel *>(QStringLiteral("TraceStatus"));
    QVERIFY(status);
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name),
             status->text());
    // Each button's description says what it does beyond its name.
    for (QPushButton *b : p->findChildren<QPushButton *>()) {
        QAccessibleInterface *bi = QAccessible::queryAccessibleInterface(b);
        QVERIFY(!bi->text(QAccessible::Description).isEmpty());
        QVERIFY(bi->text(QAccessible::Description) != bi->text(QAccessible::Name));
    }
}

void tst_traceplayer::stepsShowWhatAFullRepaintShows_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("listing");
    QTest::newRow("min, line") << false << 1;
    QTest::newRow("max, grid") << true << 2;
    QTest::newRow("up, grid") << true << 3;
    QTest::newRow("down, line") << false << 4;
}

// A step repaints only what it changes: after every kind of move the window shows, pixel for
// pixel, what a repaint of the whole window at that step shows, with the band drawn plainly
// over the listing rather than from its copies.
void tst_traceplayer::stepsShowWhatAFullRepaintShows() {
    QFETCH(bool, grid);
    QFETCH(int, listing);
    Form1 form;
    QVERIFY(showAndWait(form));
    knownGenerator(form, 5);
    if (grid)
        form.on_Command6_clicked();
    else
        form.on_Command1_clicked();
    form.HScroll1->setValue(listing);
    TracePlayer *p = playerOf(form);
    auto *band = dynamic_cast<LineBand *>(form.findChild<QWidget *>(QStringLiteral("TraceBand")));
    QVERIFY(band);
    const QImage rest = onScreen(form);
    QVERIFY(!rest.isNull() && rest.width() > 0);

    const std::pair<const char *, std::function<void()>> moves[] = {
        {"first step", [&] { p->forward(); }},
        {"forward", [&] { p->forward(); }},
        {"forward again", [&] { p->forward(); }},
        {"back", [&] { p->back(); }},
        {"jump into the middle", [&] { p->goTo(p->steps() / 2); }},
        {"forward there", [&] { p->forward(); }},
        {"jump back near the start", [&] { p->goTo(3); }},
        {"end of the pass", [&] { p->toPassEnd(); }},
        {"to the end", [&] { p->last(); }},
        {"back from the end", [&] { p->back(); }},
        {"to the start", [&] { p->first(); }},
        {"a larger window", [&] { form.resize(form.size() + QSize(300, 200)); }},
        {"forward after it", [&] { p->forward(); }},
        {"jump after it", [&] { p->goTo(p->steps() * 2 / 3); }},
        {"back after it", [&] { p->back(); }},
    };
    QImage previous = rest;
    for (const auto &[name, move] : moves) {
        const int step = p->step();
        move();
        const QImage shown = onScreen(form);
        band->setPlain(true);
        form.repaint();
        const QImage full = onScreen(form);
        band->setPlain(false);
        QVERIFY2(!shown.isNull() && shown == full, name);
        const QString stale = screenFault(form);
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, stale)));
        QVERIFY2(onScreen(form) == full, name);  // the band drawn whole from its copies
        QVERIFY2(p->step() == step || shown != previous, name);  // the move showed something
        previous = shown;
    }
    QVERIFY(p->listing() == listing);
}

void tst_traceplayer::theScreenShowsEveryMove_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("listing");
    QTest::newRow("min, line") << false << 1;
    QTest::newRow("max, grid") << true << 2;
    QTest::newRow("up, line") << false << 3;
    QTest::newRow("up, grid") << true << 3;
    QTest::newRow("down, grid") << true << 4;
}

// Whatever the pupil does with the player, the screen shows what a fresh drawing of the
// whole window shows: no step leaves a mark, a dot or a band behind where it stood.
void tst_traceplayer::theScreenShowsEveryMove() {
    QFETCH(bool, grid);
    QFETCH(int, listing);
    Form1 form;
    QVERIFY(showAndWait(form));
    knownGenerator(form, 5);
    if (grid)
        form.on_Command6_clicked();
    else
        form.on_Command1_clicked();
    form.HScroll1->setValue(listing);
    TracePlayer *p = playerOf(form);
    // Single steps, where a sort exchanges its pairs and the marks move one place on; then
    // every other way to move, each checked once it is done.
    std::vector<std::pair<QString, std::function<void()>>> moves{{"at rest", [] {}}};
    for (int n = 1; n <= 30; ++n)
        moves.emplace_back(QStringLiteral("step %1").arg(n), [&] { click(form, "TraceStep"); });
    const std::pair<const char *, std::function<void()>> others[] = {
        {"Right", [&] { key(form, Qt::Key_Right); }},
        {"Right again", [&] { key(form, Qt::Key_Right); }},
        {"Left", [&] { key(form, Qt::Key_Left); }},
        {"to the end of the pass", [&] { click(form, "TracePass"); }},
        {"on from there", [&] { click(form, "TraceStep"); }},
        {"back", [&] { click(form, "TraceBack"); }},
        {"to the end", [&] { click(form, "TraceLast"); }},
        {"back from the end", [&] { key(form, Qt::Key_Left); }},
        {"Home", [&] { key(form, Qt::Key_Home); }},
        {"End", [&] { key(form, Qt::Key_End); }},
        {"to the start", [&] { click(form, "TraceFirst"); }},
        // Checked once paused: a step the timer makes while the screen is read would be
        // drawn afresh but not yet shown.
        {"played a while and paused",
         [&] {
             p->findChild<QSlider *>(QStringLiteral("TraceSpeed"))->setValue(50);
             click(form, "TracePlay");
             QTRY_VERIFY(p->step() > 6);
             click(form, "TracePlay");
         }},
        {"a larger window", [&] { form.resize(form.size() + QSize(300, 200)); }},
        {"a step after it", [&] { click(form, "TraceStep"); }},
        {"back after it", [&] { key(form, Qt::Key_Left); }},
        {"ended with Esc", [&] { key(form, Qt::Key_Escape); }},
    };
    for (const auto &[name, move] : others) moves.emplace_back(QString::fromLatin1(name), move);
    for (const auto &[name, move] : moves) {
        move();
        const QString stale = screenFault(form);
        QVERIFY2(
            stale.isEmpty(),
            qPrintable(QStringLiteral("%1, at step %2: %3").arg(name).arg(p->step()).arg(stale)));
    }
    QCOMPARE(p->listing(), 0);
}

// The narration's label is only as tall as its text, so that a new text repaints little:
// whatever its length, it shows all that a label filling the panel's room below would.
void tst_traceplayer::narrationShowsAllItsText() {
    Form1 form;
    QVERIFY(showAndWait(form));
    setLine(form, kLine);
    form.HScroll1->setValue(3);
    TracePlayer *p = playerOf(form);
    auto *narration = p->findChild<QLabel *>(QStringLiteral("TraceNarration"));
    click(form, "TraceStep");
    for (int step : {p->steps(), 4, 1, p->steps()}) {  // the summary, a comparison, the start
        p->goTo(step);
        QLabel room;
        room.setFont(narration->font());
        room.setWordWrap(true);
        room.setAlignment(narration->alignment());
        room.setText(narration->text());
        room.resize(narration->width(), p->height() - narration->y());
        auto text = [](QLabel &label) {  // the label's text alone, on white
            QImage image(label.size() * label.devicePixelRatioF(), QImage::Format_RGB32);
            image.setDevicePixelRatio(label.devicePixelRatioF());
            image.fill(Qt::white);
            QPainter painter(&image);
            label.render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
            return image;
        };
        const QImage all = text(room), shown = text(*narration);
        QVERIFY(!shown.isNull() && shown.width() == all.width());
        QVERIFY2(
            shown.height() <= all.height() && shown == all.copy(0, 0, all.width(), shown.height()),
            qPrintable(narration->text()));
        const QRgb paper = all.pixel(0, all.height() - 1);
        for (int y = shown.height(); y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x)
                QVERIFY2(all.pixel(x, y) == paper, qPrintable(narration->text()));
    }
}

QTEST_MAIN(tst_traceplayer)
#include "tst_traceplayer.moc"
