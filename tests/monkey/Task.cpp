/*
 * Plays a pupil at the step player's task strip and checks what the strip made of it. performTask
 * carries out one event and, once it knows the event can reach its controls, stores an Intent with
 * the counts as they stood; checkTask takes that Intent, compares verdict, counts and array with
 * what the action should have caused, and clears it. Both share a small model of the current
 * question, which tells whether it was already solved or shown. Where it can, checkTask also works
 * out a new question's answer from the array instead of relying on the player's.
 */
#include "monkey/Task.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "form/Form1.h"
#include "input/TaskCodeDialog.h"
#include "monkey/Oracle.h"
#include "trace/Tasks.h"
#include "trace/TracePlayer.h"

namespace monkey {

namespace {

// The values index kActionNames and the weights in randomTask, so a new action needs its place in
// both.
enum Action {
    Toggle,    // «Задача»
    Right,     // the right answer, then Enter
    Wrong,     // a wrong number, then «Проверить»
    Junk,      // a text that is no whole number, then «Проверить»
    Show,      // «Показать»
    Next,      // «Другая задача»
    GoodCode,  // the menu's «Задание по коду…», a code from 1 to 99999, OK
    BadCode,   // the same with a code that is not one, then Esc
    Actions
};
const char *const kActionNames[] = {"«Задача»",         "the right answer", "a wrong answer",
                                    "no number",        "«Показать»",       "«Другая задача»",
                                    "a good task code", "a bad task code"};
// Empty, out of the range 1 to 99999, or not purely digits: each must leave the dialog's OK
// disabled.
const char *const kBadCodes[] = {"", "0", "100000", "12a", "-5", "4 8", "999999999999"};
const char *const kJunk[] = {"", "abc", "1.5", "--3", "7 7", "1e3"};

// What the event should have done, seen with the window as it stood before it.
struct Intent {
    Action action = Toggle;
    bool open = false;      // the strip was open and a question asked
    // Solving or revealing a question a second time must not raise the counts, so this decides
    // whether one is added.
    bool resolved = false;  // that question was solved or shown already
    int asked = 0, solved = 0, shown = 0;
    int code = 0;  // a good code entered
};
// Empty when the event did nothing that can be judged; checkTask then passes at once.
std::optional<Intent> intent;
// The question the model last saw, and whether it was solved or shown; per window.
QPointer<Form1> modelForm;
// The guarded pointer above turns null when its window dies, so a new window at the same address
// is not taken for the old one.
int modelAsked = -1;
bool modelResolved = false;

// Null when there is no player yet or it has no such child.
template <class T>
T *stripPart(Form1 &form, const char *name) {
    return form.tracePlayer ? form.tracePlayer->findChild<T *>(QLatin1String(name)) : nullptr;
}

bool stripOpen(Form1 &form) {
    auto *strip = stripPart<QWidget>(form, "TaskStrip");
    return strip && strip->isVisible();
}

// Selecting everything first makes the typed text replace the old answer instead of adding to it.
// The answer is handed in either by Enter or by the button, so both ways get used.
void answerWith(Form1 &form, const QString &typed, bool enter) {
    auto *field = stripPart<QPlainTextEdit>(form, "TaskAnswer");
    field->setFocus();
    field->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);  // the old answer rubbed out, nothing typed
    else
        QTest::keyClicks(field, typed);
    if (enter)
        QTest::keyClick(field, Qt::Key_Return);
    else
        QTest::mouseClick(stripPart<QPushButton>(form, "TaskCheck"), Qt::LeftButton);
}

// Goes the pupil's way: context menu, its entry, the dialog, the typed text, OK. It returns
// quietly if the menu or the dialog does not appear, and checkTask then finds a good code's array
// not installed.
void enterCode(Form1 &form, const QString &typed, bool accept) {
    form.on_Form1_contextMenu(form.mapToGlobal(QPoint(2, 2)));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Задание по коду…")) a->trigger();
    menu->close();
    auto *dialog = form.findChild<TaskCodeDialog *>(QStringLiteral("TaskCodeDialog"));
    if (!dialog) return;
    QTest::keyClicks(dialog->findChild<QPlainTextEdit *>(QStringLiteral("TaskCodeText")), typed);
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("TaskCodeOk"));
    QTest::mouseClick(ok, Qt::LeftButton);  // disabled for a bad code: nothing happens
    // A dialog left open would stand in the way of later events, so it is dismissed for a bad code
    // and also when OK did not close a good one.
    if (!accept || dialog->isVisible()) dialog->reject();
    QCoreApplication::processEvents();
}

