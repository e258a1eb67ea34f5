/*
 * Judges one press, updates its own copy of the counts and returns them in an Outcome; the caller
 * passes them back with the next press.
 */
#include "quiz/Scoring.h"

#include "plot/Plot.h"
#include "quiz/Judge.h"

namespace quiz {
namespace {
constexpr int kRightAnswersToScore = 2;
constexpr int kErrorsToScore = 4;
}  // namespace

Outcome scorePress(const StoredArray &array, int button, float x, float y, Counts counts) {
    Outcome o;
    if (array.count > 0 && button == kLeftButton && counts.right < kRightAnswersToScore &&
        counts.errors < kErrorsToScore) {
        const PlotAxis &axis = array.shape == ArrayShape::Grid ? kGridAxis : kLineAxis;
        const bool right = isExtremePress(array.values, array.count, axis, x, y);
        o.verdict = right ? Verdict::Right : Verdict::Wrong;
        ++(right ? counts.right : counts.errors);
    }
    // Checked after judging, so the press that makes the second right answer or fourth error shows
    // the score itself. The counts are copied to shown before being reset.
    if (button == kRightButton || counts.errors >= kErrorsToScore ||
        counts.right >= kRightAnswersToScore) {
        o.scoreShown = true;
        o.shown = counts;
        counts = Counts();
    }
    o.counts = counts;
    return o;
}

}  // namespace quiz
