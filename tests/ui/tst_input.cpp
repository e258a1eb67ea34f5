// The teacher's own arrays in the window: the menu on the window's surface, the input
// dialog, whose OK does what the random buttons do with the values they draw, and copying.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <cstring>

#include "form/Texts.h"
#include "input/ArrayInputDialog.h"
#include "input/Presets.h"
#include "support/TestSupport.h"
#include "trace/TracePlayer.h"

using namespace testsupport;

namespace {
QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// A press and release through the window's input queue, so that the window system's rules
// apply: the widget under the point gets it, and a right press raises the context menu.
void windowClick(Form1 &form, QPoint at, Qt::MouseButton button) {
    QWindow *window = form.windowHandle();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(
            window, at, window->mapToGlobal(QPointF(at)),
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(),
            button, type, Qt::NoModifier, QTest::lastMouseTimestamp);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
}

// A point of the window's own surface that no control covers.
QPoint bareSurface(const Form1 &form) {
    for (int y = form.height() - 5; y > 0; y -= 7)
        for (int x = 5; x < form.width(); x += 7)
            if (!form.childAt(x, y)) return QPoint(x, y);
    return QPoint(-1, -1);
}

QMenu *shownMenu() {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->objectName() == QLatin1String("ArrayMenu") ? menu : nullptr;
}

QAction *menuAction(QMenu *menu, const char *caption) {
    for (QAction *a : menu->actions())
        if (a->text() == u(caption)) return a;
    return nullptr;
}

ArrayInputDialog *openDialog(Form1 &form) {
    return form.findChild<ArrayInputDialog *>(QStringLiteral("ArrayInputDialog"));
}

// Opens the menu on the bare surface and picks one of its entries.
void choose(Form1 &form, const char *caption) {
    windowClick(form, bareSurface(form), Qt::RightButton);
    QMenu *menu = shownMenu();
    QVERIFY(menu);
    QAction *action = menuAction(menu, caption);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();
    menu->close();
    QCoreApplication::processEvents();
}

struct DialogParts {
    ArrayInputDialog *dialog = nullptr;
    QPlainTextEdit *text = nullptr;
    QLabel *error = nullptr;
    QPushButton *ok = nullptr;
};
DialogParts partsOf(Form1 &form) {
    DialogParts p;
    p.dialog = openDialog(form);
    if (!p.dialog) return p;
    p.text = p.dialog->findChild<QPlainTextEdit *>(QStringLiteral("ArrayInputText"));
    p.error = p.dialog->findChild<QLabel *>(QStringLiteral("ArrayInputError"));
    p.ok = p.dialog->findChild<QPushButton *>(QStringLiteral("ArrayInputOk"));
    return p;
}

// Every field of the Workbench that differs, by name.
QStringList workbenchDifferences(const Workbench &a, const Workbench &b) {
    QStringList d;
    auto field = [&](const char *name, bool same) {
        if (!same) d << QLatin1String(name);
    };
#define SAME(f) field(#f, std::memcmp(&a.f, &b.f, sizeof a.f) == 0)
    SAME(Array1);
    SAME(MinValue);
    SAME(MaxValue);
    SAME(SwapTemp);
    SAME(PlotX);
    SAME(PlotY);
    SAME(NextX);
    SAME(NextY);
    SAME(Array2);
    SAME(SortPresses);
    SAME(FoundIndex);
    SAME(Span);
    SAME(Shift);
    SAME(MinIndex);
    SAME(MaxIndex);
    SAME(CorrectCount);
    SAME(ErrorCount);
    SAME(SeriesColour);
    SAME(Array1Active);
    SAME(Array2Active);
    SAME(MarkMin);
    SAME(MarkMax);
    SAME(Question1Shown);
#undef SAME
    return d;
}

// Everything the pupil sees and the program keeps.
struct Whole {
    Workbench wb;
    QString console, label1, label2;
    QImage canvas;
    QList<bool> pictures;
    int scroll;
    static Whole of(const Form1 &f) {
        return {f.wb,
                f.consoleText(),
                f.Label1->text(),
                f.Label2->text(),
                f.Picture1->image(),
                {f.Image1->isVisible(), f.Image2->isVisible(), f.Image3->isVisible(),
                 f.Image4->isVisible()},
                f.HScroll1->value()};
    }
    QStringList differencesFrom(const Whole &o) const {
        QStringList d = workbenchDifferences(wb, o.wb);
        if (console != o.console) d << QStringLiteral("console");
        if (label1 != o.label1) d << QStringLiteral("Label1");
        if (label2 != o.label2) d << QStringLiteral("Label2");
        if (canvas != o.canvas) d << QStringLiteral("canvas");
        if (pictures != o.pictures) d << QStringLiteral("pictures");
        if (scroll != o.scroll) d << QStringLiteral("HScroll1");
        return d;
    }
};

// A window in the middle of a lesson: a grid made, a search done, a help picture shown and a
// quiz answer given.
void midLesson(Form1 &form) {
    form.on_Command6_clicked();
    form.on_Command9_clicked();
    form.on_Picture1_mousePressed(1, 0, 0, 0);
    form.HScroll1->setValue(3);
}
}  // namespace