// The index -1 is a placeholder; the run puts in the event's number.
Failure fail(const QString &detail) { return Failure{-1, QStringLiteral("task"), detail}; }

// The answers the monkey works out itself from the array: what the search prints, and how
// many comparisons each listing makes.
std::optional<int> oracle(Form1 &form) {
    // The caller must have a player and a question. An empty result means there is no independent
    // answer and nothing to compare.
    const TracePlayer *p = form.tracePlayer;
    const std::vector<double> v = currentValues(form.wb);
    const int listing = form.HScroll1->value(), n = int(v.size());
    const QString kind = p->taskKind(), variant = p->taskVariant();
    // For ten values, listings 1 and 2 make 10 comparisons, a sort with the shrinking variant 10 *
    // 9 / 2 = 45, and any other sort 9 * 9 = 81.
    if (kind == QLatin1String("comparisons"))
        return listing <= 2                            ? n
               : variant == QLatin1String("shrinking") ? n * (n - 1) / 2
                                                       : (n - 1) * (n - 1);
    // The fromZero variant is left out, as its result need not be the array's true minimum or
    // maximum.
    if (kind == QLatin1String("printed") && variant != QLatin1String("fromZero"))
        return int(listing == 1 ? *std::min_element(v.begin(), v.end())
                                : *std::max_element(v.begin(), v.end()));
    return std::nullopt;
}

}  // namespace

ev::Task randomTask(std::mt19937_64 &gen) {
    ev::Task e;
    // Mostly the strip's own buttons; a code now and then.
    const int weights[] = {3, 4, 3, 2, 3, 4, 1, 1};
    // The weights add up to 21, so a right answer and a new question each come 4 times in 21, and
    // each kind of code once.
    e.action = std::discrete_distribution<int>(std::begin(weights), std::end(weights))(gen);
    // The index is drawn for the table the action reads, 7 bad codes or 6 junk texts; the other
    // actions ignore it.
    e.bad = int(gen() % (e.action == BadCode ? std::size(kBadCodes) : std::size(kJunk)));
    // From 1 to 99999, the valid codes. A wrong answer also takes its distance from this number.
    e.code = unsigned(gen() % 99999 + 1);
    return e;
}

QString describeTask(const ev::Task &e) {
    QString said = QStringLiteral("task strip: %1").arg(QString::fromUtf8(kActionNames[e.action]));
    if (e.action == GoodCode) said += QStringLiteral(" %1").arg(e.code);
    if (e.action == BadCode) said += QStringLiteral(" «%1»").arg(QLatin1String(kBadCodes[e.bad]));
    if (e.action == Junk) said += QStringLiteral(" «%1»").arg(QLatin1String(kJunk[e.bad]));
    return said;
}

// Looks at the event alone, before or after it is performed; whether the array really arrived is
// what checkTask reports through `installed`.
bool installsCode(const Event &e) {
    const auto *task = std::get_if<ev::Task>(&e);
    return task && task->action == GoodCode;
}

