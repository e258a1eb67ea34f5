#pragma once
// The pupil runs the listing: at every executed If line the player asks what the listing
// will do, and this judges the answer against the listing's own verdict, keeps the score,
// and names a wrong rule of the pupil's own when the wrong answers all follow it. Pure
// code, with no widget: the panel (SelfPanel) only shows what this says.

#include <QString>
#include <cstdint>
#include <vector>

#include "trace/Recorder.h"

namespace trace {

// The comparison of a listing's If line, ">=" or "<=": the one place the sentences read it.
QString comparisonOf(int listing);

// One decision of a trace: an executed If line, with what it compares.
struct Decision {
    int listing = 0;
    bool sort = false;     // a(i) against a(i + 1); otherwise a(i) against min or max
    bool minimum = false;  // the searches: min
    int position = 0;      // i
    float value = 0;       // a(i)
    float other = 0;       // a(i + 1), or min or max
    float previous = 0;    // a(i - 1); a(1) itself at i = 1
    bool held = false;     // the listing's answer: its condition held
};

// Whether step k of a trace is a decision, and the decision there; `values` holds the values
// at step k, at [1..count] (an If line writes nothing).
bool isDecision(const Trace &trace, int k);
Decision decisionAt(const Trace &trace, int k, const float *values);

// «a(3) = 25 и a(4) = 17: меняем местами?», «a(5) = −7, min = −3: берём в min?»
QString question(const Decision &d);
// Why the listing answers as it does: «17 >= 25 — неверно, значит не меняем».
QString reason(const Decision &d);

// A rule a pupil may follow in place of the listing's, answering a decision from its data.
struct WrongRule {
    enum class Compare : std::uint8_t { Same, Strict, Opposite, OppositeStrict };
    bool forSorts;    // the sorts' rules, or the searches'
    Compare compare;  // what it does to the listing's comparison
    bool previous;    // compares a(i) with a(i - 1) in place of min or max
    const char *sentence;
};
const std::vector<WrongRule> &wrongRules();
// What rule r says of d: true for "exchange" or "take".
bool ruleSays(int r, const Decision &d);
// The rule's one sentence for a listing.
QString ruleSentence(int r, int listing);

// The score of one self run: the pupil's answers, those shown by a jump, the rule named.
class SelfScore {
public:
    // A rule is named when at least this many answers are wrong, every wrong answer follows
    // it, and it agrees with at least kAgreePercent of all the pupil's answers.
    static constexpr int kMinErrors = 2;
    static constexpr int kAgreePercent = 90;

    explicit SelfScore(int listing = 0) : listing_(listing) {}
    // The pupil's answer at d (yes: exchange, take); true when it is the listing's.
    bool answer(const Decision &d, bool yes);
    void show() { ++shown_; }  // a decision passed by a jump, with the listing's answer

    int listing() const { return listing_; }
    int asked() const { return right_ + wrong_; }
    int right() const { return right_; }
    int wrong() const { return wrong_; }
    int shown() const { return shown_; }
    int namedRule() const;      // index into wrongRules(), -1 when none is named
    QString diagnosis() const;  // the named rule's sentence, or empty

    // «Ответов 14: верно 12, ошибок 2, подсказано 0»
    QString line() const;
    // The whole run, said at the trace's end or where the pupil leaves it: its counts, and then the
    // named rule's sentence, or praise where every decision was answered right, or nothing.
    QString summary(bool ended = true) const;
    QString remark() const;

private:
    struct Answered {
        bool said;
        bool wrong;
        std::uint8_t rules;  // bit r: rule r says yes
    };
    int listing_;
    std::vector<Answered> answers_;
    int right_ = 0, wrong_ = 0, shown_ = 0;
};

}  // namespace trace
