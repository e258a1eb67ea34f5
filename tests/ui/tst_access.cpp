// Keyboard use and what screen readers are told: the tab order of the design, Space on
// buttons and the check box, the arrow keys on the scroll bar, a visible focus, the names of
// the controls, the console's text and the canvas's description.

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>

#include "canvas/Colour.h"
#include "canvas/NumberText.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"
#include "support/Witness.h"

using testsupport::text;

namespace {
QAccessibleInterface *accessibleOf(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The window's accessible child that is the text console (it has no widget of its own).
QAccessibleInterface *consoleOf(Form1 &form) {
    QAccessibleInterface *window = accessibleOf(&form);
    for (int n = 0; n < window->childCount(); ++n) {
        QAccessibleInterface *child = window->child(n);
        if (child && !child->object() && child->role() == QAccessible::StaticText) return child;
    }
    return nullptr;
}

bool showActive(Form1 &form) {
    if (!testsupport::showAndWait(form)) return false;
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// The screen shows what a fresh drawing of the window does: the cursor or the frame left no
// pixels behind where it was.
#define VERIFY_SCREEN(form, what)                                                              \
    do {                                                                                       \
        const QString stale_ = testsupport::screenFault(form);                                 \
        QVERIFY2(stale_.isEmpty(), qPrintable(QString(what) + QStringLiteral(": ") + stale_)); \
    } while (false)

// What the pupil sees of the canvas, its overlays included, and the picture it holds.
QImage shown(Canvas *c) { return c->grab().toImage().convertToFormat(QImage::Format_RGB32); }
QImage held(Canvas *c) { return c->image().convertToFormat(QImage::Format_RGB32); }

// A left press (or a right one) on the canvas at exactly a world point, between whole pixels
// if need be, and its release.
void mouseAt(Canvas *c, QPointF world, Qt::MouseButton button, QEvent::Type type) {
    const QPointF local = c->worldToPixel(world);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, local, c->mapTo(c->window(), local), c->mapToGlobal(local), button, buttons,
                  Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(c, &e);
}

// A known line or grid, plotted: `extremes` names the places of the values 90 and -90.
void plotKnown(Form1 &form, bool grid, const QList<int> &highs, const QList<int> &lows) {
    testsupport::knownGenerator(form, 5);
    auto value = [&](int p) {
        return highs.contains(p) ? 90.f : lows.contains(p) ? -90.f : float(p % 7);
    };
    if (grid) {
        testsupport::setGrid(form, [&](int i, int j) { return value(storagePosition(i, j)); });
    } else {
        std::vector<float> v;
        for (int k = 1; k <= kLineLength; ++k) v.push_back(value(k));
        testsupport::setLine(form, v);
    }
    form.on_Picture1_clicked();  // replots the values just set
}

// Gives the canvas the focus as Tab does, from the control before it.
void tabToCanvas(Form1 &form) {
    form.Command14->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Tab);
}

// Walks the cursor to a place: Home, Down for each ten, Right for each one.
void cursorTo(Form1 &form, int place) {
    pressKey(Qt::Key_Home);
    if (!form.Picture1->cursorPosition()) pressKey(Qt::Key_Home);  // the first key shows it
    for (int n = 0; n < (place - 1) / 10; ++n) pressKey(Qt::Key_Down);
    for (int n = 0; n < (place - 1) % 10; ++n) pressKey(Qt::Key_Right);
}

struct Outcome {
    QString label2;
    int right, errors;
    QImage whileHeld, after;
    bool operator==(const Outcome &o) const {
        return label2 == o.label2 && right == o.right && errors == o.errors &&
               whileHeld == o.whileHeld && after == o.after;
    }
};
Outcome outcomeOf(Form1 &form, QImage whileHeld) {
    return {form.Label2->text(), int(form.wb.CorrectCount), int(form.wb.ErrorCount),
            std::move(whileHeld), held(form.Picture1)};
}
}  // namespace

class tst_access : public QObject {
    Q_OBJECT
private slots:
    void tabVisitsTheControlsInDesignOrder() {
        Form1 form;
        QVERIFY(showActive(form));
        form.Command1->setFocus(Qt::TabFocusReason);
        // Tab order of the design; the labels hold places 17 and 19 but take no focus.
        const QStringList expected = {"Command1",  "Command3",  "Command4",  "Command5",
                                      "Command6",  "Command7",  "Command8",  "Command9",
                                      "Command10", "Command11", "Command12", "Command13",
                                      "Command14", "Picture1",  "Command15", "Command16",
                                      "Check1",    "Command2",  "HScroll1",  "Command1"};
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int n = 1; n < expected.size(); ++n) {
            pressKey(Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
        pressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form.HScroll1);
    }