class TestInput : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::clipboard()->clear(); }
    void menuOpensOnlyOnTheWindowsSurface();
    void menuEndsARunningTrace();
    void menuOpensFromTheKeyboard_data();
    void menuOpensFromTheKeyboard();
    void dialogDoesWhatTheButtonDoes_data();
    void dialogDoesWhatTheButtonDoes();
    void dialogSaysWhatIsWrongAndHoldsOk();
    void dialogIsPrefilledWithTheArrayOfItsKind();
    void leavingTheDialogChangesNothing_data();
    void leavingTheDialogChangesNothing();
    void hugePasteIsRefusedWhole();
    void pasteCountsTheTextAlreadyThere_data();
    void pasteCountsTheTextAlreadyThere();
    void copyGivesTheListingAndPastesBack_data();
    void copyGivesTheListingAndPastesBack();
    void noFontIsSaidOnce();
    void pasteOfNothingInsertsNothing_data();
    void pasteOfNothingInsertsNothing();
    void dialogIsToldToScreenReaders();
    void readyMadeArraysAreInstalledAsTypedOnes_data();
    void readyMadeArraysAreInstalledAsTypedOnes();
};

void TestInput::menuOpensOnlyOnTheWindowsSurface() {
    Form1 form;
    QVERIFY(showAndWait(form));
    // On a control: its own press, no menu of the window. (The scroll bar has a menu of its
    // own, which runs an event loop of its own, so it is left out here.)
    for (QWidget *control :
         std::initializer_list<QWidget *>{form.Command1, form.Label1, form.Picture1, form.Check1}) {
        windowClick(form, control->mapTo(&form, control->rect().center()), Qt::RightButton);
        QVERIFY2(!shownMenu(), qPrintable(control->objectName()));
    }
    const QPoint bare = bareSurface(form);
    QVERIFY(bare.x() >= 0);
    windowClick(form, bare, Qt::RightButton);
    QMenu *menu = shownMenu();
    QVERIFY(menu);
    QAction *copy = menuAction(menu, Text::MenuCopyArray);
    QVERIFY(menuAction(menu, Text::MenuEnterArray1) && menuAction(menu, Text::MenuEnterArray2));
    QVERIFY(copy);
    QVERIFY(!copy->isEnabled());  // no array yet
    menu->close();
    form.on_Command1_clicked();
    windowClick(form, bare, Qt::RightButton);
    QVERIFY(shownMenu());
    QVERIFY(menuAction(shownMenu(), Text::MenuCopyArray)->isEnabled());
    shownMenu()->close();
    // A left press on the bare surface opens nothing.
    windowClick(form, bare, Qt::LeftButton);
    QVERIFY(!shownMenu());
}

void TestInput::menuEndsARunningTrace() {
    Form1 form;
    QVERIFY(showAndWait(form));
    form.on_Command1_clicked();
    form.HScroll1->setValue(3);
    QVERIFY(form.tracePlayer);
    form.tracePlayer->forward();  // the step player runs the ascending sort on a copy
    QCOMPARE(form.tracePlayer->listing(), 3);
    windowClick(form, bareSurface(form), Qt::RightButton);
    QVERIFY(shownMenu());
    QCOMPARE(form.tracePlayer->listing(), 0);
    shownMenu()->close();
}

