// The teacher's menu and the input dialog: what an event did against what it should have
// done, as the event itself worked out while it was performed (ArrayInput.cpp).

#include <QApplication>
#include <QClipboard>

#include "form/Form1.h"
#include "form/Texts.h"
#include "monkey/Models.h"
#include "support/TestSupport.h"

namespace monkey {

using testsupport::text;

// Holds the window, as it stands after a menu or dialog event, against the InputIntent recorded
// while the event ran, and returns the first mismatch. Popups left open, the menu, the dialog and
// the clipboard come first. Then the check splits: with nothing to install, Workbench, console and
// canvas must equal their earlier copies; otherwise the typed values must be the current array,
// set up as a new one is. The tallies are kept apart, in count.
std::optional<Failure> InputModel::check(const Form1 &form, const InputIntent &intent) const {
    auto fail = [](const char *detail) {
        return std::optional<Failure>(
            Failure{-1, QStringLiteral("array input"), QString::fromUtf8(detail)});
    };
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return fail("a menu or dialog is left open");
    if (intent.menuShown != intent.menuExpected)
        return fail(intent.menuExpected ? "the menu did not open"
                                        : "a menu opened off the surface");
    // A right press on a control is that control's own, checked as every press is.
    if (!intent.menuShown) return std::nullopt;
    if (intent.dialogShown != intent.dialogExpected) return fail("the dialog did not open");
    // An empty optional equals no string, so the intent must hold a clipboard text whenever the
    // menu was shown.
    if (QApplication::clipboard()->text() != intent.clipboard)
        return fail("the clipboard does not hold the array as the console lists it");
    const Workbench &now = form.wb;
    if (!intent.installs) {
        if (!sameWorkbench(now, intent.wb))
            return fail("a menu or dialog event that installs nothing changed the Workbench");
        if (form.consoleText() != intent.console)
            return fail("a menu or dialog event that installs nothing changed the console");
        if (form.Picture1->image() != intent.canvas)
            return fail("a menu or dialog event that installs nothing changed the canvas");
        return std::nullopt;
    }
    const std::vector<double> &v = *intent.installs;
    // Exactly one of the two array flags may be set, the one for the chosen shape.
    if (now.Array2Active != intent.grid || now.Array1Active == intent.grid ||
        currentValues(now) != v)
        return fail("OK did not make the typed values the current array");
    // The quiz targets: the last of equal extremes, counted from 1.
    int lo = 0, hi = 0;
    // The <= and >= let a later equal value take over: 5, -3, 5, -3 gives lo 3 and hi 2, so
    // MinIndex must be 4 and MaxIndex 3.
    for (int p = 0; p < int(v.size()); ++p) {
        if (v[size_t(p)] <= v[size_t(lo)]) lo = p;
        if (v[size_t(p)] >= v[size_t(hi)]) hi = p;
    }
    if (now.MinIndex != lo + 1 || now.MaxIndex != hi + 1 || !now.MarkMax || now.MarkMin)
        return fail("OK did not remember the extremes as a new array does");
    if (form.consoleText() != listingOf(v) || now.SortPresses != 1 ||
        form.Label1->text() != text(intent.grid ? Text::Array2Made : Text::Array1Made) ||
        !form.Label2->text().isEmpty() || form.HScroll1->value() != 0)
        return fail("OK did not print and announce the array as a new array does");
    // Counts are compared with those before the event, not with zero.
    if (now.CorrectCount != intent.wb.CorrectCount || now.ErrorCount != intent.wb.ErrorCount)
        return fail("OK changed the quiz counts");
    return std::nullopt;
}
// Each flag adds 0 or 1 to its running total.
void InputModel::count(const InputIntent &intent) {
    menus += intent.menuShown;
    dialogs += intent.dialogShown;
    installs += intent.installs.has_value();
    copies += intent.copied;
}

}  // namespace monkey
