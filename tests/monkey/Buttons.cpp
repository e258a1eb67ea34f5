// The buttons that make and sort: what their handlers did to the arrays against what they
// should have done, that nothing else wrote to the arrays or the quiz targets, and that
// "Очистка" leaves exactly the axes a fresh window draws.

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "form/Form1.h"
#include "form/Texts.h"
#include "monkey/Models.h"
#include "support/TestSupport.h"

namespace monkey {

using testsupport::text;

// Takes two copies of the workbook. The first stays as it is until afterEvent judges the whole
// event; the second moves on after each handler, so that handlers run by one event are judged one
// by one.
void ButtonModel::beforeEvent(const Form1 &form) {
    before = reference = form.wb;
    handlers.clear();
}

void ButtonModel::handlerRan(const Form1 &form, int n, FirstFault &faults) {
    const QLatin1String name(clickableName(n));
    // QLatin1String keeps only a pointer, so the characters behind clickableName must outlive the
    // handlers list, which afterEvent still reads.
    handlers.push_back(name);
    ++handlerRuns[std::size_t(n)];
    const Workbench &was = reference;
    const Workbench &now = form.wb;
    struct SortButton {
        const char *name;
        bool grid, ascending;
        const char *hint;
    };
    const SortButton sorts[] = {{"Command11", false, true, Text::MakeArray1},
                                {"Command14", false, false, Text::MakeArray1},
                                {"Command13", true, true, Text::MakeArray2},
                                {"Command12", true, false, Text::MakeArray2}};
    for (const SortButton &s : sorts) {
        if (name != QLatin1String(s.name)) continue;
        // Which flag counts depends on the button: the grid sorts need Array2Active, the others
        // Array1Active. It is read from the state before the handler. Without that array a sort
        // may only put its hint in Label1 and must leave both arrays as they were.
        if (!(s.grid ? was.Array2Active : was.Array1Active)) {
            if (!sameLine(was, now) || !sameGrid(was, now) || form.Label1->text() != text(s.hint))
                faults.raise(QStringLiteral("sort guard"),
                             QStringLiteral("%1 without its array changed something").arg(name));
            continue;
        }
        const std::vector<double> old = currentValues(was), fresh = currentValues(now);
        // The expected result is worked out from the old values, so a lost or doubled value fails
        // as well as a wrong order. For Command14, old values 3, 1, 2 are sorted to 1, 2, 3 and
        // reversed to 3, 2, 1.
        std::vector<double> ordered = sorted(old);
        if (!s.ascending) std::reverse(ordered.begin(), ordered.end());
        if (fresh != ordered)
            faults.raise(QStringLiteral("sort"),
                         QStringLiteral("%1 did not give the values in order").arg(name));
    }
    if (name == QLatin1String("Command1") || name == QLatin1String("Command6")) {
        const bool grid = name == QLatin1String("Command6");
        const double lowest = grid ? -89 : -99;
        const std::vector<double> v = currentValues(now);
        const bool kindOk = grid ? (now.Array2Active && !now.Array1Active)
                                 : (now.Array1Active && !now.Array2Active);
        // Whole numbers from lowest to 100 pass: -99 is good for Command1 but not for Command6,
        // and 2.5 fails for both. An empty array passes here too, so the size test below has to
        // catch it.
        const bool rangeOk = std::all_of(v.begin(), v.end(), [&](double x) {
            return x >= lowest && x <= 100 && std::floor(x) == x;
        });
        if (!kindOk || v.size() != (grid ? 100u : 10u) || !rangeOk)
            faults.raise(QStringLiteral("generation"),
                         QStringLiteral("%1 made a wrong array").arg(name));
    }
    // Must come last, since was refers to this same object. If it were left out, Command11 run
    // after Command1 in one event would be checked against the values from before Command1.
    reference = form.wb;
}

bool ButtonModel::ran(std::initializer_list<const char *> names) const {
    return std::any_of(names.begin(), names.end(), [&](const char *name) {
        return std::find(handlers.begin(), handlers.end(), QLatin1String(name)) != handlers.end();
    });
}

// Laid out at this window's size; never shown, so it costs one drawing of the axes.
const QImage &ButtonModel::freshAxes(const Form1 &form) {
    const Canvas &c = *form.Picture1;
    // The axes are kept by canvas size and line colour, so a further window is built only for a
    // combination not met before.
    const auto key = std::make_tuple(c.width(), c.height(), c.foreColour().rgb());
    auto known = bareAxes.find(key);
    if (known != bareAxes.end()) return known->second;
    Form1 fresh;
    fresh.resize(form.size());
    fresh.Picture1->setForeColour(c.foreColour());
    fresh.on_Form1_resized();
    // The deep copy outlives the temporary form, and the reference returned points into the stored
    // entry.
    return bareAxes.emplace(key, fresh.Picture1->image().copy()).first->second;
}

std::optional<Failure> ButtonModel::afterEvent(const Form1 &form) {
    // The arrays and the quiz targets change only through the buttons that make or sort.
    const Workbench &was = before, &now = form.wb;
    if (!sameGrid(was, now) && !ran({"Command6", "Command12", "Command13"}))
        return Failure{-1, QStringLiteral("stray write"), QStringLiteral("the grid changed")};
    // Compared only when Array1 is active both before and after, so a change of kind is not taken
    // for a stray write.
    if (was.Array1Active && now.Array1Active && !sameLine(was, now) &&
        !ran({"Command1", "Command11", "Command14"}))
        return Failure{-1, QStringLiteral("stray write"), QStringLiteral("Array1 changed")};
    // The sort buttons are absent here: they may reorder values but not move a target.
    if ((was.MinIndex != now.MinIndex || was.MaxIndex != now.MaxIndex) &&
        !ran({"Command1", "Command6"}))
        return Failure{-1, QStringLiteral("stray write"), QStringLiteral("a quiz target moved")};
    // "Очистка" leaves exactly the axes a fresh window draws.
    const Canvas &c = *form.Picture1;
    // Command8 has to be the last handler run, as a later one could have drawn on the canvas
    // again.
    if (!handlers.empty() && handlers.back() == QLatin1String("Command8") && c.isVisible() &&
        !c.size().isEmpty()) {
        const QImage &bare = freshAxes(form);
        if (c.image() != bare) {
            const testsupport::Difference d = testsupport::differenceOf(c.image(), bare);
            return Failure{-1, QStringLiteral("bare axes"),
                           QStringLiteral("after Command8 the canvas is not a fresh window's "
                                          "axes: %1")
                               .arg(testsupport::describeDifference(d))};
        }
    }
    return std::nullopt;
}

}  // namespace monkey
