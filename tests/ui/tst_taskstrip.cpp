// The task strip of the step player and the class's task codes, on real widgets: a fixed
// array typed in, each kind asked and answered right and wrong, «Показать» moving the player,
// the count, a changed listing's picture, and a code's round trip through the menu.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "form/Form1.h"
#include "input/ArrayInputDialog.h"
#include "input/TaskCodeDialog.h"
#include "pictures/HelpPicture.h"
#include "support/TestSupport.h"
#include "support/Witness.h"
#include "trace/Listings.h"
#include "trace/Tasks.h"
#include "trace/TracePlayer.h"

using namespace testsupport;

namespace {

// Typed into the input dialog: the minimum 2 twice (positions 3 and 8), the maximum 9 twice
// (4 and 9), equal neighbours 4, 4.
const char kTyped[] = "5 7 2 9 4 4 6 2 9 3";
constexpr int kMin = 2, kMinAt = 8, kMax = 9, kMaxAt = 9;

TracePlayer *playerOf(Form1 &form) { return form.tracePlayer; }

template <class T>
T *stripChild(Form1 &form, const char *name) {
    return form.tracePlayer ? form.tracePlayer->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

void typeArray(Form1 &form, const char *typed) {
    form.enterArray(false);
    auto *dialog = form.findChild<ArrayInputDialog *>(QStringLiteral("ArrayInputDialog"));
    QVERIFY(dialog);
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("ArrayInputText"))
        ->setPlainText(QString::fromUtf8(typed));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ArrayInputOk")),
                      Qt::LeftButton);
    QCoreApplication::processEvents();
}

void answer(Form1 &form, const QString &typed) {
    auto *field = stripChild<QPlainTextEdit>(form, "TaskAnswer");
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
}

QString verdict(Form1 &form) { return stripChild<QLabel>(form, "TaskVerdict")->text(); }

