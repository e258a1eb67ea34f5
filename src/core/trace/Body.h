#pragma once
// The one body of the four listings: each search and sort written once, line by line as its
// listing reads, against a sink that hears every executed line after it ran. The buttons run
// it with a sink that keeps nothing (Silent), the recorder with one that keeps each step, the
// tests with one that logs. A Description read from the listing table says which comparison
// the If line makes and where the listing may be changed, so a changed listing runs through
// the same body.
//
// A sink has one member: void line(Line, const Variables &, const Touch &), and can be copied.
// The comparison is a template argument, so each loop compiles to the one comparison it makes,
// and a sink that does nothing leaves the plain loop. Each body works on its own copies of the
// sink and of the variables and hands them back at the end, so that they can stay in
// registers: the recorder's byte-sized stores into its steps may alias anything in memory, and
// every line would load them again.

#include <type_traits>

#include "arrays/Workbench.h"
#include "trace/Listings.h"

namespace listings {

// The listing's variables as a line leaves them: the loop counters (0 until set), n, and the
// one number variable: min or max in the searches, r in the sorts.
struct Variables {
    int i = 0, j = 0, n = 0;
    float x = 0;
};

// What one line touched besides the variables (0: no position).
struct Touch {
    int first = 0;      // the position read or compared first
    int second = 0;     // the position it is compared with (the sorts)
    int written = 0;    // the position written
    bool held = false;  // an If line: its condition held
};

// The buttons' sink: keeps nothing.
struct Silent {
    void line(Line, const Variables &, const Touch &) {}
};

// The search: min = a(1) (or min = 0), then For i = 1 To count with its If, min = a(i) and
// n = i, then the printing. With no values there is no a(1) to read and min starts at 0.
template <Compare C, class Sink>
void searchBody(Sink &out, const float *a, int count, bool fromZero, Variables &vars) {
    Sink sink = out;
    Variables v = vars;
    const bool fromFirst = !fromZero && count >= 1;
    v.x = fromFirst ? a[1] : 0.0f;
    sink.line(Line::TakeFirst, v, {fromFirst ? 1 : 0});
    v.i = 1;
    sink.line(Line::ForI, v, {});
    while (v.i <= count) {
        const bool held = holds<C>(a[v.i], v.x);
        sink.line(Line::If, v, {v.i, 0, 0, held});
        if (held) {
            v.x = a[v.i];
            sink.line(Line::TakeValue, v, {v.i});
            v.n = v.i;
            sink.line(Line::TakePosition, v, {});
            sink.line(Line::EndIf, v, {});
        }
        ++v.i;
        sink.line(Line::NextI, v, {});
    }
    sink.line(Line::Red, v, {});
    sink.line(Line::PrintResult, v, {});
    sink.line(Line::Black, v, {});
    out = sink;
    vars = v;
}

// The passes of a sort: For j = 1 To passes, each For i = 1 To count - 1 (count - j when
// shrinking) with its If and the exchange through r, which the sort buttons keep in SwapTemp.
// The listing makes count - 1 passes, the grid buttons 1000. A loop whose bound is below 1
// runs no time, as in Basic.
template <Compare C, class Sink>
void sortPasses(Sink &out, float *a, int count, int passes, bool shrinking, Variables &vars,
                float &r) {
    Sink sink = out;
    Variables v = vars;
    v.j = 1;
    sink.line(Line::ForJ, v, {});
    while (v.j <= passes) {
        const int last = shrinking ? count - v.j : count - 1;
        v.i = 1;
        sink.line(Line::ForI, v, {});
        while (v.i <= last) {
            const bool held = holds<C>(a[v.i], a[v.i + 1]);
            sink.line(Line::If, v, {v.i, v.i + 1, 0, held});
            if (held) {
                v.x = r = a[v.i];
                sink.line(Line::Keep, v, {v.i});
                a[v.i] = a[v.i + 1];
                sink.line(Line::MoveDown, v, {v.i + 1, 0, v.i});
                a[v.i + 1] = r;
                sink.line(Line::MoveUp, v, {0, 0, v.i + 1});
                sink.line(Line::EndIf, v, {});
            }
            ++v.i;
            sink.line(Line::NextI, v, {});
        }
        ++v.j;
        sink.line(Line::NextJ, v, {});
    }
    v.x = r;  // as the loop left it: said once here, a silent sink keeps no copy in the loop
    out = sink;
    vars = v;
}

// The whole sort listing: r = a(1), the count - 1 passes, then the printing of the values.
template <Compare C, class Sink>
void sortBody(Sink &out, float *a, int count, bool shrinking, Variables &vars) {
    Sink sink = out;
    Variables v = vars;
    float r = v.x = a[1];
    sink.line(Line::KeepFirst, v, {1});
    sortPasses<C>(sink, a, count, count - 1, shrinking, v, r);
    sink.line(Line::PrintEmpty, v, {});
    v.i = 1;
    sink.line(Line::ForList, v, {});
    while (v.i <= count) {
        sink.line(Line::PrintValue, v, {v.i});
        ++v.i;
        sink.line(Line::NextList, v, {});
    }
    out = sink;
    vars = v;
}

// Calls f with the comparison as a compile-time constant.
template <class F>
void withCompare(Compare c, F &&f) {
    switch (c) {
        case Compare::LessEqual:
            return f(std::integral_constant<Compare, Compare::LessEqual>{});
        case Compare::GreaterEqual:
            return f(std::integral_constant<Compare, Compare::GreaterEqual>{});
        case Compare::Less:
            return f(std::integral_constant<Compare, Compare::Less>{});
        case Compare::Greater:
            return f(std::integral_constant<Compare, Compare::Greater>{});
    }
}

// Runs listing `number` (1..4) as `d` describes it on values[1..count], the whole program;
// a sort orders the values in place.
template <class Sink>
void runListing(Sink &sink, int number, const Description &d, float *values, int count,
                Variables &v) {
    const bool sorts = listing(number).isSort();
    withCompare(d.compare, [&](auto c) {
        if (sorts)
            sortBody<decltype(c)::value>(sink, values, count, d.shrinking, v);
        else
            searchBody<decltype(c)::value>(sink, values, count, d.fromZero, v);
    });
}

// The buttons' runs, on any sink. A search button runs listing 1 or 2 whole, returns n (the
// last position of the extreme; 0 with no values) and puts min or max into *value. A sort
// button runs the passes of listing 3 or 4, as many as it makes: neither the listing's first
// line r = a(1) nor its printing, since the button's r is SwapTemp, which keeps the last value
// an exchange moved (or what it held before), and the button prints the values in its own
// layout.
inline int searchListing(Extreme kind) { return kind == Extreme::Min ? 1 : 2; }
inline int sortListing(Order order) { return order == Order::Ascending ? 3 : 4; }

template <class Sink>
int searchAsButton(Sink &sink, Extreme kind, const float *values, int count, float *value) {
    Variables v;
    withCompare(listing(searchListing(kind)).compare,
                [&](auto c) { searchBody<decltype(c)::value>(sink, values, count, false, v); });
    *value = v.x;
    return v.n;
}

template <class Sink>
void sortAsButton(Sink &sink, Order order, float *values, int count, int passes, float &swapTemp) {
    Variables v;
    v.x = swapTemp;
    withCompare(listing(sortListing(order)).compare, [&](auto c) {
        sortPasses<decltype(c)::value>(sink, values, count, passes, false, v, swapTemp);
    });
}

}  // namespace listings