void TestInput::menuOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onCanvas");
    QTest::addColumn<bool>("opens");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << false << true;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << false << false;
    QTest::newRow("menu key on the canvas")
        << int(Qt::Key_Menu) << int(Qt::NoModifier) << true << true;
}

void TestInput::menuOpensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, onCanvas);
    QFETCH(bool, opens);
    Form1 form;
    QVERIFY(showAndWait(form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.on_Command1_clicked();
    QWidget *focus = onCanvas ? static_cast<QWidget *>(form.Picture1) : form.Command4;
    focus->setFocus(Qt::TabFocusReason);
    QVERIFY(focus->hasFocus());
    // The key goes to the focused control, which passes it on to the window.
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shownMenu() != nullptr, opens);
    if (shownMenu()) shownMenu()->close();
}

void TestInput::dialogDoesWhatTheButtonDoes_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<bool>("midLesson");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("line, typed") << false << false << false << quint64(3);
    QTest::newRow("line, pasted, mid lesson") << false << true << true << quint64(11);
    QTest::newRow("grid, pasted") << true << true << false << quint64(5);
    QTest::newRow("grid, typed, mid lesson") << true << false << true << quint64(8);
}

void TestInput::dialogDoesWhatTheButtonDoes() {
    QFETCH(bool, grid);
    QFETCH(bool, pasted);
    QFETCH(bool, midLesson);
    QFETCH(quint64, seed);
    // The button's window: the seeded generator draws the values.
    Form1 byButton;
    knownGenerator(byButton, seed);
    QVERIFY(showAndWait(byButton));
    if (midLesson) ::midLesson(byButton);
    press(byButton, grid ? QStringLiteral("Command6") : QStringLiteral("Command1"));
    const Whole expected = Whole::of(byButton);

    // The dialog's window: the same generator, the same drawing, and then the values typed
    // in as the button's console shows them.
    Form1 byDialog;
    knownGenerator(byDialog, seed);
    QVERIFY(showAndWait(byDialog));
    if (midLesson) ::midLesson(byDialog);
    const std::vector<float> drawn = byDialog.drawArray(grid);
    QCOMPARE(drawn, grid ? gridInStorageOrder(expected.wb) : lineValues(expected.wb));
    choose(byDialog, grid ? Text::MenuEnterArray2 : Text::MenuEnterArray1);
    DialogParts d = partsOf(byDialog);
    QVERIFY(d.dialog && d.text && d.error && d.ok);
    QVERIFY(d.dialog->isVisible());
    d.text->clear();
    if (pasted) {
        QApplication::clipboard()->setText(expected.console);
        QTest::keyClick(d.text, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Typed with blanks where the console has line ends.
        QTest::keyClicks(d.text, QString(expected.console).replace(QLatin1Char('\n'), ' '));
    }
    QCOMPARE(d.error->text(), QString());
    QVERIFY(d.ok->isEnabled());
    QTest::mouseClick(d.ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!openDialog(byDialog) || !openDialog(byDialog)->isVisible());

    const QStringList differences = Whole::of(byDialog).differencesFrom(expected);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral(", "))));
    QCOMPARE(byDialog.consoleText(), expected.console);
    QCOMPARE(canvasPicture(byDialog.Picture1), canvasPicture(byButton.Picture1));
}

