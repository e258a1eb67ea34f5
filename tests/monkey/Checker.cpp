// The checker: hooks on the window that tell its models what each event set off (which click
// handlers ran, what the canvas received), and the order in which the models judge the
// window after the event. The models are in Models.h.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "form/Form1.h"
#include "monkey/Models.h"
#include "monkey/SelfMode.h"
#include "monkey/Task.h"
#include "support/Witness.h"
#include "trace/TracePlayer.h"

namespace monkey {

struct Checker::Hooks : QObject {
    Form1 &form;
    FirstFault faults;
    QuizModel quiz;
    CursorModel cursor;
    ButtonModel buttons;
    TraceModel trace;
    SelfModel self;  // the monkey's own score of self mode
    InputModel input;
    WindowModel window;
    long screenChecks = 0;  // of the screen against a fresh drawing

    explicit Hooks(Form1 &f) : form(f), window{f.Picture1->foreColour()} {
        form.Picture1->installEventFilter(this);
        // Each clickable control's hook follows the signal its handler is connected to: a
        // button's click, the check box's change of value.
        for (int n = 0; n < clickableCount(); ++n) {
            QAbstractButton *control = clickable(form, n);
            auto ran = [this, n] { buttons.handlerRan(form, n, faults); };
            if (qobject_cast<QCheckBox *>(control))
                connect(control, &QAbstractButton::toggled, this, ran);
            else
                connect(control, &QAbstractButton::clicked, this, ran);
        }
        connect(form.Picture1, &Canvas::mousePressed, this,
                [this](int, int, float, float) { quiz.pressHandled(form, faults); });
        connect(form.Picture1, &Canvas::clicked, this, [this] { quiz.clicked(); });
    }

    bool releaseCovered = false;  // the last press came while the canvas was covered

    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type t = event->type();
        if (watched != form.Picture1) {  // the step player's view over the canvas
            trace.viewReleases += t == QEvent::MouseButtonRelease;
            return false;
        }
        // While the step player's view covers the canvas, a press or a key on the canvas only
        // ends the trace, and the press's release is no click: none of it is judged.
        const bool covered = form.tracePlayer && form.tracePlayer->listing() != 0;
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            releaseCovered = covered;
        if (covered && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
                        t == QEvent::KeyPress))
            return false;
        if (t == QEvent::MouseButtonRelease && std::exchange(releaseCovered, false)) return false;
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
            cursor.keyHeld = 0;
            quiz.mousePress(form, *static_cast<QMouseEvent *>(event));
        } else if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
            cursor.canvasKey(form, *static_cast<QKeyEvent *>(event), t == QEvent::KeyPress, quiz,
                             faults);
        } else if (t == QEvent::FocusOut) {
            cursor.keyHeld = 0;
        } else if (t == QEvent::MouseButtonRelease) {
            quiz.mouseRelease(form, *static_cast<QMouseEvent *>(event));
        }
        return false;
    }
};

Checker::Checker(Form1 &form) : form_(form), hooks_(std::make_unique<Hooks>(form)) {}
Checker::~Checker() = default;

QString Checker::summary() const {
    const Hooks &h = *hooks_;
    QString runs;
    for (int n = 0; n < clickableCount(); ++n)
        runs += QStringLiteral(" %1:%2")
                    .arg(QLatin1String(clickableName(n)))
                    .arg(h.buttons.handlerRuns[std::size_t(n)]);
    return QStringLiteral(
               "handlers%1; canvas presses %2 (right %3, wrong %4, scores %5), "
               "canvas clicks %6; from the keyboard %7 presses, %8 cursor keys; step player "
               "events %9, the furthest step %10; the menu %11; the screen checked %12 times")
        .arg(runs)
        .arg(h.quiz.pressesSeen)
        .arg(h.quiz.rights)
        .arg(h.quiz.wrongs)
        .arg(h.quiz.scores)
        .arg(h.quiz.canvasClicks)
        .arg(h.cursor.keyPresses)
        .arg(h.cursor.cursorMoves)
        .arg(h.trace.traceEvents)
        .arg(QStringLiteral("%1, self mode %2 runs and %3 answers")
                 .arg(h.trace.traceSteps)
                 .arg(h.self.runs())
                 .arg(h.self.answers()))
        .arg(QStringLiteral("%1 times, %2 dialogs, %3 arrays installed, %4 copies")
                 .arg(h.input.menus)
                 .arg(h.input.dialogs)
                 .arg(h.input.installs)
                 .arg(h.input.copies))
        .arg(h.screenChecks);
}