void performTask(Form1 &form, const ev::Task &e) {
    // A question the strip asks again of a changed array comes first.
    QCoreApplication::processEvents();
    TracePlayer *p = form.tracePlayer;
    // A different window or a changed question count means the model's question is gone, so the
    // new one starts unresolved.
    if (modelForm != &form || !p || p->tasksAsked() != modelAsked) {
        modelForm = &form;
        modelAsked = p ? p->tasksAsked() : 0;
        modelResolved = false;
    }
    Intent in;
    in.action = Action(e.action);
    if (in.action == GoodCode || in.action == BadCode) {
        in.code = in.action == GoodCode ? int(e.code) : 0;
        // Without a player the counts stay 0, which suits a player that the code itself brings up:
        // its first question makes 1.
        if (p) in.asked = p->tasksAsked(), in.solved = p->tasksSolved(), in.shown = p->tasksShown();
        // Stored before the dialog is used, so a code that fails to get through is still judged.
        intent = in;
        enterCode(form,
                  in.action == GoodCode ? QString::number(e.code) : QLatin1String(kBadCodes[e.bad]),
                  in.action == GoodCode);
        return;
    }
    // The strip's buttons are on the step player, which shows under a listing.
    if (!p || !p->isVisible() || p->size().isEmpty()) return;
    // Any action but the toggle needs the strip, so a closed one is opened first, as a pupil
    // would.
    if (in.action != Toggle && !stripOpen(form))
        QTest::mouseClick(stripPart<QPushButton>(form, "TraceTask"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Opening the strip may itself ask a question; the model must take it up before the counts are
    // noted.
    if (p->tasksAsked() != modelAsked) modelAsked = p->tasksAsked(), modelResolved = false;
    // What a pupil can see and reach: a strip squeezed to nothing takes no click.
    auto *strip = stripPart<QWidget>(form, "TaskStrip");
    // All three are needed for the action to be judged: a strip showing, a question asked, and
    // some size to click on.
    in.open = stripOpen(form) && !p->taskKind().isEmpty() && !strip->size().isEmpty();
    if (stripOpen(form) && !in.open && in.action != Toggle) return;
    // Nor does a button of it squeezed to nothing, or the answer's field.
    auto reachable = [&](const char *name) {
        const QWidget *w = stripPart<QWidget>(form, name);
        return w && w->isVisible() && !w->size().isEmpty();
    };
    // The right answer is entered with the Enter key and needs no button, only the field, which is
    // tested below for all three typed answers.
    const char *needs = in.action == Wrong || in.action == Junk ? "TaskCheck"
                        : in.action == Show                     ? "TaskShow"
                        : in.action == Next                     ? "TaskNext"
                                                                : nullptr;
    if (in.open && in.action != Toggle &&
        ((needs && !reachable(needs)) ||
         ((in.action == Right || in.action == Wrong || in.action == Junk) &&
          !reachable("TaskAnswer"))))
        return;
    in.resolved = modelResolved;
    in.asked = p->tasksAsked(), in.solved = p->tasksSolved(), in.shown = p->tasksShown();
    // Taken last, after opening the strip and its events, so the counts are those just before the
    // action itself.
    intent = in;
    switch (in.action) {
        case Toggle:
            QTest::mouseClick(stripPart<QPushButton>(form, "TraceTask"), Qt::LeftButton);
            break;
        case Right:
            // The answer comes from the player, so this tests the strip's judging; whether that
            // answer is true is left to oracle().
            answerWith(form, QString::number(p->taskAnswer()), true);
            break;
        case Wrong:
            // The distance is 1 to 50 and never 0, so the number is always wrong: answer 7 with
            // code 120 types 7 + 1 + 20 = 28.
            answerWith(form, QString::number(p->taskAnswer() + 1 + int(e.code % 50)), false);
            break;
        case Junk:
            answerWith(form, QLatin1String(kJunk[e.bad]), false);
            break;
        case Show:
            QTest::mouseClick(stripPart<QPushButton>(form, "TaskShow"), Qt::LeftButton);
            break;
        case Next:
            QTest::mouseClick(stripPart<QPushButton>(form, "TaskNext"), Qt::LeftButton);
            break;
        default:
            break;
    }
}

std::optional<Failure> checkTask(Form1 &form, bool *installed) {
    *installed = false;
    if (!intent) return std::nullopt;
    const Intent in = *intent;
    // Cleared at once, so an intent is judged only once, even if a later event stores none.
    intent.reset();
    const TracePlayer *p = form.tracePlayer;
    if (!p) return std::nullopt;
    // A question can be solved or shown but not both, so the two together cannot exceed the number
    // asked.
    if (p->tasksSolved() + p->tasksShown() > p->tasksAsked())
        return fail(QStringLiteral("solved %1 and shown %2 of %3 asked")
                        .arg(p->tasksSolved())
                        .arg(p->tasksShown())
                        .arg(p->tasksAsked()));
    const QString verdict = stripPart<QLabel>(form, "TaskVerdict")->text();
    // Both counts are compared together, so a question credited to the wrong one is caught too.
    auto counts = [&](int solved, int shown) -> std::optional<Failure> {
        if (p->tasksSolved() == solved && p->tasksShown() == shown) return std::nullopt;
        return fail(QStringLiteral("%1: solved %2, shown %3; expected %4 and %5")
                        .arg(QString::fromUtf8(kActionNames[in.action]))
                        .arg(p->tasksSolved())
                        .arg(p->tasksShown())
                        .arg(solved)
                        .arg(shown));
    };
    switch (in.action) {
        case GoodCode: {
            // Exactly what OK in the input dialog does with the code's array, then its
            // listing shown with the strip open on the code's first question.
            const trace::CodeTask task = trace::codeTask(in.code);
            const std::vector<double> now = currentValues(form.wb);
            // The form of std::equal with four iterators also compares the lengths, so a shorter
            // or longer array fails.
            if (form.wb.Array2Active != task.grid ||
                !std::equal(now.begin(), now.end(), task.values.begin(), task.values.end()))
                return fail(QStringLiteral("code %1 did not install its array").arg(in.code));
            if (form.HScroll1->value() != task.listing || !stripOpen(form))
                return fail(QStringLiteral("code %1 did not open listing %2 with the strip")
                                .arg(in.code)
                                .arg(task.listing));
            // One code asks exactly one question; two more would mean it was asked again on the
            // way.
            if (p->taskCode() != QString::number(in.code) || p->tasksAsked() != in.asked + 1)
                return fail(QStringLiteral("code %1: the strip shows code «%2» after %3 asked")
                                .arg(in.code)
                                .arg(p->taskCode())
                                .arg(p->tasksAsked()));
            modelAsked = p->tasksAsked(), modelResolved = false;
            *installed = true;
            // A new question is neither solved nor shown, so both counts must stand still.
            if (auto f = counts(in.solved, in.shown)) return f;
            break;
        }
        case BadCode:
            if (p->tasksAsked() != in.asked) return fail(QStringLiteral("a bad code asked"));
            break;
        case Right:
            // With no question open beforehand there is nothing to judge. The same guard opens the
            // cases below.
            if (!in.open) break;
            if (verdict != QStringLiteral("Верно"))
                return fail(QStringLiteral("the right answer got «%1»").arg(verdict));
            // The negated flag adds 1 or 0: with 3 solved, a fresh question must give 4, and one
            // already solved or shown must leave 3.
            if (auto f = counts(in.solved + !in.resolved, in.shown)) return f;
            modelResolved = true;
            break;
        case Wrong:
        case Junk:
            if (!in.open) break;
            if (verdict != (in.action == Wrong ? QStringLiteral("Неверно")
                                               : QStringLiteral("Напишите ответ целым числом, "
                                                                "например 7 или -12")))
                return fail(QStringLiteral("%1 got «%2»")
                                .arg(QString::fromUtf8(kActionNames[in.action]), verdict));
            // A failed attempt costs nothing, and the question stays open for another.
            if (auto f = counts(in.solved, in.shown)) return f;
            break;
        case Show:
            if (!in.open) break;
            if (!verdict.startsWith(QStringLiteral("Ответ ") + QString::number(p->taskAnswer())))
                return fail(QStringLiteral("«Показать» said «%1»").arg(verdict));
            // For a question about the listing as it stands, with no variant, revealing the answer
            // must also leave the player on the current listing, stopped at a real step.
            if (p->taskVariant().isEmpty() &&
                (p->listing() != form.HScroll1->value() || p->playing() || p->step() < 1))
                return fail(QStringLiteral("«Показать» left the player at no step"));
            // Showing a question that was solved or shown before repeats the answer without
            // counting again.
            if (auto f = counts(in.solved, in.shown + !in.resolved)) return f;
            modelResolved = true;
            break;
        case Next:
            if (!in.open) break;
            // The old verdict must go with the old question, or it would seem to judge the new
            // one.
            if (p->tasksAsked() != in.asked + 1 || !verdict.isEmpty())
                return fail(QStringLiteral("«Другая задача» asked no fresh question"));
            modelAsked = p->tasksAsked(), modelResolved = false;
            if (auto f = counts(in.solved, in.shown)) return f;
            break;
        default:
            break;
    }
    // A fresh question's answer where the monkey can work it out itself.
    if ((in.action == Next || in.action == GoodCode) && !p->taskKind().isEmpty())
        if (const std::optional<int> known = oracle(form); known && *known != p->taskAnswer())
            return fail(QStringLiteral("%1 on listing %2: %3, the monkey worked out %4")
                            .arg(p->taskKind())
                            .arg(form.HScroll1->value())
                            .arg(p->taskAnswer())
                            .arg(*known));
    return std::nullopt;
}

}  // namespace monkey