void TestInput::dialogSaysWhatIsWrongAndHoldsOk() {
    Form1 form;
    QVERIFY(showAndWait(form));
    choose(form, Text::MenuEnterArray1);
    DialogParts d = partsOf(form);
    QVERIFY(d.dialog && d.text && d.error && d.ok);
    QCOMPARE(d.dialog->windowTitle(), u(Text::InputTitle1));
    QCOMPARE(d.text->toPlainText(), QString());  // no array yet
    QCOMPARE(d.error->text(), u("Введите 10 целых чисел от -100 до 100"));
    QVERIFY(!d.ok->isEnabled());
    QTest::keyClicks(d.text, u("-7 2 3 4 5 6 7 8 9"));
    QCOMPARE(d.error->text(), u("Не хватает чисел: введено 9, нужно 10"));
    QVERIFY(!d.ok->isEnabled());
    QTest::keyClicks(d.text, u(" 10"));
    QCOMPARE(d.error->text(), QString());
    QVERIFY(d.ok->isEnabled());
    QTest::keyClicks(d.text, u("1"));
    QCOMPARE(d.error->text(), u("10-е число «101» больше 100"));
    QVERIFY(!d.ok->isEnabled());
    // Enter while OK is off neither accepts nor changes the window.
    const Whole before = Whole::of(form);
    QTest::keyClick(d.ok, Qt::Key_Return);
    QTest::keyClick(d.text, Qt::Key_Return, Qt::ControlModifier);
    QTest::mouseClick(d.ok, Qt::LeftButton);
    QVERIFY(d.dialog->isVisible());
    QVERIFY(Whole::of(form).differencesFrom(before).isEmpty());
    for (int n = 0; n < 3; ++n) QTest::keyClick(d.text, Qt::Key_Backspace);
    d.text->insertPlainText(u("−7"));  // the typographic minus, which has no key of its own
    QVERIFY(d.ok->isEnabled());
    QTest::keyClick(d.text, Qt::Key_Return, Qt::ControlModifier);  // OK from the keyboard
    QCoreApplication::processEvents();
    QCOMPARE(lineValues(form.wb), (std::vector<float>{-7, 2, 3, 4, 5, 6, 7, 8, 9, -7}));
    QCOMPARE(form.Label1->text(), u(Text::Array1Made));
    // A repeated minimum: the quiz target is the last of them.
    QCOMPARE(form.wb.MinIndex, 10.0f);
    QCOMPARE(form.wb.MaxIndex, 9.0f);
}

void TestInput::dialogIsPrefilledWithTheArrayOfItsKind() {
    Form1 form;
    QVERIFY(showAndWait(form));
    form.on_Command6_clicked();
    form.on_Command13_clicked();  // sorted: the prefill is the grid as it stands now
    choose(form, Text::MenuEnterArray2);
    DialogParts d = partsOf(form);
    QVERIFY(d.text);
    QCOMPARE(d.dialog->windowTitle(), u(Text::InputTitle2));
    const std::vector<float> cells = gridInStorageOrder(form.wb);
    QStringList lines;
    for (int j = 0; j < kGridSide; ++j)
        lines << listingOf(std::vector<float>(cells.begin() + j * 10, cells.begin() + j * 10 + 10));
    QCOMPARE(d.text->toPlainText(), lines.join(QLatin1Char('\n')));
    QVERIFY(d.ok->isEnabled());
    // All of it is selected: what is typed replaces it.
    QTest::keyClicks(d.text, QStringLiteral("5"));
    QCOMPARE(d.text->toPlainText(), QStringLiteral("5"));
    d.dialog->reject();
    QCoreApplication::processEvents();
    // The grid is current, so the one-dimensional dialog starts empty.
    choose(form, Text::MenuEnterArray1);
    d = partsOf(form);
    QVERIFY(d.text);
    QCOMPARE(d.text->toPlainText(), QString());
    d.dialog->reject();
}

void TestInput::leavingTheDialogChangesNothing_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("closed") << 2;
}

void TestInput::leavingTheDialogChangesNothing() {
    QFETCH(int, how);
    Form1 form;
    knownGenerator(form, 21);
    QVERIFY(showAndWait(form));
    midLesson(form);
    const Whole before = Whole::of(form);
    const QImage picture = canvasPicture(form.Picture1);
    choose(form, Text::MenuEnterArray2);
    DialogParts d = partsOf(form);
    QVERIFY(d.text);
    // A good, different array typed in, then left.
    d.text->setPlainText(QString(QStringLiteral("7 ")).repeated(100));
    QVERIFY(d.ok->isEnabled());
    if (how == 0) {
        QPushButton *cancel = nullptr;
        for (QPushButton *b : d.dialog->findChildren<QPushButton *>())
            if (b->text() == u(Text::InputCancel)) cancel = b;
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (how == 1)
        QTest::keyClick(d.text, Qt::Key_Escape);
    else
        d.dialog->close();
    QCoreApplication::processEvents();
    QVERIFY(!openDialog(form));  // gone, nothing of it left
    const QStringList differences = Whole::of(form).differencesFrom(before);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral(", "))));
    QCOMPARE(canvasPicture(form.Picture1), picture);
}