void Checker::beforeEvent(const Event &e) {
    beforeEvent();
    hooks_->self.before(form_, e);
    hooks_->trace.beforeEvent(form_, e);
}

void Checker::beforeEvent() {
    Hooks &h = *hooks_;
    h.trace.kept.reset();
    h.trace.viewReleases = 0;
    if (QWidget *view = form_.Picture1->findChild<QWidget *>(QStringLiteral("TraceView")))
        view->installEventFilter(&h);
    h.buttons.beforeEvent(form_);
    h.faults.fault.reset();
    h.quiz.beforeEvent();
    h.cursor.beforeEvent();
}

std::optional<Failure> Checker::afterEvent() {
    Hooks &h = *hooks_;
    h.quiz.countsCheck(h.faults);
    if (h.faults.fault) return h.faults.fault;
    if (auto f = h.self.after(form_)) return f;
    if (auto f = h.trace.afterEvent(form_, h.buttons)) return f;
    // Nothing the pupil can do leaves a menu or a dialog over the window.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return Failure{-1, QStringLiteral("left open"),
                       QStringLiteral("%1 is still open")
                           .arg(QApplication::activePopupWidget()
                                    ? QApplication::activePopupWidget()->objectName()
                                    : QApplication::activeModalWidget()->objectName())};
    if (inputIntent) {
        const InputIntent intent = std::move(*inputIntent);
        inputIntent.reset();
        if (auto f = h.input.check(form_, intent)) return f;
        h.input.count(intent);
        // The dialog's OK makes an array as the buttons do, without running their handlers.
        if (intent.installs) return checkState();
    }
    // A task code installs its array as the dialog's OK does.
    bool codeInstalled = false;
    if (auto f = checkTask(form_, &codeInstalled)) return f;
    if (codeInstalled) return checkState();
    if (auto f = h.cursor.afterEvent(form_)) return f;
    if (auto f = h.buttons.afterEvent(form_)) return f;
    return checkState();
}

std::optional<Failure> Checker::checkState() { return hooks_->window.check(form_, hooks_->trace); }

std::optional<Failure> Checker::checkScreen() {
    if (!form_.isVisible() || form_.size().isEmpty()) return std::nullopt;
    // Reading and drawing a window of more than 6 million device pixels (larger than the
    // largest at pixel ratio 1) costs as much as a hundred events; the same repaints are
    // read in the smaller windows.
    const qreal dpr = form_.devicePixelRatioF();
    if (form_.width() * dpr * form_.height() * dpr > 6e6) return std::nullopt;
    ++hooks_->screenChecks;
    // Qt's own scroll bar repaints its parts by its own rules: after a press on its track
    // it may leave a column of its groove a few levels off what a whole drawing gives, and
    // at a part-pixel ratio a column by the slider's edge. It is not the program's drawing.
    const QRegion qtsOwn(form_.HScroll1->geometry());
    // While a trace plays, its timer may step during the painting of the pending updates,
    // and that step's repaint is then still to come: the screen is read only after a
    // painting during which no step came.
    const TracePlayer *player = form_.tracePlayer;
    if (!player || !player->playing()) {
        if (const auto s = testsupport::staleScreen(form_, qtsOwn))
            return Failure{-1, QStringLiteral("screen"), s->describe()};
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int step = player->step();
        testsupport::flushUpdates();
        testsupport::flushUpdates();
        if (player->step() != step) continue;
        if (const auto s = testsupport::staleScreen(form_, qtsOwn, false))
            return Failure{-1, QStringLiteral("screen"), s->describe()};
        return std::nullopt;
    }
    return std::nullopt;
}

long Checker::handlerRuns(int index) const {
    return hooks_->buttons.handlerRuns.at(std::size_t(index));
}

}  // namespace monkey