void clickStrip(Form1 &form, const char *name) {
    auto *b = stripChild<QPushButton>(form, name);
    QVERIFY2(b && b->isVisible(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Asks «Другая задача» until a question of this kind on the listing as it reads comes.
bool askUntil(Form1 &form, const QString &kind, bool changed = false) {
    TracePlayer *p = playerOf(form);
    for (int n = 0; n < 400; ++n) {
        if (p->taskKind() == kind && p->taskVariant().isEmpty() != changed) return true;
        QTest::mouseClick(stripChild<QPushButton>(form, "TaskNext"), Qt::LeftButton);
    }
    return false;
}

}  // namespace

class tst_taskstrip : public QObject {
    Q_OBJECT

private slots:
    void atRestTheStripIsClosed();
    void eachKindRightAndWrong_data();
    void eachKindRightAndWrong();
    void showMovesThePlayerToTheDecidingStep_data();
    void showMovesThePlayerToTheDecidingStep();
    void countsSolvedAskedAndShown();
    void aChangedListingShowsItsPicture();
    void theChangedPictureShowsUnderATrace();
    void aNewArrayAsksAgain();
    void codeRoundTrip();
    void pastesWithoutTextInsertNothing();
    void badCodesChangeNothing_data();
    void badCodesChangeNothing();
};

void tst_taskstrip::atRestTheStripIsClosed() {
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    form.HScroll1->setValue(3);
    TracePlayer *p = playerOf(form);
    auto *strip = p->findChild<QWidget *>(QStringLiteral("TaskStrip"));
    QVERIFY(strip && !strip->isVisible());
    QCOMPARE(p->tasksAsked(), 0);
    QVERIFY(p->taskKind().isEmpty());
    auto *task = stripChild<QPushButton>(form, "TraceTask");
    QVERIFY(task && task->isVisible());
    QCOMPARE(task->text(), QStringLiteral("Задача"));
    // Inside the panel, on no other control.
    QVERIFY(p->rect().contains(task->geometry()));
    for (QWidget *w : p->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != task && w->isVisible()) QVERIFY(!w->geometry().intersects(task->geometry()));
    clickStrip(form, "TraceTask");
    QVERIFY(strip->isVisible());
    QCOMPARE(p->tasksAsked(), 1);
    QVERIFY(p->rect().contains(strip->geometry()));
    // What shows above the strip stands clear of it.
    for (const char *name : {"TraceStatus", "TraceNarration"}) {
        auto *l = p->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(!l->isVisible() || l->geometry().bottom() < strip->y(), name);
    }
    QVERIFY(!stripChild<QLabel>(form, "TaskQuestion")->text().isEmpty());
    clickStrip(form, "TraceTask");  // closes it again
    QVERIFY(!strip->isVisible());
}

void tst_taskstrip::eachKindRightAndWrong_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("known");  // -1: the core's tests check the number itself
    QTest::newRow("min printed") << 1 << "printed" << kMin;
    QTest::newRow("min position") << 1 << "position" << kMinAt;
    QTest::newRow("min updates") << 1 << "updates" << -1;
    QTest::newRow("min comparisons") << 1 << "comparisons" << 10;
    QTest::newRow("max printed") << 2 << "printed" << kMax;
    QTest::newRow("max position") << 2 << "position" << kMaxAt;
    QTest::newRow("up passSwaps") << 3 << "passSwaps" << -1;
    QTest::newRow("up valueAfterPass") << 3 << "valueAfterPass" << -1;
    QTest::newRow("up totalSwaps") << 3 << "totalSwaps" << -1;
    QTest::newRow("up equalSwaps") << 3 << "equalSwaps" << -1;
    QTest::newRow("down comparisons") << 4 << "comparisons" << 81;
}

// Wrong, then not a number, then right: «Неверно» counts nothing, a text that is no whole
// number gets its message and counts nothing, «Верно» counts the task as solved once.
void tst_taskstrip::eachKindRightAndWrong() {
    QFETCH(int, listing);
    QFETCH(QString, kind);
    QFETCH(int, known);
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    form.HScroll1->setValue(listing);
    clickStrip(form, "TraceTask");
    QVERIFY(askUntil(form, kind));
    TracePlayer *p = playerOf(form);
    if (known >= 0) QCOMPARE(p->taskAnswer(), known);
    QVERIFY(verdict(form).isEmpty());  // the answer is not shown before it is asked for
    const int solved = p->tasksSolved();
    answer(form, QString::number(p->taskAnswer() + 1));
    QCOMPARE(verdict(form), QStringLiteral("Неверно"));
    answer(form, QStringLiteral("7a"));
    QCOMPARE(verdict(form), QStringLiteral("Напишите ответ целым числом, например 7 или -12"));
    answer(form, QStringLiteral("1.5"));
    QCOMPARE(verdict(form), QStringLiteral("Напишите ответ целым числом, например 7 или -12"));
    QCOMPARE(p->tasksSolved(), solved);
    answer(form, QStringLiteral(" ") + QString::number(p->taskAnswer()));
    QCOMPARE(verdict(form), QStringLiteral("Верно"));
    QCOMPARE(p->tasksSolved(), solved + 1);
    // «Проверить» says the same; a task is solved once.
    clickStrip(form, "TaskCheck");
    QCOMPARE(verdict(form), QStringLiteral("Верно"));
    QCOMPARE(p->tasksSolved(), solved + 1);
    QCOMPARE(p->tasksShown(), 0);
    QCOMPARE(p->taskPass() != 0,
             kind == QLatin1String("passSwaps") || kind == QLatin1String("valueAfterPass"));
    QCOMPARE(p->taskPosition() != 0, kind == QLatin1String("valueAfterPass"));
}

void tst_taskstrip::showMovesThePlayerToTheDecidingStep_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");  // the text of the line the player stands on
    QTest::newRow("printed") << 1 << "printed"
                             << "Print \"min=\"; min";
    QTest::newRow("position") << 2 << "position"
                              << "n = i";
    QTest::newRow("totalSwaps") << 3 << "totalSwaps"
                                << "a(i + 1) = r";
    QTest::newRow("valueAfterPass") << 4 << "valueAfterPass"
                                    << "Next j";
}

