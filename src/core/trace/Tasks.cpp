/*
 * Makes questions about runs of the listings and works out their answers from a recorded run
 * instead of storing them. TaskSeries::next draws a Question with its own copy of the values,
 * runOf records the listing on it, and solve calls the function that the question's TaskKind
 * points to. The resulting Solution pairs the answer with the index of a step that shows it, and
 * explanation words the reason. codeTask rebuilds an array, a listing and a series seed from a
 * number alone, so the order of the random draws is part of what a code means.
 */
#include "trace/Tasks.h"

#include <cmath>
#include <functional>

#include "text/CoreTexts.h"
#include "trace/Narration.h"

namespace trace {
namespace {

using listings::Line;

// The last step at or before `to` (from `from` on) that does `line`; -1 when none does.
int lastOf(const Recording &r, Line line, int from = 0, int to = -1) {
    // A negative end stands for the last step, so the default searches the whole run.
    if (to < 0) to = r.size() - 1;
    for (int k = to; k >= from; --k)
        if (r.step(k).line == line) return k;
    return -1;
}

// The step Next j that ends pass p.
int passEnd(const Recording &r, int p) {
    // The Next j step already counts the pass it closes, so pass 1 ends at the step whose passes
    // is 1. If no step matches, the last step of the run is returned.
    for (int k = 0; k < r.size(); ++k)
        if (r.step(k).line == Line::NextJ && r.step(k).passes == p) return k;
    return r.size() - 1;
}

// The counts in a step are running totals, so the last step holds those of the whole run.
const Step &lastStep(const Recording &r) { return r.step(r.size() - 1); }

Solution printed(const Recording &r, const Question &) {
    // The run must contain the printing line, because the index is used unchecked. The variable is
    // carried along the steps, so this step still holds the min or max.
    const int k = lastOf(r, Line::PrintResult);
    return {int(std::lround(r.step(k).variable)), k};
}

Solution position(const Recording &r, const Question &) {
    const int k = lastOf(r, Line::TakePosition);
    // When no position was ever taken, n is 0 and there is no such line to show, so the last
    // comparison stands in. The explanation has a separate text for that answer.
    return {lastStep(r).n, k >= 0 ? k : lastOf(r, Line::If)};
}

Solution updates(const Recording &r, const Question &) {
    const int k = lastOf(r, Line::TakeValue);
    return {lastStep(r).updates, k >= 0 ? k : lastOf(r, Line::If)};
}

Solution comparisons(const Recording &r, const Question &) {
    return {lastStep(r).comparisons, lastOf(r, Line::If)};
}

Solution passSwaps(const Recording &r, const Question &q) {
    const int end = passEnd(r, q.pass);
    const int begin = q.pass > 1 ? passEnd(r, q.pass - 1) : 0;
    const int k = lastOf(r, Line::MoveUp, begin, end);
    // Swaps are counted from the start of the run, so the previous pass's total is taken off: 7
    // after pass 1 and 12 after pass 2 give 5 for pass 2. A pass without exchanges points to its
    // own end.
    return {r.step(end).swaps - (q.pass > 1 ? r.step(begin).swaps : 0), k >= 0 ? k : end};
}

Solution valueAfterPass(const Recording &r, const Question &q) {
    const int end = passEnd(r, q.pass);
    std::vector<float> values(size_t(r.count) + 1);
    r.valuesAt(end, values.data());
    return {int(std::lround(values[size_t(q.position)])), end};
}

Solution totalSwaps(const Recording &r, const Question &q) {
    const int k = lastOf(r, Line::MoveUp);
    // A sort of count values makes count - 1 passes, so without any exchange the step shown is the
    // end of the last one.
    return {lastStep(r).swaps, k >= 0 ? k : passEnd(r, q.count - 1)};
}

Solution equalSwaps(const Recording &r, const Question &q) {
    // Going backwards, the first change in the running count is the last exchange of equal values.
    // The loop stops above 0 because each step is compared with the one before it.
    for (int k = r.size() - 1; k > 0; --k)
        if (r.step(k).equalSwaps != r.step(k - 1).equalSwaps) return {lastStep(r).equalSwaps, k};
    return {0, passEnd(r, q.count - 1)};
}

QString fill(QString s, const std::vector<QString> &args) {
    for (size_t n = args.size(); n >= 1; --n)
        s.replace(QLatin1Char('%') + QString::number(n), args[n - 1]);
    return s;
}

QString lineText(const Question &q, Line line) {
    const listings::Listing l = changedListing(q.listing, q.variant);
    const int at = l.indexOf(line);
    // The changed listing is read so that the quoted line matches the one that ran. A listing
    // without the line gives an empty string, which matters because explanation asks for the
    // TakeValue line whatever the kind.
    return at >= 0 ? l.lines[size_t(at)].text : QString();
}

// The comparison of the If line as the question's listing reads it: "a(i) <= min".
QString comparisonText(const Question &q) {
    QString t = lineText(q, Line::If);
    t.remove(QStringLiteral("If "));
    t.remove(QStringLiteral(" Then"));
    return t;
}

}  // namespace

const std::vector<TaskKind> &taskKinds() {
    // Questions keep pointers to these entries, so the table is built once and stays in place. The
    // id "comparisons" stands for two kinds, one for searches and one for sorts, so taskKind needs
    // both the id and the flag. Texts are later compared by pointer, so entries must use the Text
    // constants themselves.
    static const std::vector<TaskKind> table = {
        {"printed", false, false, false, printed, Text::TaskPrinted, Text::TaskPrintedWhy},
        {"position", false, false, false, position, Text::TaskPosition, Text::TaskPositionWhy},
        {"updates", false, false, false, updates, Text::TaskLineRuns, Text::TaskUpdatesWhy},
        {"comparisons", false, false, false, comparisons, Text::TaskLineRuns,
         Text::TaskSearchComparisonsWhy},
        {"passSwaps", true, true, false, passSwaps, Text::TaskPassSwaps, Text::TaskPassSwapsWhy},
        {"valueAfterPass", true, true, true, valueAfterPass, Text::TaskValueAfterPass,
         Text::TaskValueAfterPassWhy},
        {"totalSwaps", true, false, false, totalSwaps, Text::TaskTotalSwaps,
         Text::TaskTotalSwapsWhy},
        {"equalSwaps", true, false, false, equalSwaps, Text::TaskEqualSwaps,
         Text::TaskEqualSwapsWhy},
        {"comparisons", true, false, false, comparisons, Text::TaskLineRuns,
         Text::TaskSortComparisonsWhy},
    };
    return table;
}

const TaskKind *taskKind(const QString &id, bool sorts) {
    for (const TaskKind &k : taskKinds())
        if (k.sorts == sorts && id == QLatin1String(k.id)) return &k;
    return nullptr;
}

Recording runOf(const Question &q) {
    return record(q.listing, q.variant, q.values.data(), q.count);
}

Solution solve(const Question &q, const Recording &run) { return q.kind->solve(run, q); }
Solution solve(const Question &q) { return solve(q, runOf(q)); }

QString questionText(const Question &q, bool changeShown) {
    const bool lineRuns = q.kind->question == Text::TaskLineRuns;
    // Two kinds of search question share this wording, and the solver tells which line it is
    // about: TakeValue for updates, the If line for comparisons.
    const QString line =
        lineRuns ? lineText(q, q.kind->solve == updates ? Line::TakeValue : Line::If) : QString();
    QString said = fill(QString::fromUtf8(q.kind->question),
                        {QString::number(q.pass), QString::number(q.position), line});
    if (q.variant != Variant::None) {
        const int at = changedLine(q.listing, q.variant);
        // The sentence about the change is filled separately and put in front, so the question's
        // markers and its own never mix. Line indexes start at 0, hence the + 1 for the pupil.
        said = fill(QString::fromUtf8(changeShown ? Text::TaskChangedMarked : Text::TaskChanged),
                    {QString::number(at + 1),
                     changedListing(q.listing, q.variant).lines[size_t(at)].text}) +
               said;
    }
    return said;
}

QString explanation(const Question &q, const Solution &s) {
    const char *why = q.kind->why;
    if (why == Text::TaskPositionWhy && s.answer == 0) why = Text::TaskPositionNoneWhy;
    if (why == Text::TaskEqualSwapsWhy && q.variant == Variant::Strict)
        why = Text::TaskStrictEqualSwapsWhy;
    if (why == Text::TaskSortComparisonsWhy && q.variant == Variant::Shrinking)
        why = Text::TaskShrinkingComparisonsWhy;
    const bool minimum = listings::listing(q.listing).algorithm == listings::Algorithm::SearchMin;
    return fill(
        QString::fromUtf8(why),
        {QString::number(s.answer), QString::number(q.pass ? q.pass : q.count - 1),
         QString::number(q.position), QString::fromUtf8(minimum ? Text::TraceMin : Text::TraceMax),
         QString::number(q.count), pluralWord(s.answer, Text::TraceTimesWords),
         lineText(q, Line::TakeValue), comparisonText(q)});
}

// The result depends on the state alone, so equal seeds give equal series. Changing a constant or
// a shift here would change the task behind every code.
std::uint32_t TaskRandom::next() {
    std::uint32_t z = (state_ += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

Question TaskSeries::next(int listing, const float *values, int count) {
    Question q;
    q.listing = listing;
    q.count = count;
    q.values.assign(values, values + count + 1);
    // Position 0 is not part of the array; clearing it keeps a run from depending on what the
    // caller left there.
    q.values[0] = 0;
    const bool sorts = listings::listing(listing).isSort();
    std::vector<const TaskKind *> kinds;
    for (const TaskKind &k : taskKinds())
        if (k.sorts == sorts) kinds.push_back(&k);
    q.kind = kinds[size_t(random_.below(int(kinds.size())))];
    // One question in three is asked of a changed listing.
    if (random_.below(3) == 0)
        q.variant = random_.below(2) == 0 ? Variant::Strict
                    : sorts               ? Variant::Shrinking
                                          : Variant::FromZero;
    // For 10 values the pass is 1..9 and the position 1..10. Each is drawn only when the kind uses
    // it, so the number of draws differs from question to question.
    if (q.kind->hasPass) q.pass = 1 + random_.below(count - 1);
    if (q.kind->hasPosition) q.position = 1 + random_.below(count);
    return q;
}

CodeTask codeTask(int code) {
    TaskRandom random{std::uint32_t(code)};
    CodeTask task;
    // The array as the buttons draw theirs: Span, Shift, then each value Int(Span * r) - Shift
    // drawn again until it lies within -100..100.
    task.grid = random.below(4) == 0;
    const int spanRange = task.grid ? 180 : 190, shiftRange = task.grid ? 80 : 90;
    // A draw of 0.5 without the grid gives a span of 95 + 10 = 105, and for the shift 45 + 10 =
    // 55. A value drawn at 0.5 is then 52 - 55 = -3.
    const double span = std::floor(double(random.unit()) * spanRange) + 10;
    const double shift = std::floor(double(random.unit()) * shiftRange) + 10;
    task.values.resize(task.grid ? 100 : 10);
    // Values are stored here from index 0, unlike the arrays TaskSeries::next reads from index 1.
    // Redrawing uses up further numbers, so the listing and the seed below also depend on how many
    // values were refused: span 190 and shift 10 at 0.9 give 161, which is drawn again.
    for (float &v : task.values) {
        do {
            v = float(std::floor(span * double(random.unit())) - shift);
        } while (v > 100 || v < -100);
    }
    task.listing = 1 + random.below(listings::kCount);
    task.seriesSeed = random.next();
    return task;
}

int readCode(const QString &typed, QString *message) {
    const QString t = typed.trimmed();
    // A refusal returns 0 and explains itself through message, which may be null; success clears
    // an earlier message.
    auto wrong = [message](const QString &said) {
        if (message) *message = said;
        return 0;
    };
    if (t.isEmpty()) return wrong(QString::fromUtf8(Text::TaskCodeEmpty));
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return wrong(QString::fromUtf8(Text::TaskCodeNotDigits).arg(c));
    // The length is tested before converting, so a long row of digits cannot overflow; it counts
    // as 0 in the range test. Leading zeros count towards the length, so "000123" is too long
    // while "00123" is read as 123.
    const int code = t.size() <= 5 ? t.toInt() : 0;
    if (code < kFirstCode || code > kLastCode)
        return wrong(QString::fromUtf8(Text::TaskCodeOutOfRange));
    if (message) message->clear();
    return code;
}

}  // namespace trace
