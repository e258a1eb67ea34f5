// Keyboard use and what screen readers are told: the tab order of the design, Space on
// buttons and the check box, the arrow keys on the scroll bar, a visible focus, the names of
// the controls, the console's text and the canvas's description.

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "canvas/NumberText.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"

using testsupport::text;

namespace {
// The interface comes from Qt's accessibility cache, which owns it: callers never delete it.
// Asking again for the same living object gives the same pointer, so the tests below may compare
// interfaces by address.
QAccessibleInterface *accessibleOf(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The window's accessible child that is the text console (it has no widget of its own).
QAccessibleInterface *consoleOf(Form1 &form) {
    QAccessibleInterface *window = accessibleOf(&form);
    for (int n = 0; n < window->childCount(); ++n) {
        QAccessibleInterface *child = window->child(n);
        // A QLabel is StaticText too, but its interface has a QObject behind it. The missing
        // object is what singles out the console; testing the role alone could return a label.
        if (child && !child->object() && child->role() == QAccessible::StaticText) return child;
    }
    return nullptr;
}

// Keyboard tests need more than a shown window: QApplication::focusWidget() is null while no
// window of the program is active. Returns false on a timeout, so callers wrap it in QVERIFY
// before they press a key.
bool showActive(Form1 &form) {
    if (!testsupport::showAndWait(form)) return false;
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

// The target is looked up at each press, so a run of presses follows the focus as it moves. Some
// widget must already hold the focus.
void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
}  // namespace

// Each test function builds its own Form1, so no array, plot or focus carries over from one test
// or data row to the next.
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
        // The starting control is entered by hand, so the 19 presses of the loop give the 20 names
        // expected. The last press has to wrap from HScroll1 to Command1, and Backtab then has to
        // cross the same join backwards.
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
        // The row is named after the caption, while the value is the object name that findChild
        // looks up.
        QTest::newRow("Массив1") << "Command1";
        QTest::newRow("Массив2") << "Command6";
        QTest::newRow("Вопрос1") << "Command2";
        QTest::newRow("Линии") << "Check1";
    }
    void spaceActivatesTheFocusedControl() {
        QFETCH(QString, control);
        Form1 form;
        QVERIFY(showActive(form));
        // QAbstractButton is the common base of the push buttons and the check box, so one lookup
        // serves every row.
        auto *w = form.findChild<QAbstractButton *>(control);
        QVERIFY(w);
        w->setFocus(Qt::TabFocusReason);
        int clicks = 0;
        // Counting the signal catches a press that acts twice, which on the check box alone would
        // look like no press at all: checked, then unchecked again.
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
        // Each press adds a single step of 1, so three presses lead from 0 to 3, the value at
        // which Image3 shows.
        for (int n = 0; n < 3; ++n) pressKey(Qt::Key_Right);
        QCOMPARE(form.HScroll1->value(), 3);
        QVERIFY(form.Image3->isVisible());
        QCOMPARE(form.Label2->text(), text(Text::HelpSortUp));
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Right);  // past the end it stays at 4
        QCOMPARE(form.HScroll1->value(), 4);
        // Five presses to the right ended at 4. One step back gives 3, which shows that the
        // surplus press was not stored up.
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
        // Both pictures are of the same button, taken after a key has moved the focus, so that the
        // focus is what differs between them. Any difference in pixels is enough; no particular
        // look is required.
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
        // Command1 to Command16 and Check1. The count keeps the loop below from passing on an
        // empty list, and it must be raised when the form gains a button.
        QCOMPARE(buttons.size(), 17);
        for (QAbstractButton *b : buttons)
            QCOMPARE(accessibleOf(b)->text(QAccessible::Name), b->text());
        QCOMPARE(accessibleOf(form.Label1)->text(QAccessible::Name), text(Text::Label1Start));
        QCOMPARE(accessibleOf(form.Label2)->text(QAccessible::Name), text(Text::Label2Start));
        // The scroll bar and the canvas have no caption to borrow, so their names are texts of
        // their own.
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
        // A screen reader walks the tree both ways, so the parent and the index must agree with
        // the child that consoleOf found. The console comes after all the other children.
        QCOMPARE(console->parent(), accessibleOf(&form));
        QCOMPARE(accessibleOf(&form)->indexOfChild(console), accessibleOf(&form)->childCount() - 1);
        QVERIFY(console->text(QAccessible::Value).isEmpty());
        // Pointing at the text surface finds the console, at a control the control.
        const QPoint onSurface = form.mapToGlobal(QPoint(5, 5));
        // childAt takes screen coordinates, hence mapToGlobal. With no widget under this point,
        // the window's own interface has to answer for the console.
        QCOMPARE(accessibleOf(&form)->childAt(onSurface.x(), onSurface.y()), console);
        const QPoint onButton = form.Command1->mapToGlobal(QPoint(5, 5));
        QCOMPARE(accessibleOf(&form)->childAt(onButton.x(), onButton.y()),
                 accessibleOf(form.Command1));