void tst_taskstrip::showMovesThePlayerToTheDecidingStep() {
    QFETCH(int, listing);
    QFETCH(QString, kind);
    QFETCH(QString, line);
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    form.HScroll1->setValue(listing);
    clickStrip(form, "TraceTask");
    QVERIFY(askUntil(form, kind));
    TracePlayer *p = playerOf(form);
    QCOMPARE(p->listing(), 0);
    clickStrip(form, "TaskShow");
    QCOMPARE(p->listing(), listing);
    QVERIFY(!p->playing());
    const listings::Listing &shown = listings::listing(listing);
    QCOMPARE(shown.lines[size_t(p->line() - 1)].text, line);
    const QString said = verdict(form);
    QVERIFY2(said.startsWith(QStringLiteral("Ответ ") + QString::number(p->taskAnswer())),
             qPrintable(said));
    if (kind == QLatin1String("valueAfterPass")) {
        QCOMPARE(p->values().at(p->taskPosition() - 1).toInt(), p->taskAnswer());
        QVERIFY(p->narration().contains(QString::number(p->taskPass())));
    }
    QCOMPARE(p->tasksShown(), 1);
    // Shown, not solved: a right answer now counts nothing.
    answer(form, QString::number(p->taskAnswer()));
    QCOMPARE(verdict(form), QStringLiteral("Верно"));
    QCOMPARE(p->tasksSolved(), 0);
}

void tst_taskstrip::countsSolvedAskedAndShown() {
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    form.HScroll1->setValue(1);
    clickStrip(form, "TraceTask");
    TracePlayer *p = playerOf(form);
    auto count = [&] { return stripChild<QLabel>(form, "TaskCount")->text(); };
    QCOMPARE(count(), QStringLiteral("Задач решено 0 из 1, показано 0"));
    answer(form, QString::number(p->taskAnswer() + 3));  // wrong, then right: solved
    answer(form, QString::number(p->taskAnswer()));
    clickStrip(form, "TaskShow");  // shown after it was solved: still solved
    clickStrip(form, "TaskNext");
    clickStrip(form, "TaskShow");
    clickStrip(form, "TaskNext");
    for (int n = 0; n < 3; ++n) {
        answer(form, QString::number(p->taskAnswer()));
        clickStrip(form, "TaskNext");
    }
    QCOMPARE(count(), QStringLiteral("Задач решено 4 из 6, показано 1"));
    QCOMPARE(p->tasksAsked(), 6);
    QCOMPARE(p->tasksSolved(), 4);
    QCOMPARE(p->tasksShown(), 1);
    QVERIFY(p->taskCode().isEmpty());
    // Closing and opening the strip keeps the question and the counts.
    const QString question = stripChild<QLabel>(form, "TaskQuestion")->text();
    clickStrip(form, "TraceTask");
    clickStrip(form, "TraceTask");
    QCOMPARE(stripChild<QLabel>(form, "TaskQuestion")->text(), question);
    QCOMPARE(p->tasksAsked(), 6);
}

// A question on a changed listing lays the changed picture over the help picture: it differs
// from the listing as it reads in the changed line alone, and goes with the question.
void tst_taskstrip::aChangedListingShowsItsPicture() {
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    form.HScroll1->setValue(3);
    QLabel *image = form.helpImage(3);
    if (drawHelpPicture(listings::listing(3), 1).isNull())
        QSKIP("the pictures' font is not installed: the question names the changed line");
    clickStrip(form, "TraceTask");
    QVERIFY(askUntil(form, QStringLiteral("comparisons"), true));
    TracePlayer *p = playerOf(form);
    const trace::Variant v = p->taskVariant() == QLatin1String("strict")
                                 ? trace::Variant::Strict
                                 : trace::Variant::Shrinking;
    auto *changed = image->findChild<QLabel *>(QStringLiteral("TaskChangedPicture"));
    QVERIFY(changed && changed->isVisible());
    QVERIFY(image->rect().contains(changed->geometry()));
    // The picture as the pupil sees it: the help picture with the changed part laid over it.
    QImage shown = image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shown.devicePixelRatio();
    {
        QPainter p(&shown);
        p.drawPixmap(changed->pos(), changed->pixmap());
    }
    const listings::Listing table = trace::changedListing(3, v);
    const QImage drawn = drawHelpPicture(table, scale).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    QVERIFY(drawn !=
            drawHelpPicture(listings::listing(3), scale).convertToFormat(QImage::Format_RGB32));
    // The picture of the changed table, and the mark on the changed line alone: outside it
    // every pixel is the table's picture, inside it the paper is marked.
    const int at = trace::changedLine(3, v);
    const QRectF line = table.lineRect(at);
    const QRect mark = QRectF(line.topLeft() * scale, line.size() * scale).toAlignedRect();
    int marked = 0, outside = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool in = mark.adjusted(0, 1, 0, -1).contains(x, y);
            if (!mark.contains(x, y) && shown.pixel(x, y) != drawn.pixel(x, y)) ++outside;
            if (in && drawn.pixel(x, y) == qRgb(255, 255, 255) &&
                shown.pixel(x, y) != qRgb(255, 255, 255))
                ++marked;
        }
    QCOMPARE(outside, 0);
    QVERIFY(marked > mark.width() * mark.height() / 2);
    QVERIFY(stripChild<QLabel>(form, "TaskQuestion")
                ->text()
                .startsWith(QStringLiteral("Изменена строка %1. ").arg(at + 1)));
    // «Показать» tells the answer of the changed listing and plays the changed listing to the
    // step that decides it: the trace on show is the changed run, and its count the answer.
    clickStrip(form, "TaskShow");
    QVERIFY(verdict(form).startsWith(QStringLiteral("Ответ ") + QString::number(p->taskAnswer())));
    QVERIFY(p->currentTrace());
    QVERIFY(p->currentTrace()->description() == trace::describe(3, v));
    QCOMPARE(p->comparisons(), p->taskAnswer());
    QVERIFY(askUntil(form, QStringLiteral("totalSwaps")));
    QVERIFY(!image->findChild<QLabel *>(QStringLiteral("TaskChangedPicture")));
}

