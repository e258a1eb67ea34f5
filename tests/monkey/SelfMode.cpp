/*
 * Drives the step player's self mode and keeps a second score to hold against the player's own.
 * For each event, SelfModel::before notes the decision a single answer will meet, performSelf
 * clicks, types or waits, and SelfModel::after adds up the answers and compares. A run of answers
 * cannot be foreseen, so performSelf leaves its answers in gRunAnswers, which before empties and
 * after consumes. The three must therefore be called in that order, once per event.
 */
#include "monkey/SelfMode.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

#include "form/Form1.h"
#include "trace/SelfJudge.h"
#include "trace/TracePlayer.h"

namespace monkey {
namespace {

// The order matters: the first three values index kSelfButtons, and the count must agree with
// kSelfActions.
enum SelfAction { Toggle, Yes, No, Key1, Key2, Wait, Run };
const char *const kSelfButtons[] = {"TraceSelf", "TraceYes", "TraceNo"};

// The answers a run of the pupil's gave during the event: the decision's step and the answer.
std::vector<std::pair<int, bool>> gRunAnswers;

// Running out of time is no failure here; a caller that needs a decision asks waiting()
// afterwards.
void waitForStop(TracePlayer *p) {  // a decision, a pause or the end, a second at most
    (void)QTest::qWaitFor([p] { return !p->playing(); }, 1000);
}

void pressKey(TracePlayer *p, bool yes) {
    // On the focused control of the panel, or on «Сам» where the focus is elsewhere.
    QWidget *focus = QApplication::focusWidget();
    // The panel is not its own ancestor, so focus on the player itself also sends the key to
    // TraceSelf.
    QWidget *target = focus && p->isAncestorOf(focus)
                          ? focus
                          : p->findChild<QWidget *>(QStringLiteral("TraceSelf"));
    QTest::keyClick(target, yes ? Qt::Key_1 : Qt::Key_2);
}

// Null stands for a panel that is absent, hidden or squeezed to no height, and the callers then do
// nothing.
TracePlayer *playerOf(Form1 &form) {
    TracePlayer *p = form.tracePlayer;
    return p && p->isVisible() && p->height() > 0 ? p : nullptr;
}

// `yes` is written whatever the result, and means something only when the result is true.
bool isAnswer(const ev::Self &e, bool &yes) {
    yes = e.action == Yes || e.action == Key1;
    return e.action == Yes || e.action == No || e.action == Key1 || e.action == Key2;
}

// The answer the click or key of `e` gives, if it reaches the panel.
bool reaches(Form1 &form, const ev::Self &e) {
    TracePlayer *p = playerOf(form);
    if (!p) return false;
    // Keys are sent straight to a widget, so where the buttons lie does not matter to them.
    if (e.action == Key1 || e.action == Key2) return true;
    // Only Toggle, Yes and No have a name in the table; Wait and Run must be sorted out before
    // this point.
    auto *b = p->findChild<QPushButton *>(QLatin1String(kSelfButtons[e.action]));
    if (!b || !b->isVisible() || b->size().isEmpty() || !form.windowHandle()->isExposed())
        return false;
    const QPoint centre = b->rect().center();  // inside the window and the panel
    // A button may be visible yet clipped, so its centre has to lie within both the window and the
    // panel for a click to land.
    return form.rect().contains(b->mapTo(&form, centre)) && p->rect().contains(b->mapTo(p, centre));
}

}  // namespace

QString describeSelf(const ev::Self &e) {
    switch (e.action) {
        case Toggle:
        case Yes:
        case No:
            return QStringLiteral("click %1").arg(QLatin1String(kSelfButtons[e.action]));
        case Key1:
        case Key2:
            return QStringLiteral("key %1 on the step player").arg(e.action == Key1 ? 1 : 2);
        case Wait:
            return QStringLiteral("wait while the step player plays");
        default:
            // The bits are printed in base 2 with the first answer rightmost: bits 5 reads 101,
            // which is yes, no, yes.
            return QStringLiteral("«Сам» on and %1 answers by key, bits %2")
                .arg(e.answers)
                .arg(e.bits, 0, 2);
    }
}

// Only a run draws from the generator. It gets 1 to 12 answers and 12 random bits (0 to 4095), so
// there is a bit for each answer.
ev::Self randomSelf(std::mt19937_64 &gen, int action) {
    ev::Self e{action};
    if (e.action != Run) return e;
    e.answers = int(gen() % 12) + 1;
    e.bits = int(gen() % 4096);
    return e;
}

void performSelf(Form1 &form, const ev::Self &e) {
    TracePlayer *p = playerOf(form);
    if (!p) return;
    if (e.action == Wait) {
        waitForStop(p);
    } else if (e.action == Run) {  // as a pupil answers a few decisions in a row
        if (!p->self()) p->findChild<QPushButton *>(QStringLiteral("TraceSelf"))->click();
        // Leaving self mode ends the run early. A turn that finds no decision waiting still uses
        // up its answer and its bit.
        for (int n = 0; n < e.answers && p->self(); ++n) {
            waitForStop(p);
            if (!p->waiting()) continue;
            // step() counts from 1, while the trace's steps are indexed from 0.
            const int k = p->step() - 1;
            const bool yes = e.bits >> n & 1;
            pressKey(p, yes);
            // The key counts as an answer only if the player stopped waiting or now waits at
            // another decision. Still waiting at the same one means the key was not taken, and
            // counting it would put the model ahead of the player.
            if (!p->waiting() || p->step() - 1 != k) gRunAnswers.emplace_back(k, yes);
        }
    } else if (e.action == Key1 || e.action == Key2) {
        pressKey(p, e.action == Key1);
    } else if (reaches(form, e)) {
        QWidget *b = p->findChild<QWidget *>(QLatin1String(kSelfButtons[e.action]));
        // The click goes to the window at the button's mapped centre, which is why reaches() tests
        // that very point first.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          b->mapTo(&form, b->rect().center()));
    }
}

void SelfModel::before(Form1 &form, const Event &e) {
    at_.reset();
    gRunAnswers.clear();
    TracePlayer *p = form.tracePlayer;
    bool yes = false;
    const auto *self = std::get_if<ev::Self>(&e);
    // isAnswer comes before the use of `yes` because it fills it in. A run is no single answer and
    // leaves at_ empty.
    if (!self || !p || !p->waiting() || !isAnswer(*self, yes) || !reaches(form, *self)) return;
    const int k = p->step() - 1;
    at_ = k;
    yes_ = yes;
    // Read before the event, so the answer is judged by the trace the pupil was looking at.
    held_ = p->currentTrace()->step(k).held;
}

std::optional<Failure> SelfModel::after(Form1 &form) {
    auto fail = [](const QString &detail) {
        return Failure{-1, QStringLiteral("self mode"), detail};
    };
    const TracePlayer *p = form.tracePlayer;
    // With self mode off the model only checks that nothing of it lingers on the panel; clearing
    // on_ makes the next run start from zero.
    if (!p || !p->self()) {
        on_ = false;
        at_.reset();
        if (!p) return std::nullopt;
        const auto *toggle = p->findChild<QPushButton *>(QStringLiteral("TraceSelf"));
        const auto *yes = p->findChild<QPushButton *>(QStringLiteral("TraceYes"));
        if (toggle->isChecked() || yes->isVisibleTo(p) || p->waiting())
            return fail(QStringLiteral("off, yet «Сам» checked %1, answers shown %2, waiting %3")
                            .arg(toggle->isChecked())
                            .arg(yes->isVisibleTo(p))
                            .arg(p->waiting()));
        return std::nullopt;
    }
    if (!on_) {  // a new self run, from the first step
        on_ = true;
        right_ = wrong_ = shown_ = far_ = 0;
        answered_.clear();
        ++runs_;
    }
    const trace::Trace &t = *p->currentTrace();
    // A single answer joins the run's list, so one loop scores both kinds.
    if (at_) gRunAnswers.insert(gRunAnswers.begin(), {*at_, yes_});
    for (const auto &[k, yes] : gRunAnswers) {
        // An answer is right when it equals whether the comparison held: "no" to one that did not
        // hold is right. The single answer uses the value saved beforehand, the others the current
        // trace.
        ++(yes == (at_ && k == *at_ ? held_ : t.step(k).held) ? right_ : wrong_);
        answered_.insert(k);
        ++answers_;
    }
    at_.reset();
    gRunAnswers.clear();
    const int k = p->step() - 1;
    if (p->waiting() && !trace::isDecision(t, k))
        return fail(QStringLiteral("waiting at step %1, which is no decision").arg(k + 1));
    // A question must be present exactly while the player waits; the two being equal means one is
    // there without the other.
    if (p->waiting() == p->question().isEmpty())
        return fail(QStringLiteral("waiting %1 with the question «%2»")
                        .arg(p->waiting())
                        .arg(p->question()));
    // Decisions the trace went past without an answer were shown.
    const int reach = std::max(far_, p->waiting() ? k : k + 1);
    // A decision still waiting is not yet passed. With far_ 3 and the player at step 6, indexes 3
    // and 4 are looked at while it waits, and 5 as well once it does not. Taking the maximum keeps
    // a step back from counting decisions twice.
    for (int d = far_; d < reach; ++d)
        if (trace::isDecision(t, d) && !answered_.count(d)) ++shown_;
    far_ = reach;
    const QString line = QStringLiteral("Ответов %1: верно %2, ошибок %3, подсказано %4")
                             .arg(right_ + wrong_)
                             .arg(right_)
                             .arg(wrong_)
                             .arg(shown_);
    const auto *score = p->findChild<QLabel *>(QStringLiteral("TraceScore"));
    // The label is compared as a whole line, so a right count with stale text on the screen fails
    // as well.
    if (p->right() != right_ || p->wrong() != wrong_ || p->shown() != shown_ ||
        p->asked() != right_ + wrong_ || !score || score->text() != line)
        return fail(QStringLiteral("the player counts %1 right, %2 wrong, %3 shown, %4 asked "
                                   "(«%5»); the model %6, %7, %8")
                        .arg(p->right())
                        .arg(p->wrong())
                        .arg(p->shown())
                        .arg(p->asked())
                        .arg(score ? score->text() : QString())
                        .arg(right_)
                        .arg(wrong_)
                        .arg(shown_));
    return std::nullopt;
}

}  // namespace monkey
