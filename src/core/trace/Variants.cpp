#include "trace/Variants.h"

#include <algorithm>

namespace trace {
namespace {

using listings::Line;

// One executed line of a changed listing, kept as the recorder keeps it: what the line read
// or wrote belongs to it alone, the variables and counts carry on.
struct Runner {
    std::vector<Step> &steps;
    Step s{};
    template <class Body>
    void line(Line l, Body body) {
        s.line = l;
        s.first = s.second = s.written = 0;
        s.held = false;
        body();
        steps.push_back(s);
    }
    void line(Line l) {
        line(l, [] {});
    }
};

void search(Runner &r, const float *a, int count, bool minimum, Variant v) {
    Step &s = r.s;
    const bool strict = v == Variant::Strict;
    if (v == Variant::FromZero)
        r.line(Line::TakeFirst, [&] { s.variable = 0; });
    else
        r.line(Line::TakeFirst, [&] { s.variable = a[1], s.first = 1; });
    r.line(Line::ForI, [&] { s.i = 1; });
    while (s.i <= count) {
        r.line(Line::If, [&] {
            const float x = a[s.i], e = s.variable;
            s.first = s.i;
            s.held = minimum ? (strict ? x < e : x <= e) : (strict ? x > e : x >= e);
            ++s.comparisons;
        });
        if (s.held) {
            r.line(Line::TakeValue, [&] {
                s.variable = a[s.i], s.first = s.i;
                ++s.updates;
            });
            r.line(Line::TakePosition, [&] { s.n = s.i; });
            r.line(Line::EndIf);
        }
        r.line(Line::NextI, [&] { ++s.i; });
    }
    r.line(Line::Red);
    r.line(Line::PrintResult);
    r.line(Line::Black);
}

void sort(Runner &r, float *a, int count, bool ascending, Variant v) {
    Step &s = r.s;
    const bool strict = v == Variant::Strict;
    const int passes = count - 1;
    r.line(Line::KeepFirst, [&] { s.variable = a[1], s.first = 1; });
    r.line(Line::ForJ, [&] { s.j = 1; });
    while (s.j <= passes) {
        const int last = v == Variant::Shrinking ? count - s.j : count - 1;
        r.line(Line::ForI, [&] { s.i = 1; });
        while (s.i <= last) {
            bool equal = false;
            r.line(Line::If, [&] {
                s.first = s.i, s.second = s.i + 1;
                const float x = a[s.i], y = a[s.i + 1];
                s.held = ascending ? (strict ? x > y : x >= y) : (strict ? x < y : x <= y);
                equal = x == y;
                ++s.comparisons;
            });
            if (s.held) {
                r.line(Line::Keep, [&] { s.variable = a[s.i], s.first = s.i; });
                r.line(Line::MoveDown, [&] {
                    s.first = s.i + 1, s.written = s.i;
                    s.value = a[s.i] = a[s.i + 1];
                });
                r.line(Line::MoveUp, [&] {
                    s.written = s.i + 1;
                    s.value = a[s.i + 1] = s.variable;
                    ++s.swaps;
                    if (equal) ++s.equalSwaps;
                });
                r.line(Line::EndIf);
            }
            r.line(Line::NextI, [&] { ++s.i; });
        }
        r.line(Line::NextJ, [&] {
            ++s.j;
            ++s.passes;
        });
    }
    r.line(Line::PrintEmpty);
    r.line(Line::ForList, [&] { s.i = 1; });
    while (s.i <= count) {
        r.line(Line::PrintValue, [&] { s.first = s.i; });
        r.line(Line::NextList, [&] { ++s.i; });
    }
}

}  // namespace

const char *variantId(Variant v) {
    switch (v) {
        case Variant::Strict:
            return "strict";
        case Variant::FromZero:
            return "fromZero";
        case Variant::Shrinking:
            return "shrinking";
        case Variant::None:
            break;
    }
    return "";
}

bool variantFits(Variant v, int listing) {
    const bool sorts = listings::listing(listing).isSort();
    switch (v) {
        case Variant::FromZero:
            return !sorts;
        case Variant::Shrinking:
            return sorts;
        default:
            return true;
    }
}

int changedLine(int listing, Variant v) {
    const listings::Listing &l = listings::listing(listing);
    switch (v) {
        case Variant::Strict:
            return l.indexOf(Line::If);
        case Variant::FromZero:
            return l.isSort() ? -1 : l.indexOf(Line::TakeFirst);
        case Variant::Shrinking:
            return l.isSort() ? l.indexOf(Line::ForI) : -1;
        case Variant::None:
            break;
    }
    return -1;
}

listings::Listing changedListing(int listing, Variant v) {
    listings::Listing l = listings::listing(listing);
    const int at = changedLine(listing, v);
    if (at < 0) return l;
    QString &text = l.lines[size_t(at)].text;
    switch (v) {
        case Variant::Strict:
            // The comparison is the one "<=" or ">=" of the If line.
            text.replace(QStringLiteral("<="), QStringLiteral("<"));
            text.replace(QStringLiteral(">="), QStringLiteral(">"));
            break;
        case Variant::FromZero:
            text.replace(QStringLiteral("a(1)"), QStringLiteral("0"));
            break;
        case Variant::Shrinking:
            text = QStringLiteral("For i = 1 To 10 - j");
            break;
        case Variant::None:
            break;
    }
    return l;
}

void Recording::valuesAt(int k, float *out) const {
    std::copy(start.begin() + 1, start.end(), out + 1);
    for (int m = 0; m <= k && m < size(); ++m)
        if (const Step &s = steps[size_t(m)]; s.written) out[s.written] = s.value;
}

Recording record(int listing, Variant v, const float *values, int count) {
    Recording r;
    r.listing = listing;
    r.count = count;
    r.variant = v;
    r.start.assign(values, values + count + 1);
    r.start[0] = 0;
    if (v == Variant::None) {
        const Trace t(listing, values, count);
        r.steps.reserve(size_t(t.size()));
        for (int k = 0; k < t.size(); ++k) r.steps.push_back(t.step(k));
        return r;
    }
    std::vector<float> work = r.start;
    Runner runner{r.steps};
    switch (listings::listing(listing).algorithm) {
        case listings::Algorithm::SearchMin:
            search(runner, work.data(), count, true, v);
            break;
        case listings::Algorithm::SearchMax:
            search(runner, work.data(), count, false, v);
            break;
        case listings::Algorithm::SortUp:
            sort(runner, work.data(), count, true, v);
            break;
        case listings::Algorithm::SortDown:
            sort(runner, work.data(), count, false, v);
            break;
    }
    return r;
}

}  // namespace trace