// The changed picture stays on the screen as drawn while the listing's trace runs over it
// and after a key on the canvas ends the trace.
void tst_taskstrip::theChangedPictureShowsUnderATrace() {
    Form1 form;
    QVERIFY(showAndWait(form));
    QApplication::setActiveWindow(&form);
    typeArray(form, kTyped);
    form.HScroll1->setValue(3);
    clickStrip(form, "TraceTask");
    QVERIFY(askUntil(form, QStringLiteral("comparisons"), true));
    TracePlayer *p = playerOf(form);
    auto check = [&](const char *when) {
        const std::optional<testsupport::StaleScreen> stale = testsupport::staleScreen(form);
        QVERIFY2(!stale, qPrintable(QString::fromLatin1(when) + QStringLiteral(": ") +
                                    (stale ? stale->describe() : QString())));
    };
    check("asked");
    for (int n = 0; n < 6; ++n) p->forward();
    check("stepping");
    clickStrip(form, "TaskShow");
    check("shown");
    form.Picture1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Picture1, Qt::Key_End);
    QCOMPARE(p->listing(), 0);
    check("ended by a key");
    clickStrip(form, "TaskNext");
    check("the next question");
}

// The question is about the current array: after a sort the strip asks of the sorted one.
void tst_taskstrip::aNewArrayAsksAgain() {
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    form.HScroll1->setValue(1);
    clickStrip(form, "TraceTask");
    TracePlayer *p = playerOf(form);
    QVERIFY(askUntil(form, QStringLiteral("position")));
    QCOMPARE(p->taskAnswer(), kMinAt);
    const int asked = p->tasksAsked();
    press(form, QStringLiteral("Command11"));  // "Сорт1>": the minimum goes to the front
    QTRY_COMPARE(p->tasksAsked(), asked + 1);
    while (p->taskKind() != QLatin1String("position") || !p->taskVariant().isEmpty())
        clickStrip(form, "TaskNext");
    QCOMPARE(p->taskAnswer(), 2);  // sorted: 2 2 3 4 4 5 6 7 9 9
}

