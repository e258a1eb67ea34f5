#pragma once
// The step player's task strip and the class's task codes, as the monkey uses them: a pupil
// opens and closes the strip, answers right, wrong or with no number, asks for the answer or
// another question, and a teacher types a good or a bad code. Each event tells the checker
// what it should have done.

#include <QString>
#include <optional>
#include <random>

#include "monkey/Monkey.h"

namespace monkey {

// Draws a task event: its action, a code (good or not), a bad text.
ev::Task randomTask(std::mt19937_64 &gen);
QString describeTask(const ev::Task &e);
void performTask(Form1 &form, const ev::Task &e);
// Whether the event installs a code's array; every other task event leaves the window's own
// state as it was.
bool installsCode(const Event &e);
// What the last task event should have done, checked; nothing when no task event ran.
// *installed tells whether it installed a code's array.
std::optional<Failure> checkTask(Form1 &form, bool *installed);

}  // namespace monkey
