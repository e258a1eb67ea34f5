#pragma once
// The tasks: exam-style questions about a listing run on an array. The kinds are a table,
// one row per kind: its id, whether it asks about a search or a sort, its question, how its
// answer and the step that decides it are read from a run, and the sentence that says why.
// A series of questions comes from a small fixed generator, so a seed (a class's task code)
// gives the same questions on every machine and every build.

#include <QString>
#include <cstdint>
#include <vector>

#include "trace/Variants.h"

namespace trace {

struct Question;

// What a question's run says: the answer and the step (from 0) that decides it.
struct Solution {
    int answer = 0;
    int step = 0;
};

struct TaskKind {
    const char *id;  // printed, position, updates, comparisons, passSwaps, ...
    bool sorts;      // asked of the sorts (listings 3 and 4), else of the searches
    bool hasPass;    // asks about the pass j = p
    bool hasPosition;
    Solution (*solve)(const Recording &run, const Question &q);
    const char *question;  // the question's text, filled in by questionText
    const char *why;       // the sentence «Показать» says, filled in by explanation
};

// Every kind, the searches' first.
const std::vector<TaskKind> &taskKinds();
// The kind with this id asked of a search or a sort; null when there is none.
const TaskKind *taskKind(const QString &id, bool sorts);

struct Question {
    const TaskKind *kind = nullptr;
    int listing = 0;  // 1..4
    Variant variant = Variant::None;
    int pass = 0;               // the pass j = p; 0 where the kind has none
    int position = 0;           // the position k of a(k); 0 where the kind has none
    int count = 0;              // 10 or 100
    std::vector<float> values;  // the array the listing runs on, [1..count]
};

// The run the question asks about and what it says.
Recording runOf(const Question &q);
Solution solve(const Question &q);
Solution solve(const Question &q, const Recording &run);

// The question as the pupil reads it, and the one sentence that gives its answer and why.
// Where a picture of the changed listing marks its changed line, the question names the line
// by its number alone.
QString questionText(const Question &q, bool changeShown = false);
QString explanation(const Question &q, const Solution &s);

// A 32-bit generator that is the same everywhere: SplitMix32's step over a 32-bit state.
class TaskRandom {
public:
    explicit TaskRandom(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next();
    int below(int n) { return int(next() % std::uint32_t(n)); }  // 0..n-1
    // A number in [0, 1) with 24 bits, as the array buttons draw.
    float unit() { return float(next() >> 8) / 16777216.0f; }

private:
    std::uint32_t state_;
};

// The questions asked in turn of one listing and array: each a kind of the listing, now and
// then on a changed listing, with a pass and a position where the kind has them.
class TaskSeries {
public:
    explicit TaskSeries(std::uint32_t seed) : random_(seed) {}
    Question next(int listing, const float *values, int count);

private:
    TaskRandom random_;
};

// A class's task code: 1..99999 stands for one array (either kind, drawn as the array buttons
// draw theirs), one listing and one series of questions.
constexpr int kFirstCode = 1, kLastCode = 99999;
struct CodeTask {
    bool grid = false;
    std::vector<float> values;  // storage order, 10 or 100 values
    int listing = 0;
    std::uint32_t seriesSeed = 0;  // the seed of its TaskSeries
};
CodeTask codeTask(int code);

// What a typed code reads as: 1..99999, or 0 with the reason in `message`.
int readCode(const QString &typed, QString *message);

}  // namespace trace
