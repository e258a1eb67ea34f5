/*
 * Turns a recorded step into text. narrate picks the search or the sort wording by the trace's
 * listing, and the step's Line selects a template that is filled from the step's variables and the
 * values. variables, counts and summary read the step's fields alone. A step holds the state after
 * its line ran, so a Next line already carries the raised counter, and comparing that with the
 * loop's bound tells whether the loop goes on.
 */
#include "trace/Narration.h"

#include <QStringList>

#include "text/CoreTexts.h"
#include "text/Utf8.h"

namespace trace {
namespace {

using listings::Algorithm;
using listings::Line;

// The default format keeps six significant digits, so the float 0.1 reads 0.1 and not the longer
// digits of its double.
QString number(float v) { return QString::number(double(v)); }

Algorithm algorithmOf(const Trace &t) { return listings::listing(t.listing()).algorithm; }
bool isSort(const Trace &t) { return listings::listing(t.listing()).isSort(); }

// Meant for searches only: a sort would get the name of the maximum.
QString extremeName(const Trace &t) {
    return text(algorithmOf(t) == Algorithm::SearchMin ? Text::TraceMin : Text::TraceMax);
}

// The comparison the trace's listing made, as the listing table writes it.
QString comparison(const Trace &t) {
    return QString::fromLatin1(listings::symbol(t.description().compare));
}

// A grid position's row and column as well; nothing on the line.
QString cell(const Trace &t, int p) {
    // Position 57 is row 6, column 7; the subtraction of 1 keeps position 10 in row 1. Position 0
    // means that no position has been taken yet and gives no text.
    if (t.count() != listings::kGridCount || p < 1) return QString();
    return text(Text::TraceCell).arg((p - 1) / 10 + 1).arg((p - 1) % 10 + 1);
}

QString searchStep(const Trace &t, int k, const float *a) {
    const Step &s = t.step(k);
    const QString name = extremeName(t);
    switch (s.line) {
        case Line::TakeFirst:
            return text(Text::TraceTakeFirst).arg(name, number(s.variable));
        case Line::ForI:
            return text(Text::TraceForI);
        case Line::If:
            // min = a(1) already: the first comparison is of a(1) with itself.
            if (s.i == 1 && !t.description().fromZero)
                return text(Text::TraceSearchIfFirst).arg(number(a[1]), name, comparison(t));
            // The If changes nothing, so s.variable is still the min or max that a(i) was compared
            // with.
            return text(s.held ? Text::TraceSearchIfYes : Text::TraceSearchIfNo)
                .arg(QString::number(s.i), number(a[s.i]), name, number(s.variable), comparison(t),
                     cell(t, s.i));
        // For the values 4, 2, 2 and <=, the three takes read differently: 4 with itself, then 2
        // as a new minimum, then 2 as an equal value.
        case Line::TakeValue:
            // min = a(i) runs whenever the condition held, also where the value stays: a(1)
            // compared with itself, and later equal values. The If before it holds the old.
            if (t.step(k - 1).variable != s.variable)
                return text(Text::TraceTakeValue)
                    .arg(name, QString::number(s.i), number(s.variable));
            if (s.i == 1 && !t.description().fromZero)
                return text(Text::TraceTakeItself).arg(name, number(s.variable));
            // A search that starts from 0 also comes here when a(1) is 0, since there a(1) was
            // compared with the 0 and not with itself.
            return text(Text::TraceTakeEqual).arg(name, QString::number(s.i), number(s.variable));
        case Line::TakePosition:
            return text(Text::TraceTakePosition).arg(QString::number(s.n), cell(t, s.n));
        case Line::EndIf:
            return text(Text::TraceEndIf);
        case Line::NextI:
            // With 10 values, i = 11 means the loop is over.
            return s.i <= t.count() ? text(Text::TraceNextI).arg(s.i)
                                    : text(Text::TraceSearchDone).arg(t.count());
        case Line::Red:
            return text(Text::TraceRed);
        case Line::PrintResult:
            // n is still 0 if no value met the condition, and the cell is then left empty.
            return text(Text::TracePrintResult)
                .arg(name, number(s.variable), QString::number(s.n), cell(t, s.n));
        case Line::Black:
            return text(Text::TraceBlack);
        // The sorts' own lines do not occur in a search.
        default:
            return QString();
    }
}

QString sortStep(const Trace &t, int k, const float *a) {
    const Step &s = t.step(k);
    // The number of passes the listing makes: 9 for ten values.
    const int last = t.count() - 1;
    switch (s.line) {
        case Line::KeepFirst:
            return text(Text::TraceKeepFirst).arg(number(s.variable));
        case Line::ForJ:
            return text(Text::TraceForJ);
        case Line::ForI:
            return text(Text::TraceForPairs).arg(s.j);
        case Line::If:
            // Both values can be read from the array as it stands after the step, because the
            // exchange comes only in the lines that follow.
            return text(s.held ? Text::TraceSortIfYes : Text::TraceSortIfNo)
                .arg(QString::number(s.i), number(a[s.i]), QString::number(s.i + 1),
                     number(a[s.i + 1]), comparison(t), cell(t, s.i), cell(t, s.i + 1));
        case Line::Keep:
            return text(Text::TraceKeep).arg(QString::number(s.i), number(s.variable));
        // After this line both positions hold the same number and the old a(i) survives only in r:
        // 8, 3 becomes 3, 3 and, with the next line, 3, 8.
        case Line::MoveDown:
            return text(Text::TraceMoveDown)
                .arg(QString::number(s.i), QString::number(s.i + 1), number(s.value));
        case Line::MoveUp:
            return text(Text::TraceMoveUp).arg(QString::number(s.i + 1), number(s.value));
        case Line::EndIf:
            return text(Text::TraceEndIf);
        case Line::NextI:
            return s.i <= last ? text(Text::TraceNextPair).arg(s.i)
                               : text(Text::TracePairsDone).arg(s.j);
        case Line::NextJ:
            // j is already raised, so with ten values j = 10 ends the sort. The word for the
            // elements is inflected by the passes made, as each pass of a bubble sort settles one
            // more value at the end.
            return s.j <= last ? text(Text::TraceNextJ)
                                     .arg(QString::number(s.passes),
                                          pluralWord(s.passes, Text::TraceElementWords),
                                          QString::number(s.j))
                               : text(Text::TraceSortDone).arg(s.passes);
        case Line::PrintEmpty:
            return text(Text::TracePrintEmpty);
        case Line::ForList:
            return text(Text::TraceForList);
        case Line::PrintValue:
            return text(Text::TracePrintValue).arg(QString::number(s.i), number(a[s.i]));
        case Line::NextList:
            // The list runs over all values, so its bound is count, not count - 1 as in the
            // exchange loop.
            return s.i <= t.count() ? text(Text::TraceNextList).arg(s.i)
                                    : text(Text::TraceListDone);
        default:
            return QString();
    }
}

}  // namespace

// Follows the Russian rule: 1, 21 and 101 take the first form, 2 to 4 and 22 the second, 0, 5 and
// 11 to 14 the third. The teens are tested first, or 11 would take the form of 1 and 12 that of 2.
// A form absent from the list gives an empty string.
QString pluralWord(int n, const char *forms) {
    const QStringList words = text(forms).split(QLatin1Char('|'));
    const int tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14) return words.value(2);
    if (units == 1) return words.value(0);
    if (units >= 2 && units <= 4) return words.value(1);
    return words.value(2);
}