void TestInput::hugePasteIsRefusedWhole() {
    Form1 form;
    QVERIFY(showAndWait(form));
    form.on_Command1_clicked();
    choose(form, Text::MenuEnterArray1);
    DialogParts d = partsOf(form);
    QVERIFY(d.text);
    const QString listing = d.text->toPlainText();
    QVERIFY(d.ok->isEnabled());
    d.text->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString(QStringLiteral("5 ")).repeated(1 << 19));
    QTest::keyClick(d.text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.text->toPlainText(), listing);
    QCOMPARE(d.error->text(), u("Текст не вставлен: он длиннее 20000 знаков"));
    QVERIFY(d.ok->isEnabled());  // the text is still the good one
    // A paste that fits is taken, and read.
    QApplication::clipboard()->setText(QStringLiteral(" 9"));
    QTest::keyClick(d.text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.error->text(), u("Лишние числа: введено 11, нужно 10"));
    d.dialog->reject();
}

// The limit is on the text the paste would leave: what stays of the field's text beside the
// pasted one, and a selection the paste replaces does not count.
void TestInput::pasteCountsTheTextAlreadyThere_data() {
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<bool>("taken");
    const int max = ArrayInputDialog::kMaxChars;
    QTest::newRow("up to the limit beside the text") << max - 10 << 0 << 10 << true;
    QTest::newRow("one over beside the text") << max - 10 << 0 << 11 << false;
    QTest::newRow("short, beside a full field") << max << 0 << 1 << false;
    QTest::newRow("over a selection, up to the limit") << max << 10 << 10 << true;
    QTest::newRow("over a selection, one over") << max << 10 << 11 << false;
}

void TestInput::pasteCountsTheTextAlreadyThere() {
    QFETCH(int, kept);
    QFETCH(int, selected);
    QFETCH(int, pasted);
    QFETCH(bool, taken);
    Form1 form;
    QVERIFY(showAndWait(form));
    choose(form, Text::MenuEnterArray1);
    DialogParts d = partsOf(form);
    QVERIFY(d.text);
    const QString before = QString(QStringLiteral("1 ")).repeated(kept / 2);
    d.text->setPlainText(before);
    QTextCursor cursor = d.text->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, selected);
    d.text->setTextCursor(cursor);
    const QString paste(pasted, QLatin1Char('7'));
    QApplication::clipboard()->setText(paste);
    QTest::keyClick(d.text, Qt::Key_V, Qt::ControlModifier);
    const QString tooLong = text(Text::InputTooLong).arg(ArrayInputDialog::kMaxChars);
    if (taken) {
        QCOMPARE(d.text->toPlainText(), before.left(kept - selected) + paste);
        QVERIFY(d.error->text() != tooLong);
    } else {
        QCOMPARE(d.text->toPlainText(), before);
        QCOMPARE(d.error->text(), tooLong);
    }
    d.dialog->reject();
}

void TestInput::copyGivesTheListingAndPastesBack_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QString>("keysOn");  // the control that has the focus at Ctrl+C; none: menu
    QTest::newRow("line, menu") << false << QString();
    QTest::newRow("grid, Ctrl+C") << true << QStringLiteral("Command8");
    // С alone is the score key there, Ctrl+C still copies and answers nothing.
    QTest::newRow("line, Ctrl+C on the canvas") << false << QStringLiteral("Picture1");
}

