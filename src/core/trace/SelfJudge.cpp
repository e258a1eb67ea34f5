/*
 * Judges yes or no answers to the If steps of a trace and looks for a wrong rule behind the
 * mistakes. decisionAt packs one If step into a Decision, and the questions, reasons, rules and
 * score all work from that. SelfScore::answer keeps, beside each answer, one bit per rule telling
 * what that rule would have said, and namedRule later compares those bits with the answers. A rule
 * is known by its index in wrongRules(), which is also its bit number.
 */
#include "trace/SelfJudge.h"

#include <QStringList>
#include <algorithm>

#include "text/CoreTexts.h"
#include "text/Utf8.h"

namespace trace {
namespace {

using Compare = WrongRule::Compare;

// A number as the questions print it: a true minus sign before a negative one.
QString number(float v) {
    return v < 0 ? QStringLiteral("\u2212") + QString::number(double(-v))
                 : QString::number(double(v));
}

QString extremeName(bool minimum) { return text(minimum ? Text::TraceMin : Text::TraceMax); }

// %1, %2, ... of a text, each filled wherever it stands; a text may leave some out.
QString fill(const char *utf8, const QStringList &args) {
    QString s = text(utf8);
    // Counting down keeps %1 from matching the start of a %10. Text already put in is searched
    // again for the lower numbers, so an argument must not contain a marker of its own.
    for (int n = int(args.size()); n >= 1; --n)
        s.replace(QLatin1Char('%') + QString::number(n), args[n - 1]);
    return s;
}

// A comparison changed as a rule changes it: ">=" strict is ">", opposite "<=".
QString changed(const QString &compare, Compare how) {
    QString out = compare;
    // The two changes are independent, so OppositeStrict gets both: ">=" loses its equals sign and
    // then turns, giving "<".
    if (how == Compare::Strict || how == Compare::OppositeStrict) out.remove(QLatin1Char('='));
    if (how == Compare::Opposite || how == Compare::OppositeStrict) {
        for (QChar &c : out)
            if (c == QLatin1Char('<'))
                c = QLatin1Char('>');
            else if (c == QLatin1Char('>'))
                c = QLatin1Char('<');
    }
    return out;
}

// A text that is none of the four signs, an empty one included, is tested as equality.
bool holds(const QString &compare, float x, float y) {
    if (compare == QLatin1String(">=")) return x >= y;
    if (compare == QLatin1String("<=")) return x <= y;
    if (compare == QLatin1String(">")) return x > y;
    if (compare == QLatin1String("<")) return x < y;
    return x == y;
}

}  // namespace

// Read from the listing's own If line ("If a(i) >= a(i + 1) Then"): its third word.
QString comparisonOf(int listing) {
    const listings::Listing &l = listings::listing(listing);
    const int at = l.indexOf(listings::Line::If);
    // The split gives "If", "a(i)", ">=", so the first operand must be written without spaces, or
    // the third word would no longer be the sign. The listing must have an If line, since its
    // index is used directly.
    const QStringList words = l.lines[size_t(at)].text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.size() > 2 ? words[2] : QString();
}

// The range is tested before the step is read, so the -1 that Playback::index gives without a
// trace is simply no decision.
bool isDecision(const Trace &trace, int k) {
    return k >= 0 && k < trace.size() && trace.step(k).line == listings::Line::If;
}

// Step k must be a decision. An If line changes neither the array nor the running min or max, so
// the state after the step is still what the line compared.
Decision decisionAt(const Trace &trace, int k, const float *values) {
    const Step &s = trace.step(k);
    const listings::Listing &l = listings::listing(trace.listing());
    Decision d;
    d.listing = trace.listing();
    d.sort = l.isSort();
    d.minimum = l.algorithm == listings::Algorithm::SearchMin;
    d.position = s.i;
    d.value = values[s.i];
    // A search compares with its running min or max, which the step carries; a sort compares with
    // the right neighbour, so i + 1 must be within values.
    d.other = d.sort ? values[s.i + 1] : s.variable;
    d.previous = values[std::max(1, s.i - 1)];
    d.held = s.held;
    return d;
}

QString question(const Decision &d) {
    if (d.sort)
        return fill(Text::SelfSortQuestion, {QString::number(d.position), number(d.value),
                                             QString::number(d.position + 1), number(d.other)});
    return fill(Text::SelfSearchQuestion, {QString::number(d.position), number(d.value),
                                           extremeName(d.minimum), number(d.other)});
}

QString reason(const Decision &d) {
    // Equal values get their own wording where the condition held; where it did not, the ordinary
    // "no" reason serves.
    const bool equal = d.value == d.other && d.held;
    const char *said = d.sort ? (equal    ? Text::SelfSortWhyEqual
                                 : d.held ? Text::SelfSortWhyYes
                                          : Text::SelfSortWhyNo)
                              : (equal    ? Text::SelfSearchWhyEqual
                                 : d.held ? Text::SelfSearchWhyYes
                                          : Text::SelfSearchWhyNo);
    return fill(
        said, {number(d.value), comparisonOf(d.listing), number(d.other), extremeName(d.minimum)});
}

// The order matters: an index here is a bit in Answered::rules, which has room for eight, and
// namedRule prefers the earlier of two rules that agree equally.
const std::vector<WrongRule> &wrongRules() {
    static const std::vector<WrongRule> table{
        {true, Compare::Strict, false, Text::SelfRuleSortStrict},
        {true, Compare::Opposite, false, Text::SelfRuleSortOpposite},
        {true, Compare::OppositeStrict, false, Text::SelfRuleSortOppositeStrict},
        {false, Compare::Strict, false, Text::SelfRuleSearchStrict},
        {false, Compare::Opposite, false, Text::SelfRuleSearchOpposite},
        {false, Compare::Same, true, Text::SelfRulePrevious},
    };
    return table;
}

bool ruleSays(int r, const Decision &d) {
    const WrongRule &rule = wrongRules()[size_t(r)];
    // For a(i) = 5 against 5 under ">=", the listing says yes but the Strict rule tests 5 > 5 and
    // says no. Against 4 both say yes, so such a decision cannot tell them apart.
    return holds(changed(comparisonOf(d.listing), rule.compare), d.value,
                 rule.previous ? d.previous : d.other);
}

QString ruleSentence(int r, int listing) {
    const WrongRule &rule = wrongRules()[size_t(r)];
    const QString compare = comparisonOf(listing);
    const bool minimum = listings::listing(listing).algorithm == listings::Algorithm::SearchMin;
    // The last argument depends on the rule: the word for smallest or largest where it looks at
    // the previous element, otherwise the name of the opposite extreme.
    return fill(rule.sentence,
                {changed(compare, rule.compare), compare, extremeName(minimum),
                 rule.previous ? text(minimum ? Text::SelfSmallest : Text::SelfLargest)
                               : extremeName(!minimum)});
}

bool SelfScore::answer(const Decision &d, bool yes) {
    // An answer is wrong when it differs from the listing's verdict. Rules of the other kind of
    // listing keep a zero bit, so readers must filter by forSorts too. If rules 0 and 2 say yes,
    // the mask is 1 + 4 = 5.
    Answered a{yes, yes != d.held, 0};
    for (int r = 0; r < int(wrongRules().size()); ++r)
        if (wrongRules()[size_t(r)].forSorts == d.sort && ruleSays(r, d))
            a.rules |= std::uint8_t(1u << r);
    answers_.push_back(a);
    ++(a.wrong ? wrong_ : right_);
    return !a.wrong;
}

// Of the rules that every wrong answer follows, the one that agrees with the most answers
// (the table's first of equals), if it agrees with enough of them.
int SelfScore::namedRule() const {
    // Listing 0, the default, has no rules to choose from, so it is turned away before the lookup.
    if (wrong_ < kMinErrors || !listing_) return -1;
    const bool sort = listings::listing(listing_).isSort();
    int best = -1, bestAgree = 0;
    for (int r = 0; r < int(wrongRules().size()); ++r) {
        if (wrongRules()[size_t(r)].forSorts != sort) continue;
        int agree = 0;
        bool everyError = true;
        for (size_t n = 0; n < answers_.size(); ++n) {
            const bool says = answers_[n].rules >> r & 1u;
            agree += says == answers_[n].said;
            // A single wrong answer the rule does not explain rules it out, however well it fits
            // the rest.
            if (answers_[n].wrong && says != answers_[n].said) everyError = false;
        }
        // Whole-number arithmetic avoids rounding: of 14 answers 13 must agree, as 1300 reaches
        // 1260 and 1200 does not. asked() leaves out decisions shown by a jump, which say nothing
        // about the pupil.
        if (everyError && agree * 100 >= kAgreePercent * asked() && agree > bestAgree)
            best = r, bestAgree = agree;
    }
    return best;
}

QString SelfScore::diagnosis() const {
    const int r = namedRule();
    return r < 0 ? QString() : ruleSentence(r, listing_);
}

QString SelfScore::line() const {
    return fill(Text::SelfScore, {QString::number(asked()), QString::number(right_),
                                  QString::number(wrong_), QString::number(shown_)});
}

QString SelfScore::summary(bool ended) const {
    // The total counts the decisions shown by a jump as well: 14 answered and 3 shown give 17.
    return text(ended ? Text::SelfEnded : Text::SelfLeft) + QLatin1Char(' ') +
           fill(Text::SelfSummary, {QString::number(asked() + shown_), QString::number(right_),
                                    QString::number(wrong_), QString::number(shown_)});
}

QString SelfScore::remark() const {
    const QString rule = diagnosis();
    if (!rule.isEmpty()) return rule + QLatin1Char('.');
    // Praise needs at least one answer, no mistake and nothing shown; a run with mistakes but no
    // named rule gets an empty remark.
    return asked() && !wrong_ && !shown_ ? text(Text::SelfAllRight) : QString();
}

}  // namespace trace
