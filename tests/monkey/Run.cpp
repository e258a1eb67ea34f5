// One run of the monkey: a fresh window, the events one by one, the checker after each.

#include <QTest>

#include "form/Form1.h"
#include "monkey/Monkey.h"
#include "support/PlainTwin.h"
#include "trace/TracePlayer.h"

namespace monkey {

std::optional<Failure> run(const std::vector<Event> &events, std::uint64_t programSeed, bool trace,
                           const std::function<void(const Checker &)> &atEnd) {
    // The simulated mouse clock grows by half a second a click; long shrinking sessions
    // would carry it past the range of its int.
    if (QTest::lastMouseTimestamp > 1'000'000'000) QTest::lastMouseTimestamp = 0;
    Form1 form;
    form.rng.seed(programSeed);
    form.rng.setClock([] { return 36000.0; });
    testsupport::PlainTwin twin(*form.Picture1);  // every drawing also made plain, to compare with
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return Failure{-1, QStringLiteral("start"), QStringLiteral("window not exposed")};
    // Keys go to the focus widget of the active window, as on the pupil's desktop.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return Failure{-1, QStringLiteral("start"), QStringLiteral("window not active")};
    Checker checker(form);
    if (auto f = checker.checkState()) return f;
    // Every eighth event paints; the screen is read at every this many of those: the
    // reading and a fresh drawing cost about three events at pixel ratio 1, and four times
    // that at 2 (MONKEY_SCREEN_EVERY sets it).
    bool given = false;
    long screenEvery = qEnvironmentVariable("MONKEY_SCREEN_EVERY").toLong(&given);
    if (!given || screenEvery < 1) screenEvery = form.devicePixelRatioF() > 1.5 ? 8 : 2;
    for (std::size_t n = 0; n < events.size(); ++n) {
        const Event &e = events[n];
        if (trace) qInfo("event %zu: %s", n, qPrintable(describe(e)));
        checker.beforeEvent(e);

        perform(form, e);
        // Paints now and then, so the paint handlers run too without costing every event;
        // and now and then the screen is checked against a fresh drawing of the window.
        const bool paint = n % 8 == 7;
        if (paint || is<ev::Resize>(e)) QCoreApplication::processEvents();
        std::optional<Failure> f = checker.afterEvent();
        // The step player and the keyboard cursor repaint only the places a move changes:
        // the screen is read after each of their moves too, while the window still shows
        // them (the next control the pupil uses would end the trace or hide the cursor).
        const bool overlaid =
            (is<ev::Trace>(e) && form.tracePlayer && form.tracePlayer->listing() != 0) ||
            (is<ev::CanvasKey>(e) && form.Picture1->cursorPosition() != 0);
        if (!f && ((paint && (n / 8) % screenEvery == 0) || overlaid)) f = checker.checkScreen();
        if (f) {
            f->index = static_cast<int>(n);
            return f;
        }
    }
    if (atEnd) atEnd(checker);
    form.close();
    return std::nullopt;
}

}  // namespace monkey
