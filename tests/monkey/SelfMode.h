#pragma once
// The monkey in the step player's self mode: its events (the «Сам» toggle, the two answers
// by button and by key, a wait while the trace plays on) and its own model of the score,
// checked against the player after every event.

#include <optional>
#include <random>
#include <set>

#include "monkey/Monkey.h"

class Form1;

namespace monkey {

// A self event's action: «Сам», the two answers' buttons, keys 1 and 2, a wait while the trace
// plays, and a run: «Сам» on where it is off, then its answers decisions answered by key (bit n of
// bits: 1).
constexpr int kSelfActions = 7;
QString describeSelf(const ev::Self &e);
ev::Self randomSelf(std::mt19937_64 &gen, int action);  // a run's answers and bits drawn
void performSelf(Form1 &form, const ev::Self &e);

// What the score must be: every answer given while a decision waited is right when it is
// the listing's, and every decision the trace went past unanswered is shown.
class SelfModel {
public:
    void before(Form1 &form, const Event &e);
    std::optional<Failure> after(Form1 &form);
    long answers() const { return answers_; }
    long runs() const { return runs_; }

private:
    bool on_ = false;
    int right_ = 0, wrong_ = 0, shown_ = 0;
    int far_ = 0;             // every decision before this step was answered or shown
    std::set<int> answered_;  // the steps the pupil answered
    std::optional<int> at_;   // the decision the event answers, if it does
    bool yes_ = false, held_ = false;
    long answers_ = 0, runs_ = 0;  // over the whole stream
};

}  // namespace monkey
