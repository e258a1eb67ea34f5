#pragma once
// The quiz's scoring, free of any widget: what one press on the canvas earns, and when the
// score is shown and the counts start again.

#include "arrays/StoredArray.h"

namespace quiz {

// The press's button argument, as the canvas gives it.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

struct Counts {
    int right = 0;
    int errors = 0;
};

enum class Verdict { None, Right, Wrong };  // None: the press was not judged

struct Outcome {
    Verdict verdict = Verdict::None;
    bool scoreShown = false;  // the score is shown, with the counts in `shown`
    Counts shown;
    Counts counts;  // the counts after the press: 0 and 0 once the score is shown
};

// A press with `button` at world (x, y) on the plot of `array`. A left press on an array is
// judged (right within 1 unit of a minimum or a maximum) until there are two right answers
// or four errors; a right press, and the press that reaches either, shows the score.
Outcome scorePress(const StoredArray &array, int button, float x, float y, Counts before);

}  // namespace quiz