void TestInput::copyGivesTheListingAndPastesBack() {
    QFETCH(bool, grid);
    QFETCH(QString, keysOn);
    Form1 form;
    knownGenerator(form, 4);
    QVERIFY(showAndWait(form));
    // Ctrl+C with no array leaves the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("keep"));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("keep"));

    grid ? form.on_Command6_clicked() : form.on_Command1_clicked();
    const QString listing = form.consoleText();
    const Whole made = Whole::of(form);
    if (!keysOn.isEmpty()) {
        form.activateWindow();
        QWidget *control = form.findChild<QWidget *>(keysOn);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
    } else {
        choose(form, Text::MenuCopyArray);
    }
    // Laid out as the console lists it right after the array is made.
    QCOMPARE(QApplication::clipboard()->text(), listing);
    QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), grid ? 9 : 0);
    QVERIFY(Whole::of(form).differencesFrom(made).isEmpty());  // copying changes nothing

    // Pasted back into the dialog of its kind: the same array once more.
    choose(form, grid ? Text::MenuEnterArray2 : Text::MenuEnterArray1);
    DialogParts d = partsOf(form);
    QVERIFY(d.text);
    d.text->selectAll();
    QTest::keyClick(d.text, Qt::Key_Delete);
    QTest::keyClick(d.text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.text->toPlainText(), listing);
    QVERIFY(d.ok->isEnabled());
    QTest::mouseClick(d.ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(grid ? gridInStorageOrder(form.wb) : lineValues(form.wb),
             grid ? gridInStorageOrder(made.wb) : lineValues(made.wb));
    QCOMPARE(form.consoleText(), listing);
}

// Where no font is installed at all every text is boxes: the program says so once, and the
// menu and the dialog, painted, add no warning about the size of a font that is not there.
// Run under tests/support/nofonts.conf; where fonts are installed there is nothing to see.
void TestInput::noFontIsSaidOnce() {
    if (!QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty()) {
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) QFAIL("the font configuration has fonts");
        QSKIP("fonts are installed");
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Point size")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^No font with Cyrillic")));
    Form1 form;
    QVERIFY(showAndWait(form));
    form.on_Command1_clicked();
    windowClick(form, bareSurface(form), Qt::RightButton);
    QMenu *menu = shownMenu();
    QVERIFY(menu);
    QVERIFY(!menu->grab().isNull());
    menu->close();
    choose(form, Text::MenuEnterArray1);
    DialogParts d = partsOf(form);
    QVERIFY(d.dialog);
    QVERIFY(!d.dialog->grab().isNull());
    d.dialog->reject();
    QVERIFY(!form.grab().isNull());
}

void TestInput::pasteOfNothingInsertsNothing_data() {
    // What the clipboard holds: nothing, or data that has no text to give.
    QTest::addColumn<int>("holds");
    QTest::newRow("nothing copied") << 0;
    QTest::newRow("data of no kind") << 1;
    QTest::newRow("an empty text") << 2;
    QTest::newRow("a picture only") << 3;
    QTest::newRow("a web page's markup only") << 4;
}

