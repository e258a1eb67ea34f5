// The step player: its own events, and a press on the canvas while it runs, leave the
// window's state, texts, console and picture exactly as they were; any of the program's
// controls ends a running trace before it acts; the panel stands under the listing on show,
// and a trace runs on the current array.

#include <QLabel>
#include <algorithm>

#include "form/Form1.h"
#include "monkey/Models.h"
#include "monkey/Task.h"
#include "trace/Listings.h"
#include "trace/TracePlayer.h"

namespace monkey {

void TraceModel::beforeEvent(const Form1 &form, const Event &e) {
    kept.reset();
    viewReleases = 0;
    const TracePlayer *p = form.tracePlayer;
    const bool tracing = p && p->listing() != 0;
    const bool canvasPress = is<ev::CanvasPress>(e) || is<ev::CanvasEdge>(e);
    // A task event leaves the window's own state as it was, but for a code's array.
    if (is<ev::Trace>(e) || is<ev::Self>(e) || (is<ev::Task>(e) && !installsCode(e)) ||
        (tracing && canvasPress)) {
        kept = Kept{QByteArray(reinterpret_cast<const char *>(&form.wb), sizeof(Workbench)),
                    form.rng,
                    form.Label1->text(),
                    form.Label2->text(),
                    form.consoleText(),
                    form.Picture1->image(),
                    tracing && canvasPress};
        traceEvents += is<ev::Trace>(e) || is<ev::Self>(e);
    }
}

std::optional<Failure> TraceModel::afterEvent(const Form1 &form, const ButtonModel &buttons) {
    if (kept) {
        const Kept &k = *kept;
        auto fail = [](const QString &detail) {
            return Failure{-1, QStringLiteral("step player"), detail};
        };
        if (QByteArray(reinterpret_cast<const char *>(&form.wb), sizeof(Workbench)) != k.wb)
            return fail(QStringLiteral("the Workbench changed"));
        Random was = k.rng, now = form.rng;
        for (int n = 0; n < 3; ++n)
            if (was.next() != now.next()) return fail(QStringLiteral("the generator moved"));
        if (form.Label1->text() != k.label1 || form.Label2->text() != k.label2)
            return fail(QStringLiteral("Label1 or Label2 changed"));
        if (form.consoleText() != k.console) return fail(QStringLiteral("the console changed"));
        if (form.Picture1->image() != k.canvas)
            return fail(QStringLiteral("the canvas image changed"));
        if (k.endsTrace && viewReleases && form.tracePlayer->listing() != 0)
            return fail(QStringLiteral("a press on the canvas left the trace running"));
        if (form.tracePlayer) traceSteps = std::max<long>(traceSteps, form.tracePlayer->step());
    }
    // Using any of the program's own controls ends a trace before the control acts.
    if (!buttons.handlers.empty() && form.tracePlayer && form.tracePlayer->listing() != 0)
        return Failure{-1, QStringLiteral("step player"),
                       QStringLiteral("%1 ran and the trace goes on").arg(buttons.handlers.back())};
    return std::nullopt;
}

std::optional<Failure> TraceModel::checkPanel(const Form1 &form) const {
    auto fail = [](const char *check, const QString &detail) {
        return std::optional<Failure>(Failure{-1, QString::fromLatin1(check), detail});
    };
    // The step player stands under the listing on show and nowhere else; a trace runs on the
    // current array, on the listing on show, and shows over the canvas and the listing.
    if (const TracePlayer *p = form.tracePlayer) {
        const int shown = form.HScroll1->value();
        const bool listingShown = shown >= 1 && shown <= listings::kCount;
        if (p->isVisibleTo(&form) != listingShown)
            return fail("step player", QStringLiteral("panel visible %1 at scroll value %2")
                                           .arg(p->isVisibleTo(&form))
                                           .arg(shown));
        const QWidget *view = form.Picture1->findChild<QWidget *>(QStringLiteral("TraceView"));
        const QWidget *band = form.findChild<QWidget *>(QStringLiteral("TraceBand"));
        const bool tracing = p->listing() != 0;
        if (!view || !band || view->isVisibleTo(&form) != tracing ||
            band->isVisibleTo(&form) != tracing)
            return fail("step player", QStringLiteral("overlays shown %1, %2 with listing %3")
                                           .arg(view && view->isVisibleTo(&form))
                                           .arg(band && band->isVisibleTo(&form))
                                           .arg(p->listing()));
        if (tracing) {
            std::vector<double> traced;
            for (const QVariant &v : p->values()) traced.push_back(v.toDouble());
            // Between a(i) = a(i + 1) and a(i + 1) = r, the value a(i) had is in r.
            if (const trace::Step &s = p->cursor()->step(); s.line == listings::Line::MoveDown)
                traced[size_t(s.written) - 1] = double(s.variable);
            const int lines = int(listings::listing(p->listing()).lines.size());
            if (p->listing() != shown || p->step() < 1 || p->step() > p->steps() || p->line() < 1 ||
                p->line() > lines || sorted(traced) != sorted(currentValues(form.wb)))
                return fail("step player",
                            QStringLiteral("listing %1 (scroll %2), step %3 of %4, line %5, "
                                           "%6 values for an array of %7")
                                .arg(p->listing())
                                .arg(shown)
                                .arg(p->step())
                                .arg(p->steps())
                                .arg(p->line())
                                .arg(traced.size())
                                .arg(currentValues(form.wb).size()));
        }
    }
    return std::nullopt;
}

}  // namespace monkey
