// Prints where the window puts its controls at a given inner size, after its own layout: one
// line per row of the design table, "name x y width height" in logical pixels, then the step
// player's controls, the listing's line bands and the task strip as task code 1 opens it. The
// end-to-end driver (scripts/xdriver.sh) clicks and reads the screen at these places, so it copies
// no number of the design and reads no source.
//
// Usage: arraylab_places [WIDTH HEIGHT]   (the inner size in pixels; default the design size)

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "form/Design.h"
#include "form/Form1.h"
#include "trace/Listings.h"
#include "trace/TracePlayer.h"

namespace {
// A whole number of pixels from 0 to 100000, or -1.
int pixels(const char *text) {
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= 0 && v <= 100000 ? static_cast<int>(v) : -1;
}
}  // namespace

int main(int argc, char **argv) {
    int width = twipsToPixels(kDesignInnerWidth), height = twipsToPixels(kDesignInnerHeight);
    if (argc == 3) {
        width = pixels(argv[1]);
        height = pixels(argv[2]);
    }
    if ((argc != 1 && argc != 3) || width < 0 || height < 0) {
        std::fprintf(stderr, "usage: %s [WIDTH HEIGHT]   (pixels, 0 to 100000)\n", argv[0]);
        return 2;
    }
    // The window is laid out off any screen, whatever platform the environment names.
    char platformOption[] = "-platform", platform[] = "offscreen";
    char *qtArgv[] = {argv[0], platformOption, platform, nullptr};
    int qtArgc = 3;
    QApplication app(qtArgc, qtArgv);

    Form1 form;
    form.show();
    form.resize(width, height);
    if (form.size() != QSize(width, height)) {
        std::fprintf(stderr, "the window took %d x %d pixels, not %d x %d\n", form.width(),
                     form.height(), width, height);
        return 1;
    }
    for (int n = 0; n < kControlCount; ++n) {
        const ControlDesign &d = kControlDesign[n];
        const QWidget *w =
            std::visit([&form](auto member) -> const QWidget * { return form.*member; }, d.member);
        std::printf("%s %d %d %d %d\n", d.name, w->x(), w->y(), w->width(), w->height());
    }
    // Then the step player as it stands under listing 3, and the band of each line of that
    // listing ("Listing3.N"), in the window's pixels.
    form.HScroll1->setValue(3);
    if (const TracePlayer *player = form.tracePlayer) {
        for (const char *name : {"TraceFirst", "TraceBack", "TracePlay", "TraceStep", "TraceLast",
                                 "TracePass", "TraceTask", "TraceSpeed", "TraceNarration"}) {
            const QWidget *w = player->findChild<QWidget *>(QString::fromLatin1(name));
            const QPoint at = w->mapTo(&form, QPoint(0, 0));
            std::printf("%s %d %d %d %d\n", name, at.x(), at.y(), w->width(), w->height());
        }
    }
    const listings::Listing &listing = listings::listing(3);
    for (int n = 0; n < int(listing.lines.size()); ++n) {
        // Two pixels in from either edge, so that neighbouring bands do not meet.
        const QRect band = listing.lineRect(n)
                               .toAlignedRect()
                               .adjusted(0, 2, 0, -2)
                               .translated(form.Image3->pos());
        std::printf("Listing3.%d %d %d %d %d\n", n + 1, band.x(), band.y(), band.width(),
                    band.height());
    }
    // Last, the task strip as task code 1 opens it: its array, listing 3 and its first question.
    form.installTaskCode(1);
    QCoreApplication::processEvents();
    if (const TracePlayer *player = form.tracePlayer) {
        for (const char *name : {"TaskQuestion", "TaskAnswer", "TaskCheck", "TaskShow",
                                 "TaskVerdict", "TaskCount", "TaskNext"}) {
            const QWidget *w = player->findChild<QWidget *>(QString::fromLatin1(name));
            const QPoint at = w->mapTo(&form, QPoint(0, 0));
            std::printf("%s %d %d %d %d\n", name, at.x(), at.y(), w->width(), w->height());
        }
    }
    return 0;
}
