// The quiz: what each press on the canvas should have answered, worked out apart from the
// program's judge from the array and the counts as they stood before the press.

#include <QLabel>
#include <QMouseEvent>
#include <tuple>

#include "form/Form1.h"
#include "form/Texts.h"
#include "monkey/Models.h"
#include "support/TestSupport.h"

namespace monkey {

using testsupport::text;

namespace {
// Follows a press on the canvas from its arrival to the program's answer. The mouse and key
// entries save the button, the world point and the window as it was; pressHandled, run after the
// program's handler, uses up that copy and compares the label and counts with its own result.
// Presses, releases and clicks are also tallied per event, for countsCheck to compare at the end.
int buttonCode(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0; }
}  // namespace

// Only the per-event tallies restart; the long totals run on. Dropping the press keeps one that
// was never handled from being matched with a later event's signal.
void QuizModel::beforeEvent() {
    press.reset();
    pressEvents = pressSignals = clicksExpected = insideReleases = clicks = 0;
}

void QuizModel::mousePress(const Form1 &form, const QMouseEvent &me) {
    const QPointF p = me.position();
    const QSizeF size = form.Picture1->size();
    // Maps pixels to a world of -100..100 with y upwards: on a 400 by 400 canvas, pixel (100, 100)
    // is world (-50, 50).
    const QPointF fromPixel(-100 + 200 * p.x() / size.width(), 100 - 200 * p.y() / size.height());
    // An intended point is exact and gets no slack; one worked out from a pixel may be off by
    // rounding, so near a box edge either verdict is accepted.
    press = Press{buttonCode(me.button()), intendedWorld.value_or(fromPixel),
                  intendedWorld ? 0.0 : 1e-4, form.wb, form.Label2->text()};
    ++pressEvents;
}

void QuizModel::mouseRelease(const Form1 &form, const QMouseEvent &me) {
    const bool inside = form.Picture1->rect().contains(me.position().toPoint());
    if (inside) ++insideReleases;
    if (me.button() == Qt::LeftButton && inside) ++clicksExpected;
}

void QuizModel::keyPress(const Form1 &form, int button, QPointF world) {
    press = Press{button, world, 0.0, form.wb, form.Label2->text()};
    ++pressEvents;
}

void QuizModel::pressHandled(const Form1 &form, FirstFault &faults) {
    ++pressSignals;
    if (!press)
        return faults.raise(QStringLiteral("press"),
                            QStringLiteral("a press signal with no press"));
    const Press p = *press;
    // Cleared at once, so a second signal for the same press is reported as having none.
    press.reset();
    const Workbench &w = p.wb;
    const int right = int(w.CorrectCount), errors = w.ErrorCount;
    const bool judged =
        p.button == 1 && (w.Array1Active || w.Array2Active) && right < 2 && errors < 4;
    const Verdict verdict = judge(w, p.world, p.slack);
    // Works out label and counts for a given verdict, so that a borderline press can be tried both
    // ways.
    auto outcome = [&](bool isRight) {
        int r = right, e = errors;
        QString label = p.label2;
        if (judged) {
            (isRight ? r : e) += 1;
            label = text(isRight ? Text::Right : Text::Wrong);
        }
        // Tested after the increment: a right answer at counts 1/2 makes 2/2, shows that score and
        // resets both to 0, while a wrong one leaves 1/3.
        if (p.button == 2 || e > 3 || r >= 2) {
            label = scoreText(r, e);
            r = e = 0;
        }
        return std::make_tuple(label, r, e);
    };
    const auto actual =
        std::make_tuple(form.Label2->text(), int(form.wb.CorrectCount), int(form.wb.ErrorCount));
    const bool ok = verdict == Verdict::EitherWay
                        ? actual == outcome(true) || actual == outcome(false)
                        : actual == outcome(verdict == Verdict::Right);
    ++pressesSeen;
    const QString shown = std::get<0>(actual);
    rights += shown == text(Text::Right);
    wrongs += shown == text(Text::Wrong);
    // A left press that is not judged can leave an old score showing, which must not count again.
    scores += shown.startsWith(text(Text::ScoreRight)) && (p.button == 2 || judged);
    if (!ok) {
        const auto want = outcome(verdict == Verdict::Right);
        faults.raise(QStringLiteral("quiz verdict"),
                     QStringLiteral("button %1 at world (%2, %3), counts %4/%5: Label2 \"%6\" with "
                                    "counts %7/%8, expected \"%9\" with %10/%11")
                         .arg(p.button)
                         .arg(p.world.x(), 0, 'g', 10)
                         .arg(p.world.y(), 0, 'g', 10)
                         .arg(right)
                         .arg(errors)
                         .arg(std::get<0>(actual))
                         .arg(std::get<1>(actual))
                         .arg(std::get<2>(actual))
                         .arg(std::get<0>(want))
                         .arg(std::get<1>(want))
                         .arg(std::get<2>(want)));
    }
}

void QuizModel::countsCheck(FirstFault &faults) const {
    if (pressEvents != pressSignals)
        faults.raise(QStringLiteral("press count"),
                     QStringLiteral("%1 presses reached the canvas, %2 were handled")
                         .arg(pressEvents)
                         .arg(pressSignals));
    // A left release on the canvas clicks it; a release beside it never does.
    if (clicks < clicksExpected || clicks > insideReleases)
        faults.raise(QStringLiteral("canvas click"),
                     QStringLiteral("%1 clicks for %2 left releases of %3 on the canvas")
                         .arg(clicks)
                         .arg(clicksExpected)
                         .arg(insideReleases));
}

}  // namespace monkey