void tst_taskstrip::codeRoundTrip() {
    Form1 form;
    QVERIFY(showAndWait(form));
    form.on_Form1_contextMenu(form.mapToGlobal(QPoint(5, 5)));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Задание по коду…")) entry = a;
    QVERIFY(entry);
    entry->trigger();
    menu->close();
    auto *dialog = form.findChild<TaskCodeDialog *>(QStringLiteral("TaskCodeDialog"));
    QVERIFY(dialog);
    auto *field = dialog->findChild<QPlainTextEdit *>(QStringLiteral("TaskCodeText"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("TaskCodeOk"));
    QVERIFY(field && ok);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(field, QStringLiteral("4821"));
    QVERIFY(ok->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);  // Enter is OK
    QCoreApplication::processEvents();

    const trace::CodeTask task = trace::codeTask(4821);
    QCOMPARE(form.wb.Array1Active, !task.grid);
    QCOMPARE(lineValues(form.wb), task.values);
    QCOMPARE(form.HScroll1->value(), task.listing);
    TracePlayer *p = playerOf(form);
    QVERIFY(p && p->isVisible());
    QVERIFY(stripChild<QWidget>(form, "TaskStrip")->isVisible());
    QCOMPARE(p->taskCode(), QStringLiteral("4821"));
    QVERIFY(
        stripChild<QLabel>(form, "TaskCount")->text().endsWith(QStringLiteral("Код задания 4821")));
    // The same series as the golden table pins, on every machine.
    QCOMPARE(p->taskKind(), QStringLiteral("totalSwaps"));
    QCOMPARE(p->taskVariant(), QStringLiteral("shrinking"));
    QCOMPARE(p->taskAnswer(), 28);
    clickStrip(form, "TaskNext");
    QCOMPARE(p->taskKind(), QStringLiteral("valueAfterPass"));
    QCOMPARE(p->taskPass(), 4);
    QCOMPARE(p->taskPosition(), 6);
    // The console lists the array as the input dialog's OK leaves it.
    Form1 typed;
    QVERIFY(showAndWait(typed));
    typed.installArray(task.grid, task.values);
    QCOMPARE(form.consoleText(), typed.consoleText());
    // Another array hides the listing and closes the strip; the code is no longer shown.
    press(form, QStringLiteral("Command1"));
    QVERIFY(!stripChild<QWidget>(form, "TaskStrip")->isVisible());
    form.HScroll1->setValue(3);
    QVERIFY(!stripChild<QWidget>(form, "TaskStrip")->isVisible());
    QVERIFY(p->taskCode().isEmpty());
    clickStrip(form, "TraceTask");
    QVERIFY(p->taskCode().isEmpty());
    QVERIFY(!stripChild<QLabel>(form, "TaskCount")->text().contains(QStringLiteral("Код")));
}

void tst_taskstrip::badCodesChangeNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "Введите код задания: число от 1 до 99999";
    QTest::newRow("letters") << "12ab"
                             << "В коде задания только цифры, а «a» — не цифра";
    QTest::newRow("too long") << "123456"
                              << "Такого кода нет: код задания — число от 1 до 99999";
    QTest::newRow("zero") << "0"
                          << "Такого кода нет: код задания — число от 1 до 99999";
}

void tst_taskstrip::badCodesChangeNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    const QString console = form.consoleText();
    form.enterTaskCode();
    auto *dialog = form.findChild<TaskCodeDialog *>(QStringLiteral("TaskCodeDialog"));
    QVERIFY(dialog);
    auto *field = dialog->findChild<QPlainTextEdit *>(QStringLiteral("TaskCodeText"));
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("TaskCodeError"))->text(), message);
    QCOMPARE(field->accessibleDescription(), message);
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("TaskCodeOk"))->isEnabled());
    QVERIFY(dialog->isVisible());
    dialog->reject();
    QCoreApplication::processEvents();
    QCOMPARE(form.consoleText(), console);
    QCOMPARE(form.HScroll1->value(), 0);
}

// The answer's field and the code's field are guarded as every text field is: a paste of data
// with no text, or of an empty text, inserts nothing.
void tst_taskstrip::pastesWithoutTextInsertNothing() {
    Form1 form;
    QVERIFY(showAndWait(form));
    typeArray(form, kTyped);
    form.HScroll1->setValue(1);
    clickStrip(form, "TraceTask");
    form.enterTaskCode();
    auto *dialog = form.findChild<TaskCodeDialog *>(QStringLiteral("TaskCodeDialog"));
    QVERIFY(dialog);
    for (QPlainTextEdit *field :
         {stripChild<QPlainTextEdit>(form, "TaskAnswer"),
          dialog->findChild<QPlainTextEdit *>(QStringLiteral("TaskCodeText"))}) {
        field->setPlainText(QStringLiteral("12"));
        field->moveCursor(QTextCursor::End);
        for (bool withText : {false, true}) {
            auto *data = new QMimeData;
            if (withText)
                data->setText(QString());
            else
                data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));
            QApplication::clipboard()->setMimeData(data);
            QVERIFY(!field->canPaste());
            field->paste();
            QCOMPARE(field->toPlainText(), QStringLiteral("12"));
        }
        // Text is inserted as typed, on the one line the field has.
        QApplication::clipboard()->setText(QStringLiteral("3\n4"));
        field->paste();
        QCOMPARE(field->toPlainText(), QStringLiteral("123 4"));
    }
    dialog->reject();
}

QTEST_MAIN(tst_taskstrip)
#include "tst_taskstrip.moc"
