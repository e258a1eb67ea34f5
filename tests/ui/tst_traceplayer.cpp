// The step player on the window: where it stands, what its buttons and keys do, where its
// traces end against the buttons of the program, and that nothing of the window is lost
// while it runs or after it ends.

#include <QAccessible>
#include <QBackingStore>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <cstring>
#include <functional>
#include <utility>

#include "form/Form1.h"
#include "form/Texts.h"
#include "plot/Plot.h"
#include "support/TestSupport.h"
#include "trace/LineBand.h"
#include "trace/Listings.h"
#include "trace/TracePlayer.h"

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

// What the window shows: its backing store as the repaints left it, not a fresh rendering.
QImage onScreen(QWidget &window) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QPaintDevice *device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return QImage();
    return static_cast<QImage *>(device)->copy();
}

}  // namespace

class tst_traceplayer : public QObject {
    Q_OBJECT
private slots:
    void standsUnderTheListingOnShow();
    void withoutAnArraySaysWhichToMake();
    void buttonsAndKeys();
    void focusedControlsKeepTheirKeys();
    void bandAndMarksShowTheStep();
    void sortEndsOnTheButtonsArray_data();
    void sortEndsOnTheButtonsArray();
    void searchEndsOnTheButtonsFind_data();
    void searchEndsOnTheButtonsFind();
    void endingLosesNothing_data();
    void endingLosesNothing();
    void screenReadersHearEachStep();
    void stepsShowWhatAFullRepaintShows_data();
    void stepsShowWhatAFullRepaintShows();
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
    QCOMPARE(reached.size(), 8);  // the six buttons, the speed and «Сам»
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
    QCOMPARE(p->narration(),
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
    QVERIFY(anyNear(canvas, pixelOf(form.Picture1, -100, 1), 3, orange));   // a(1) at x = -100
    QVERIFY(anyNear(canvas, pixelOf(form.Picture1, -80, 2), 3, orange));    // a(2)
    QVERIFY(!anyNear(canvas, pixelOf(form.Picture1, -60, 25), 3, orange));  // a(3) is not
    QVERIFY(anyNear(canvas, pixelOf(form.Picture1, -60, 25), 3, isDark));   // but is shown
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
        QVERIFY2(onScreen(form) == full, name);  // the band drawn whole from its copies
        QVERIFY2(p->step() == step || shown != previous, name);  // the move showed something
        previous = shown;
    }
    QVERIFY(p->listing() == listing);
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
