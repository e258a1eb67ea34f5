// The teacher's menu and the input dialog, as the monkey uses them: it opens the menu by
// mouse or key, types, pastes or spoils a text, leaves the dialog one way or another, and
// tells the checker what that should have done.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <random>

#include "form/Form1.h"
#include "form/Texts.h"
#include "input/ArrayInputDialog.h"
#include "monkey/Monkey.h"
#include "monkey/Oracle.h"
#include "text/Utf8.h"
#include "trace/TracePlayer.h"

namespace monkey {

namespace {

// A menu of the toolkit's own (the scroll bar's) runs its own event loop until it is
// closed; the monkey closes it at once, as a pupil would with Esc.
void closeForeignMenuSoon() {
    QTimer::singleShot(0, [] {
        QWidget *popup = QApplication::activePopupWidget();
        if (popup && popup->objectName() != QLatin1String("ArrayMenu")) popup->close();
    });
}

// The mouse moved to the point, then a right press and release there.
void rightClick(Form1 &form, QPoint at) {
    closeForeignMenuSoon();
    QWindow *window = form.windowHandle();
    for (QEvent::Type type :
         {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QTest::lastMouseTimestamp += 1;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
        qt_handleMouseEvent(window, at, window->mapToGlobal(QPointF(at)), held,
                            type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton, type,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

QMenu *shownMenu() {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->objectName() == QLatin1String("ArrayMenu") ? menu : nullptr;
}

// Values and a text that holds them, laid out with separators of every kind.
std::vector<double> randomValues(std::mt19937 &gen, int count) {
    std::vector<double> v;
    for (int n = 0; n < count; ++n) v.push_back(int(gen() % 201) - 100);
    return v;
}
QString randomText(std::mt19937 &gen, const std::vector<double> &values) {
    const char *const separators[] = {" ", "  ", ",", ", ", ";", "\t", "\n", "\r\n", " ; "};
    QString t = gen() % 4 ? QString() : QStringLiteral(" ");
    for (std::size_t n = 0; n < values.size(); ++n) {
        if (n) t += QLatin1String(separators[gen() % 9]);
        const int v = int(values[n]);
        const unsigned sign = gen() % 8;
        if (v < 0)
            t += (sign == 0 ? QStringLiteral("−") : QStringLiteral("-")) + QString::number(-v);
        else
            t += (sign == 0 ? QStringLiteral("+") : QString()) + QString::number(v);
    }
    return t;
}
// A text that cannot be read as an array of `count`: a good one with one value spoilt, one
// missing or one too many.
QString spoiltText(std::mt19937 &gen, int count) {
    std::vector<double> values = randomValues(gen, count + int(gen() % 3) - 1);
    QString t = randomText(gen, values);
    if (int(values.size()) != count) return t;
    const char *const bad[] = {"2.5", "abc", "101", "-101", "+-5", "\u0663", "1e2", "−", "５"};
    QStringList parts = randomText(gen, values).split(QLatin1Char(' '));
    parts.insert(int(gen() % unsigned(parts.size() + 1)), QLatin1String(bad[gen() % 9]));
    return parts.join(QLatin1Char(' '));
}
void openAndUse(Form1 &form, const ev::ArrayInput &e) {
    InputIntent intent;
    intent.wb = form.wb;
    intent.console = form.consoleText();
    intent.canvas = form.Picture1->image();
    QApplication::clipboard()->setText(QStringLiteral("monkey"));
    intent.clipboard = QStringLiteral("monkey");

    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    using In = ev::ArrayInput;
    if (e.open == In::PressAt || e.open == In::PressOnBareSurface) {
        QPoint at(int(e.x * form.width()), int(e.y * form.height()));
        // The scroll bar's own menu (Qt's) runs an event loop of its own until it is
        // closed, which would stop the stream: a press there is taken on the bare surface.
        const QWidget *under = form.childAt(at);
        const bool onScrollBar =
            under && (under == form.HScroll1 || form.HScroll1->isAncestorOf(under));
        if (e.open == In::PressOnBareSurface ||
            onScrollBar)  // the first point no control covers, from the bottom up
            for (int y = form.height() - 3; y >= 0 && form.childAt(at); y -= 5)
                for (int x = 2; x < form.width(); x += 5)
                    if (!form.childAt(at = QPoint(x, y))) break;
        const QWidget *target = form.childAt(at);
        intent.menuExpected = form.rect().contains(at) && !target;
        if (!target || (target != form.HScroll1 && !form.HScroll1->isAncestorOf(target)))
            rightClick(form, at);
    } else {
        // Every control passes these keys on to the window, the canvas too, but for a key
        // on the canvas while the step player runs, which only ends the trace.
        if (!form.isAncestorOf(focus)) focus = &form;
        const bool tracing = form.tracePlayer && form.tracePlayer->listing() != 0;
        intent.menuExpected = !(tracing && focus == form.Picture1);
        closeForeignMenuSoon();
        const bool menuKey = e.open == In::MenuKey;
        QTest::keyClick(focus, menuKey ? Qt::Key_Menu : Qt::Key_F10,
                        menuKey ? Qt::NoModifier : Qt::ShiftModifier);
    }
    QMenu *menu = shownMenu();
    intent.menuShown = menu;
    if (!menu) {
        inputIntent = intent;
        return;
    }
    const bool hasArray = form.wb.Array1Active || form.wb.Array2Active;
    const char *const captions[] = {Text::MenuEnterArray1, Text::MenuEnterArray2,
                                    Text::MenuCopyArray};
    if (e.pick == In::Escape) {
        QTest::keyClick(menu, Qt::Key_Escape);
        inputIntent = intent;
        return;
    }
    QAction *chosen = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == text(captions[e.pick])) chosen = a;
    const std::vector<double> current = currentValues(form.wb);
    if (e.pick == In::Copy && hasArray) {
        intent.clipboard = listingOf(current);
        intent.copied = true;
    }
    if (chosen) chosen->trigger();  // a disabled entry does nothing
    menu->close();
    if (e.pick == In::Copy) {
        inputIntent = intent;
        return;
    }

    const bool grid = e.pick == In::EnterGrid;
    intent.grid = grid;
    intent.dialogExpected = true;
    auto *dialog = form.findChild<ArrayInputDialog *>(QStringLiteral("ArrayInputDialog"));
    intent.dialogShown = dialog && dialog->isVisible();
    if (!intent.dialogShown) {
        inputIntent = intent;
        return;
    }
    auto *field = dialog->findChild<QPlainTextEdit *>(QStringLiteral("ArrayInputText"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("ArrayInputOk"));
    std::mt19937 gen(e.seed);
    const int count = grid ? 100 : 10;
    std::optional<std::vector<double>> good;
    const bool sameKind = grid ? form.wb.Array2Active : form.wb.Array1Active;
    switch (e.fill) {
        case In::Typed: {  // key by key; the grid's line ends as blanks; the grid's line ends as
                           // blanks
            const std::vector<double> v = randomValues(gen, count);
            field->clear();
            QTest::keyClicks(field, listingOf(v).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            good = v;
            break;
        }
        case In::Pasted: {
            const std::vector<double> v = randomValues(gen, count);
            field->selectAll();
            intent.clipboard = randomText(gen, v);
            QApplication::clipboard()->setText(*intent.clipboard);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            good = v;
            break;
        }
        case In::Spoilt:
            field->setPlainText(spoiltText(gen, count));
            break;
        case In::AsPrefilled:  // prefilled with the array of the kind when it is current, else
                               // empty
            if (sameKind) good = current;
            break;
        case In::CopyPastedBack:
            if (hasArray) {
                intent.clipboard = listingOf(current);
                QApplication::clipboard()->setText(*intent.clipboard);
                field->selectAll();
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                if (sameKind) good = current;
            }
            break;
    }
    switch (e.leave) {
        case In::Ok:
            QTest::mouseClick(ok, Qt::LeftButton);  // does nothing while OK is off
            if (good) intent.installs = good;
            break;
        case In::Cancel:
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text() == text(Text::InputCancel)) QTest::mouseClick(b, Qt::LeftButton);
            break;
        case In::Esc:
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        case In::Closed:
            dialog->close();
            break;
    }
    // A dialog that OK did not close is left with Esc, as a pupil would.
    if (dialog->isVisible()) QTest::keyClick(field, Qt::Key_Escape);
    inputIntent = intent;
}
}  // namespace

void performArrayInput(Form1 &form, const ev::ArrayInput &e) {
    openAndUse(form, e);
    // The menu and the dialog are gone once the pupil goes on, and the window has the keys
    // again: what their closing queued is delivered now, not during the next event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (!form.isActiveWindow()) QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
}

}  // namespace monkey