    void spaceActivatesTheFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Массив1") << "Command1";
        QTest::newRow("Массив2") << "Command6";
        QTest::newRow("Вопрос1") << "Command2";
        QTest::newRow("Линии") << "Check1";
    }
    void spaceActivatesTheFocusedControl() {
        QFETCH(QString, control);
        Form1 form;
        QVERIFY(showActive(form));
        auto *w = form.findChild<QAbstractButton *>(control);
        QVERIFY(w);
        w->setFocus(Qt::TabFocusReason);
        int clicks = 0;
        connect(w, &QAbstractButton::clicked, this, [&] { ++clicks; });
        pressKey(Qt::Key_Space);
        QCOMPARE(clicks, 1);
        // And the handler ran, as for a mouse click.
        if (control == "Command1") QVERIFY(form.wb.Array1Active);
        if (control == "Command6") QVERIFY(form.wb.Array2Active);
        if (control == "Command2") QCOMPARE(form.Label2->text(), text(Text::Task1));
        if (control == "Check1") QVERIFY(form.Check1->isChecked());
    }

    void arrowKeysMoveTheScrollBarAndShowThePictures() {
        Form1 form;
        QVERIFY(showActive(form));
        form.HScroll1->setFocus(Qt::TabFocusReason);
        for (int n = 0; n < 3; ++n) pressKey(Qt::Key_Right);
        QCOMPARE(form.HScroll1->value(), 3);
        QVERIFY(form.Image3->isVisible());
        QCOMPARE(form.Label2->text(), text(Text::HelpSortUp));
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Right);  // past the end it stays at 4
        QCOMPARE(form.HScroll1->value(), 4);
        pressKey(Qt::Key_Left);
        QCOMPARE(form.HScroll1->value(), 3);
        pressKey(Qt::Key_Home);
        QCOMPARE(form.HScroll1->value(), 0);
        QVERIFY(!form.Image3->isVisible());
    }

    // Fusion draws the focus frame once the keyboard has moved the focus.
    void keyboardFocusIsVisible() {
        Form1 form;
        QVERIFY(showActive(form));
        form.Command8->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form.Command7);
        const QImage unfocused = form.Command8->grab().toImage();
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Command8);
        const QImage focused = form.Command8->grab().toImage();
        QVERIFY(focused != unfocused);
    }

    void everyControlHasItsCaptionAsName() {
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        const auto buttons = form.findChildren<QAbstractButton *>();
        QCOMPARE(buttons.size(), 17);
        for (QAbstractButton *b : buttons)
            QCOMPARE(accessibleOf(b)->text(QAccessible::Name), b->text());
        QCOMPARE(accessibleOf(form.Label1)->text(QAccessible::Name), text(Text::Label1Start));
        QCOMPARE(accessibleOf(form.Label2)->text(QAccessible::Name), text(Text::Label2Start));
        QCOMPARE(accessibleOf(form.HScroll1)->text(QAccessible::Name), text(Text::HelpScrollName));
        QCOMPARE(accessibleOf(form.Picture1)->text(QAccessible::Name), text(Text::CanvasName));
        QCOMPARE(accessibleOf(form.Picture1)->role(), QAccessible::Graphic);
        QCOMPARE(accessibleOf(form.Image3)->text(QAccessible::Name), text(Text::HelpSortUp));
        // Names follow captions that change: the second press of "Вопрос1".
        form.on_Command2_clicked();
        form.on_Command2_clicked();
        QCOMPARE(accessibleOf(form.Command2)->text(QAccessible::Name), text(Text::Question2));
        form.on_Command1_clicked();
        QCOMPARE(accessibleOf(form.Label1)->text(QAccessible::Name), text(Text::Array1Made));
    }

    void theConsoleExposesItsText() {
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        QAccessibleInterface *console = consoleOf(form);
        QVERIFY(console);
        QCOMPARE(console->text(QAccessible::Name), text(Text::ConsoleName));
        QCOMPARE(console->parent(), accessibleOf(&form));
        QCOMPARE(accessibleOf(&form)->indexOfChild(console), accessibleOf(&form)->childCount() - 1);
        QVERIFY(console->text(QAccessible::Value).isEmpty());
        // Pointing at the text surface finds the console, at a control the control.
        const QPoint onSurface = form.mapToGlobal(QPoint(5, 5));
        QCOMPARE(accessibleOf(&form)->childAt(onSurface.x(), onSurface.y()), console);
        const QPoint onButton = form.Command1->mapToGlobal(QPoint(5, 5));
        QCOMPARE(accessibleOf(&form)->childAt(onButton.x(), onButton.y()),
                 accessibleOf(form.Command1));

        form.on_Command1_clicked();
        QString listing;
        for (int k = 1; k <= kLineLength; ++k) listing += numberText(form.wb.Array1[k]);
        QCOMPARE(console->text(QAccessible::Value), listing);
        form.on_Command4_clicked();  // "Поиск min" prints its result line
        QVERIFY(console->text(QAccessible::Value).contains(text(Text::MinIs)));
        QCOMPARE(console->text(QAccessible::Description), form.consoleText());
        // The same interface every time, so a screen reader can follow it.
        QCOMPARE(consoleOf(form), console);

        form.on_Command8_clicked();  // "Очистка"
        QVERIFY(console->text(QAccessible::Value).isEmpty());
    }

    // Enter, Space and the menu key answer as the left and the right button do at the point:
    // the same texts, counts and drawing, while held and after the release. Place 0 stands
    // for the score key С, given in the Russian layout.
    void keyboardAnswersAsThePressAtThePoint_data() {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QList<int>>("highs");
        QTest::addColumn<QList<int>>("lows");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("key");
        QTest::newRow("line: minimum, then maximum gives the score")
            << false << QList<int>{7} << QList<int>{3} << QList<int>{3, 7} << int(Qt::Key_Return);
        QTest::newRow("line: the earlier of a repeated maximum")
            << false << QList<int>{2, 9} << QList<int>{5} << QList<int>{2, 0} << int(Qt::Key_Space);
        QTest::newRow("line: four errors give the score, the next is judged afresh")
            << false << QList<int>{10} << QList<int>{1} << QList<int>{2, 4, 5, 6, 10}
            << int(Qt::Key_Enter);
        QTest::newRow("grid: a repeated minimum in another row, an error, the maximum")
            << true << QList<int>{100} << QList<int>{14, 57} << QList<int>{57, 58, 100}
            << int(Qt::Key_Return);
        QTest::newRow("grid: the score key at counts 1 and 1")
            << true << QList<int>{33} << QList<int>{1} << QList<int>{1, 2, 0, 33}
            << int(Qt::Key_Space);
    }
    void keyboardAnswersAsThePressAtThePoint() {
        QFETCH(bool, grid);
        QFETCH(QList<int>, highs);
        QFETCH(QList<int>, lows);
        QFETCH(QList<int>, answers);
        QFETCH(int, key);
        Form1 keys, mouse;
        QVERIFY(showActive(mouse));
        QVERIFY(showActive(keys));
        plotKnown(keys, grid, highs, lows);
        plotKnown(mouse, grid, highs, lows);
        QCOMPARE(held(keys.Picture1), held(mouse.Picture1));
        tabToCanvas(keys);
        QCOMPARE(QApplication::focusWidget(), keys.Picture1);
        for (int place : answers) {
            const QString row = QStringLiteral("answer at %1").arg(place);
            Outcome byKey, byMouse;
            if (place == 0) {
                const QPointF at = keys.Picture1->cursorPoint();
                // QTest knows no Cyrillic keys: the press and release as the keyboard sends them.
                for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent e(t, 0x0421, Qt::NoModifier, QStringLiteral("с"));
                    QApplication::sendEvent(keys.Picture1, &e);
                }
                byKey = outcomeOf(keys, held(keys.Picture1));
                mouseAt(mouse.Picture1, at, Qt::RightButton, QEvent::MouseButtonPress);
                const QImage whileHeld = held(mouse.Picture1);
                mouseAt(mouse.Picture1, at, Qt::RightButton, QEvent::MouseButtonRelease);
                byMouse = outcomeOf(mouse, whileHeld);
            } else {
                cursorTo(keys, place);
                QCOMPARE(keys.Picture1->cursorPosition(), place);
                const QPointF at(grid ? 2 * place - 102 : 20 * place - 120,
                                 highs.contains(place)  ? 90
                                 : lows.contains(place) ? -90
                                                        : place % 7);
                QCOMPARE(keys.Picture1->cursorPoint(), at);
                QTest::keyPress(keys.Picture1, Qt::Key(key));
                const QImage keyHeld = held(keys.Picture1);
                QTest::keyRelease(keys.Picture1, Qt::Key(key));
                byKey = outcomeOf(keys, keyHeld);
                mouseAt(mouse.Picture1, at, Qt::LeftButton, QEvent::MouseButtonPress);
                const QImage whileHeld = held(mouse.Picture1);
                mouseAt(mouse.Picture1, at, Qt::LeftButton, QEvent::MouseButtonRelease);
                byMouse = outcomeOf(mouse, whileHeld);
                // The press drew its point: the held picture is not the one after it.
                QVERIFY2(byKey.whileHeld != byKey.after, qPrintable(row));
            }
            QVERIFY2(byKey.label2 == byMouse.label2, qPrintable(row + ": " + byKey.label2));
            QVERIFY2(byKey == byMouse, qPrintable(row));
            // The cursor stays where it was through the redraw after the answer.
            if (place) QCOMPARE(keys.Picture1->cursorPosition(), place);
            VERIFY_SCREEN(keys, row);
        }
    }

    void cursorKeysStepThroughThePoints_data() {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("places");
        QTest::newRow("line") << false << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left,
                                                     Qt::Key_Left,  Qt::Key_Down,  Qt::Key_End,
                                                     Qt::Key_Right, Qt::Key_Up,    Qt::Key_Home}
                              << QList<int>{1, 2, 1, 1, 1, 10, 10, 10, 1};
        // Down reaches the last row from the one above it and stays there; Up the first.
        QTest::newRow("grid") << true
                              << QList<int>{Qt::Key_End,  Qt::Key_Up,   Qt::Key_Down, Qt::Key_Up,
                                            Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home,
                                            Qt::Key_Up,   Qt::Key_Down, Qt::Key_Up,   Qt::Key_Down,
                                            Qt::Key_Right}
                              << QList<int>{100, 90, 100, 90, 89, 99, 99, 1, 1, 11, 1, 11, 12};
    }
    void cursorKeysStepThroughThePoints() {
        QFETCH(bool, grid);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, places);
        Form1 form;
        QVERIFY(showActive(form));
        plotKnown(form, grid, {4}, {6});
        tabToCanvas(form);
        QCOMPARE(form.Picture1->cursorPosition(), 0);
        const int count = grid ? kGridCells : kLineLength;
        for (int n = 0; n < keys.size(); ++n) {
            pressKey(Qt::Key(keys[n]));
            QCOMPARE(form.Picture1->cursorPosition(), places[n]);
            VERIFY_SCREEN(form, QStringLiteral("key %1").arg(n + 1));
            // What a screen reader is told, in the canvas's description.
            const int p = places[n];
            const int value = p == 4 ? 90 : p == 6 ? -90 : p % 7;
            // On the grid also its row and column, as the console lists them: p = 10 (j - 1) + i.
            const QString said = grid ? text(Text::CursorAtCell)
                                            .arg(p)
                                            .arg(count)
                                            .arg((p - 1) / 10 + 1)
                                            .arg((p - 1) % 10 + 1)
                                            .arg(value)
                                      : text(Text::CursorAt).arg(p).arg(count).arg(value);
            QCOMPARE(accessibleOf(form.Picture1)->text(QAccessible::Description), said);
        }
        QCOMPARE(form.Picture1->property("cursorPosition").toInt(), places.last());
        pressKey(Qt::Key_Tab);  // the cursor and the frame go with the focus
        QCOMPARE(form.Picture1->cursorPosition(), 0);
        VERIFY_SCREEN(form, "the focus moved on");
    }

    // The cursor and the focus frame lie over the picture, never in it: hiding them leaves
    // the canvas showing exactly its picture.
    void cursorAndFrameHideWithoutATrace_data() {
        QTest::addColumn<QString>("away");
        QTest::newRow("Tab to the next control") << "tab";
        QTest::newRow("a mouse press on the canvas") << "mouse";
        QTest::newRow("a click on a button") << "button";
    }
    void cursorAndFrameHideWithoutATrace() {
        QFETCH(QString, away);
        Form1 form;
        QVERIFY(showActive(form));
        plotKnown(form, false, {5}, {2});
        Canvas *c = form.Picture1;
        const QImage picture = held(c);
        QCOMPARE(shown(c), picture);  // at rest nothing lies over it
        tabToCanvas(form);
        QVERIFY(c->focusFrameShown());
        VERIFY_SCREEN(form, "the frame shown");
        const QImage framed = shown(c);
        QVERIFY(framed != picture);
        QCOMPARE(held(c), picture);
        pressKey(Qt::Key_Right);
        VERIFY_SCREEN(form, "the cursor shown");
        pressKey(Qt::Key_Right);
        QCOMPARE(c->cursorPosition(), 2);
        VERIFY_SCREEN(form, "the cursor moved");
        const QImage withCursor = shown(c);
        QCOMPARE(held(c), picture);
        // The cursor: black around the point, white just outside the black, the point itself
        // visible inside.
        const QPoint at = c->worldToPixel(QPointF(-80, -90)).toPoint();
        const QRect ring = withCursor.rect() & QRect(at - QPoint(9, 9), QSize(19, 19));
        QVERIFY(testsupport::countIn(withCursor, ring, testsupport::isDark) >
                testsupport::countIn(framed, ring, testsupport::isDark) + 40);
        QCOMPARE(withCursor.pixelColor(at), picture.pixelColor(at));
        if (away == "tab") {
            pressKey(Qt::Key_Tab);
        } else if (away == "mouse") {
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
        } else {
            QTest::mouseClick(form.Command7, Qt::LeftButton);
        }
        QCOMPARE(c->cursorPosition(), 0);
        QVERIFY(!c->focusFrameShown());
        QCOMPARE(shown(c), held(c));
        VERIFY_SCREEN(form, "the cursor and the frame hidden");
        if (away == "tab") QCOMPARE(shown(c), picture);
        QCOMPARE(accessibleOf(c)->text(QAccessible::Description), text(Text::PlotLine));
    }

    // The cursor over a point on the x axis: a black square two pixels wide with a white rim
    // of one pixel on either side of it, which hides the axis beneath, and the picture itself
    // inside.
    void theCursorIsBlackInAWhiteRim() {
        Form1 form;
        QVERIFY(showActive(form));
        plotKnown(form, false, {5}, {2});  // place 7 holds 0
        Canvas *c = form.Picture1;
        tabToCanvas(form);
        cursorTo(form, 7);
        QCOMPARE(c->cursorPoint(), QPointF(20, 0));
        const QImage withCursor = shown(c), picture = held(c);
        QCOMPARE(withCursor.size(), picture.size());
        const qreal dpr = c->devicePixelRatioF();
        const QPointF pixel = c->worldToPixel(c->cursorPoint());
        const QPoint centre(int(std::floor(pixel.x())), int(std::floor(pixel.y())));
        // The logical pixels at a distance d from the centre, along the four sides of a square.
        auto ring = [&](int d) {
            QList<QPoint> points;
            for (int k = -d; k <= d; ++k)
                points << centre + QPoint(k, -d) << centre + QPoint(k, d) << centre + QPoint(-d, k)
                       << centre + QPoint(d, k);
            return points;
        };
        // A logical pixel as the device pixel at its middle shows it, or as any of its own.
        auto middle = [dpr](const QImage &image, QPoint p) {
            return image.pixelColor(int((p.x() + 0.5) * dpr), int((p.y() + 0.5) * dpr));
        };
        auto anyOf = [dpr](const QImage &image, QPoint p, bool (*test)(QColor)) {
            return testsupport::countIn(image, QRectF(QPointF(p) * dpr, QSizeF(dpr, dpr)).toRect(),
                                        test) > 0;
        };
        auto all = [&](int d, bool (*test)(QColor)) {
            for (const QPoint &p : ring(d))
                if (!test(middle(withCursor, p))) return false;
            return true;
        };
        bool crossed = false;  // the axis crosses the outer rim
        for (const QPoint &p : ring(9)) crossed = crossed || anyOf(picture, p, testsupport::isDark);
        QVERIFY(crossed);
        QVERIFY(all(9, testsupport::isWhite));
        QVERIFY(all(8, testsupport::isDark));
        QVERIFY(all(7, testsupport::isDark));
        QVERIFY(all(6, testsupport::isWhite));
        for (int y = -5; y <= 5; ++y)
            for (int x = -5; x <= 5; ++x) {
                const QPoint p = centre + QPoint(x, y);
                QCOMPARE(middle(withCursor, p), middle(picture, p));
            }
        const QPoint outside = centre + QPoint(10, 0);
        QCOMPARE(middle(withCursor, outside), middle(picture, outside));
    }

    // With the contrast colours chosen every dot is drawn in the colour that shows; the
    // series number itself is drawn as designed.
    void contrastColoursDrawTheSeries_data() {
        QTest::addColumn<bool>("grid");
        QTest::newRow("line") << false;
        QTest::newRow("grid") << true;
    }
    void contrastColoursDrawTheSeries() {
        QFETCH(bool, grid);
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        form.contrastColours = true;
        int changed = 0;  // series whose colour differs from the designed one
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            testsupport::knownGenerator(form, seed);
            grid ? form.on_Command6_clicked() : form.on_Command1_clicked();
            const double number = form.wb.SeriesColour;
            QVERIFY(number >= 0 && number < 1e8 && number == std::floor(number));
            const QColor want = contrastSeriesColourFromNumber(number);
            changed += want != seriesColourFromNumber(number);
            for (int p = 1; p <= (grid ? kGridCells : kLineLength); p += grid ? 11 : 1) {
                const float v = grid ? form.wb.Array2[gridFirstIndex(p)][gridSecondIndex(p)]
                                     : form.wb.Array1[p];
                const double x = grid ? 2 * p - 102 : 20 * p - 120;
                QCOMPARE(testsupport::colourAt(form.Picture1, x, v), want);
            }
        }
        QVERIFY(changed >= 2);
    }

    // The window's class is the menu entry's name, so the desktop shows the entry's icon for
    // it; the window has the icon too; Qt's own texts follow the system's language.
    void theDesktopKnowsTheWindow() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        joinDesktop(*qApp);
        QLocale::setDefault(before);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.arraylab.ArrayLab"));
        Form1 form;
        QVERIFY(!form.windowIcon().isNull());
        QVERIFY(!form.windowIcon().pixmap(QSize(48, 48)).isNull());
        // The scroll bar's own menu, in Russian.
        const QString scrollHere = QCoreApplication::translate("QScrollBar", "Scroll here");
        QVERIFY2(scrollHere.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
                 qPrintable(scrollHere));
    }

    // The two columns share their captions; the descriptions tell a screen reader which
    // array each button works on.
    void theTwoColumnsAreToldApart() {
        Form1 form;
        const QList<QPushButton *> line = {form.Command1,  form.Command4,  form.Command5,
                                           form.Command11, form.Command14, form.Command15};
        const QList<QPushButton *> grid = {form.Command6,  form.Command9,  form.Command10,
                                           form.Command13, form.Command12, form.Command16};
        QSet<QString> said;
        for (QPushButton *b : line + grid) {
            const QString d = accessibleOf(b)->text(QAccessible::Description);
            QVERIFY2(d.contains(line.contains(b) ? QStringLiteral("одномерн")
                                                 : QStringLiteral("двумерн")),
                     qPrintable(b->objectName() + ": " + d));
            said << accessibleOf(b)->text(QAccessible::Name) + QLatin1Char('|') + d;
        }
        QCOMPARE(said.size(), line.size() + grid.size());
        QCOMPARE(accessibleOf(form.Command9)->text(QAccessible::Name), text(Text::SearchMin));
    }

    // A shown help picture's description is its listing, line by line.
    void aShownListingReadsAsText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("aLine");
        QTest::newRow("minimum search") << 1 << 10 << "If a(i) <= min Then";
        QTest::newRow("maximum search") << 2 << 10 << "Print \"max=\"; max";
        QTest::newRow("ascending sort") << 3 << 14 << "If a(i) >= a(i + 1) Then";
        QTest::newRow("descending sort") << 4 << 14 << "If a(i) <= a(i + 1) Then";
    }
    void aShownListingReadsAsText() {
        QFETCH(int, value);
        QFETCH(int, lines);
        QFETCH(QString, aLine);
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        form.HScroll1->setValue(value);
        QLabel *images[] = {form.Image1, form.Image2, form.Image3, form.Image4};
        QLabel *image = images[value - 1];
        QVERIFY(image->isVisible());
        const QStringList read =
            accessibleOf(image)->text(QAccessible::Description).split(QLatin1Char('\n'));
        QCOMPARE(read.size(), lines);
        QVERIFY2(read.contains(aLine), qPrintable(read.join(QStringLiteral(" / "))));
        QVERIFY(read.first().endsWith(QStringLiteral("= a(1)")));
    }

    // The contrast colours are on at start; the window's menu turns them off and on again,
    // and the plot follows at once.
    void theMenuChoosesTheContrastColours() {
        Form1 form;
        QVERIFY(showActive(form));
        testsupport::knownGenerator(form, 3);
        form.on_Command1_clicked();
        QCOMPARE(testsupport::colourAt(form.Picture1, -100, form.wb.Array1[1]),
                 contrastSeriesColourFromNumber(form.wb.SeriesColour));
        for (bool on : {false, true}) {
            form.on_Form1_contextMenu(form.mapToGlobal(QPoint(20, 300)));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *choice = nullptr;
            for (QAction *a : menu->actions())
                if (a->text() == text(Text::MenuContrastColours)) choice = a;
            QVERIFY(choice && choice->isCheckable());
            QCOMPARE(choice->isChecked(), !on);
            choice->trigger();
            menu->close();
            QCOMPARE(form.contrastColours, on);
            const QColor want = on ? contrastSeriesColourFromNumber(form.wb.SeriesColour)
                                   : seriesColourFromNumber(form.wb.SeriesColour);
            QCOMPARE(testsupport::colourAt(form.Picture1, -100, form.wb.Array1[1]), want);
            // This seed's colours show the difference.
            QVERIFY(contrastSeriesColourFromNumber(form.wb.SeriesColour) !=
                    seriesColourFromNumber(form.wb.SeriesColour));
        }
    }

    // The canvas's picture reads out as text: the values in plot order, then the extreme a
    // search marked, until the plot is drawn afresh.
    void thePlotReadsOut() {
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        // As its text, which the accessibility bus passes on, and as its picture's description.
        auto account = [&] {
            auto *image = accessibleOf(form.Picture1)->imageInterface();
            auto *read = accessibleOf(form.Picture1)->textInterface();
            if (!image || !read) return QStringLiteral("no picture or text interface");
            const QString said = read->text(0, read->characterCount());
            return said == image->imageDescription() ? said : QStringLiteral("they differ");
        };
        QCOMPARE(account(), text(Text::PlotAxesOnly));
        plotKnown(form, false, {6}, {3});
        const QString values =
            text(Text::PlotValues).arg(QStringLiteral("1, 2, -90, 4, 5, 90, 0, 1, 2, 3"));
        QCOMPARE(account(), values);
        form.on_Command4_clicked();  // "Поиск min"
        QCOMPARE(account(), values + QLatin1Char(' ') + text(Text::FoundMinAt).arg(-90).arg(3));
        form.on_Command5_clicked();  // "Поиск max" over it: the marker of the last search
        QVERIFY(account().endsWith(text(Text::FoundMaxAt).arg(90).arg(6)));
        form.on_Picture1_clicked();  // fresh axes and series: no marker
        QCOMPARE(account(), values);
        form.on_Command8_clicked();  // "Очистка": the bare axes
        QCOMPARE(account(), text(Text::PlotAxesOnly));
        // The grid, in storage order, with a marked maximum at storage place 100.
        plotKnown(form, true, {100}, {1});
        form.on_Command10_clicked();
        const QString lead = text(Text::PlotValues).section(QStringLiteral("%1"), 0, 0);
        QVERIFY2(account().startsWith(lead + QStringLiteral("-90, 2, 3, 4, ")),
                 qPrintable(account()));
        QVERIFY(account().endsWith(text(Text::FoundMaxAt).arg(90).arg(100)));
        QCOMPARE(account().count(QStringLiteral(", ")), 99 + 1);
    }

    void theScrollBarShowsItsFocus() {
        Form1 form;
        QVERIFY(showActive(form));
        const QImage rest = form.HScroll1->grab().toImage();
        form.Command2->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.HScroll1);
        QVERIFY(form.HScroll1->grab().toImage() != rest);
        pressKey(Qt::Key_Tab);
        QCOMPARE(form.HScroll1->grab().toImage(), rest);
    }

    void theCanvasSaysWhatIsPlotted_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("description");
        const QString axes = text(Text::PlotAxesOnly);
        const QString line = text(Text::PlotLine);
        const QString grid = text(Text::PlotGrid);
        QTest::newRow("start") << QStringList{} << axes;
        QTest::newRow("Массив1") << QStringList{"Command1"} << line;
        QTest::newRow("Массив2") << QStringList{"Command6"} << grid;
        QTest::newRow("Массив2 after Массив1") << QStringList{"Command1", "Command6"} << grid;
        QTest::newRow("search keeps the plot") << QStringList{"Command6", "Command9"} << grid;
        QTest::newRow("Очистка leaves the axes") << QStringList{"Command1", "Command8"} << axes;
        QTest::newRow("resize leaves the axes") << QStringList{"Command6", "resize"} << axes;
        QTest::newRow("a canvas click replots")
            << QStringList{"Command1", "Command8", "canvas"} << line;
        QTest::newRow("График2 over bare axes")
            << QStringList{"Command6", "Command8", "Command16"} << grid;
    }
    void theCanvasSaysWhatIsPlotted() {
        QFETCH(QStringList, presses);
        QFETCH(QString, description);
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        for (const QString &p : presses) {
            if (p == "resize") {
                const QSize larger = form.size() + QSize(10, 10);
                form.resize(larger);
                QTRY_COMPARE(form.size(), larger);
            } else if (p == "canvas") {
                QTest::mouseClick(form.Picture1, Qt::LeftButton, {}, QPoint(2, 2));
            } else {
                QTest::mouseClick(form.findChild<QPushButton *>(p), Qt::LeftButton);
            }
        }
        QCOMPARE(accessibleOf(form.Picture1)->text(QAccessible::Description), description);
    }
};

QTEST_MAIN(tst_access)
#include "tst_access.moc"