// The values must be those after step k, since the If and print lines quote a(i) from the array
// and not from the step.
QString narrate(const Trace &trace, int k, const float *values) {
    QString said = isSort(trace) ? sortStep(trace, k, values) : searchStep(trace, k, values);
    // An assignment is never broken across lines: "j = 16" stays whole.
    return said.replace(QStringLiteral(" = "), QStringLiteral("\u00A0=\u00A0"));
}

// A counter at 0 has not been set yet and is left out; r, min or max is set by the first line and
// is shown from the start.
QString variables(const Trace &trace, int k) {
    const Step &s = trace.step(k);
    QStringList parts;
    auto add = [&parts](const char *name, const QString &value) {
        parts << text(name) + QStringLiteral("\u00A0=\u00A0") + value;  // never broken apart
    };
    if (isSort(trace)) {
        if (s.j) add(Text::TraceVariableJ, QString::number(s.j));
        if (s.i) add(Text::TraceVariableI, QString::number(s.i));
        add(Text::TraceVariableR, number(s.variable));
    } else {
        if (s.i) add(Text::TraceVariableI, QString::number(s.i));
        add(algorithmOf(trace) == Algorithm::SearchMin ? Text::TraceMin : Text::TraceMax,
            number(s.variable));
        // n stays 0 after min = a(1), until a condition has held.
        if (s.n) add(Text::TraceVariableN, QString::number(s.n));
    }
    // Ordinary spaces between the parts let the text wrap there, but not inside an assignment.
    return parts.join(QStringLiteral("   "));
}

QString counts(const Trace &trace, int k) {
    const Step &s = trace.step(k);
    if (isSort(trace)) return text(Text::TraceSortCounts).arg(s.comparisons).arg(s.swaps);
    return text(Text::TraceSearchCounts)
        .arg(QString::number(s.comparisons), extremeName(trace), QString::number(s.updates),
             pluralWord(s.updates, Text::TraceTimesWords));
}

QString summary(const Trace &trace) {
    // The counts run on from step to step, so the last step holds the totals. The trace must have
    // at least one step.
    const Step &s = trace.step(trace.size() - 1);
    if (isSort(trace)) {
        const int last = trace.count() - 1;
        return text(Text::TraceSortSummary)
            .arg(QString::number(last), QString::number(s.comparisons), QString::number(s.swaps),
                 QString::number(s.equalSwaps), comparison(trace));
    }
    return text(Text::TraceSearchSummary)
        .arg(QString::number(s.comparisons), extremeName(trace), QString::number(s.updates),
             pluralWord(s.updates, Text::TraceTimesWords), comparison(trace), QString::number(s.n));
}

}  // namespace trace