        form.on_Command1_clicked();
        QString listing;
        // The array is read from index 1. numberText brings its own spaces, so nothing is put
        // between items: 5 and -7 would give " 5 -7 ".
        for (int k = 1; k <= kLineLength; ++k) listing += numberText(form.wb.Array1[k]);
        QCOMPARE(console->text(QAccessible::Value), listing);
        form.on_Command4_clicked();  // "Поиск min" prints its result line
        // Just the label is looked for, because the number after it depends on the array's values.
        QVERIFY(console->text(QAccessible::Value).contains(text(Text::MinIs)));
        QCOMPARE(console->text(QAccessible::Description), form.consoleText());
        // The same interface every time, so a screen reader can follow it.
        QCOMPARE(consoleOf(form), console);

        form.on_Command8_clicked();  // "Очистка"
        QVERIFY(console->text(QAccessible::Value).isEmpty());
    }

    void theCanvasSaysWhatIsPlotted_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("description");
        const QString axes = text(Text::PlotAxesOnly);
        const QString line = text(Text::PlotLine);
        const QString grid = text(Text::PlotGrid);
        // The presses of a row run in order on a new form, and the description is read once, after
        // the last of them.
        QTest::newRow("start") << QStringList{} << axes;
        QTest::newRow("Массив1") << QStringList{"Command1"} << line;
        QTest::newRow("Массив2") << QStringList{"Command6"} << grid;
        QTest::newRow("Массив2 after Массив1") << QStringList{"Command1", "Command6"} << grid;
        QTest::newRow("search keeps the plot") << QStringList{"Command6", "Command9"} << grid;
        QTest::newRow("Очистка leaves the axes") << QStringList{"Command1", "Command8"} << axes;
        QTest::newRow("resize leaves the axes") << QStringList{"Command6", "resize"} << axes;
        // Clearing removes the plot but keeps the array, so a click can draw the line again
        // without a new Command1. The next row relies on the same for the grid.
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
            // "resize" and "canvas" are words of this table, not object names, so they are handled
            // before the lookup by name.
            if (p == "resize") {
                const QSize larger = form.size() + QSize(10, 10);
                form.resize(larger);
                // The window system may deliver the new size later, so this polls instead of
                // comparing once.
                QTRY_COMPARE(form.size(), larger);
            } else if (p == "canvas") {
                QTest::mouseClick(form.Picture1, Qt::LeftButton, {}, QPoint(2, 2));
            } else {
                // Only push buttons are found here: a row naming Check1 would get a null pointer.
                QTest::mouseClick(form.findChild<QPushButton *>(p), Qt::LeftButton);
            }
        }
        QCOMPARE(accessibleOf(form.Picture1)->text(QAccessible::Description), description);
    }
};

QTEST_MAIN(tst_access)
#include "tst_access.moc"