void TestInput::pasteOfNothingInsertsNothing() {
    QFETCH(int, holds);
    Form1 form;
    QVERIFY(showAndWait(form));
    form.on_Command1_clicked();
    choose(form, Text::MenuEnterArray1);
    DialogParts d = partsOf(form);
    QVERIFY(d.text);
    const QString listing = d.text->toPlainText(), message = d.error->text();
    QVERIFY(d.text->textCursor().hasSelection());  // a paste would replace the whole listing
    if (holds > 0) {
        auto *data = new QMimeData;
        if (holds == 2) data->setText(QString());
        if (holds == 3) data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        if (holds == 4) data->setHtml(QStringLiteral("<b>5 6 7</b>"));
        QApplication::clipboard()->setMimeData(data);
    }
    QTest::keyClick(d.text, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(d.text, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(d.text->toPlainText(), listing);
    QVERIFY(d.text->textCursor().hasSelection());
    QCOMPARE(d.error->text(), message);
    QVERIFY(d.ok->isEnabled());
    // The field's own menu offers no paste of it either.
    QMenu *menu = d.text->createStandardContextMenu();
    QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    QVERIFY(paste);
    QVERIFY(!paste->isEnabled());
    delete menu;
    d.dialog->reject();
}

void TestInput::dialogIsToldToScreenReaders() {
    Form1 form;
    QVERIFY(showAndWait(form));
    for (bool grid : {false, true}) {
        choose(form, grid ? Text::MenuEnterArray2 : Text::MenuEnterArray1);
        DialogParts d = partsOf(form);
        QVERIFY(d.text);
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(d.text);
        QCOMPARE(field->text(QAccessible::Name),
                 u(grid ? Text::InputFieldName2 : Text::InputFieldName1));
        // The message under the field is its description, whatever set it (the bus hears
        // it change: scripts/atspi.sh).
        QCOMPARE(field->text(QAccessible::Description), d.error->text());
        QTest::keyClicks(d.text, QStringLiteral("5 x"));
        QVERIFY(!d.error->text().isEmpty());
        QCOMPARE(field->text(QAccessible::Description), d.error->text());
        QApplication::clipboard()->setText(QString(ArrayInputDialog::kMaxChars, QLatin1Char('5')));
        QTest::keyClick(d.text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(QAccessible::Description), d.error->text());
        QCOMPARE(d.error->text(), u(Text::InputTooLong).arg(ArrayInputDialog::kMaxChars));
        // The dialog says which key accepts, since Enter starts a new line.
        auto *rule = d.dialog->findChild<QLabel *>(QStringLiteral("ArrayInputRule"));
        QVERIFY(rule && rule->text().contains(u(Text::InputAcceptKeys)));
        d.dialog->reject();
        QCoreApplication::processEvents();
    }
}

void TestInput::readyMadeArraysAreInstalledAsTypedOnes_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("entry");  // its place in the kind's submenu
    const char *kinds[] = {"line", "grid"};
    const char *entries[] = {Text::PresetSorted, Text::PresetReversed, Text::PresetAllEqual,
                             Text::PresetRepeatedExtremes, Text::PresetEqualNeighbours};
    for (bool grid : {false, true})
        for (int n = 0; n < 5; ++n) QTest::addRow("%s, %s", kinds[grid], entries[n]) << grid << n;
}

// "Готовые массивы" ▸ a kind ▸ a shape: the values drawn for it are installed exactly as the
// dialog's OK installs typed ones, mid lesson too, and each choice draws new values.
void TestInput::readyMadeArraysAreInstalledAsTypedOnes() {
    QFETCH(bool, grid);
    QFETCH(int, entry);
    const presets::Preset preset = presets::kPresets[entry];
    auto pick = [&](Form1 &form) {
        windowClick(form, bareSurface(form), Qt::RightButton);
        QMenu *menu = shownMenu();
        QVERIFY(menu);
        QAction *ready = menuAction(menu, Text::MenuPresets);
        QVERIFY(ready && ready->menu());
        QAction *kind = menuAction(ready->menu(), grid ? Text::InputTitle2 : Text::InputTitle1);
        QVERIFY(kind && kind->menu());
        const QList<QAction *> shapes = kind->menu()->actions();
        QCOMPARE(shapes.size(), 5);
        shapes[entry]->trigger();
        menu->close();
        QCoreApplication::processEvents();
    };
    Form1 byMenu, typed;
    for (Form1 *f : {&byMenu, &typed}) {
        knownGenerator(*f, 21);
        QVERIFY(showAndWait(*f));
        midLesson(*f);
    }
    pick(byMenu);
    if (QTest::currentTestFailed()) return;
    // The twin draws the same values and installs them as the dialog does.
    const std::vector<float> values = typed.drawPreset(grid, preset);
    QCOMPARE(int(values.size()), grid ? kGridCells : kLineLength);
    typed.installArray(grid, values);
    const Whole made = Whole::of(byMenu);
    QCOMPARE(grid ? gridInStorageOrder(made.wb) : lineValues(made.wb), values);
    QCOMPARE(made.wb.Array2Active, grid);
    const QStringList differences = made.differencesFrom(Whole::of(typed));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral(", "))));
    QCOMPARE(canvasPicture(byMenu.Picture1), canvasPicture(typed.Picture1));
    // Chosen again: drawn afresh.
    pick(byMenu);
    QVERIFY(Whole::of(byMenu).console != made.console);
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
