// Prints where the window puts its controls at a given inner size, after its own layout: one
// line per row of the design table, "name x y width height" in logical pixels, then the step
// player's controls and the listing's line bands. The end-to-end
// driver (scripts/xdriver.sh) clicks and reads the screen at these places, so it copies no
// number of the design and reads no source.
//
// Then, with an array and «Сам» pressed, the places of self mode's answers and labels.
//
// Usage: arraylab_places [WIDTH HEIGHT]   (the inner size in pixels; default the design size)
//        arraylab_places --score TEXT WIDTH HEIGHT FILE   draws the self mode's score line with
//        TEXT, at that size, into FILE: on the platform the environment names, with its fonts,
//        so that the driver can compare it with the program's window on the same screen.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The score line of self mode with `text`, drawn as the panel draws it, without showing a
// window.
int drawScore(int argc, char **argv) {
    QApplication app(argc, argv);
    const int w = pixels(argv[3]), h = pixels(argv[4]);
    Form1 form;
    form.HScroll1->setValue(3);
    auto *score = form.tracePlayer
                      ? form.tracePlayer->findChild<QLabel *>(QStringLiteral("TraceScore"))
                      : nullptr;
    if (!score || w <= 0 || h <= 0) return 1;
    // A label of its own with the score's font, palette and format, at the score's size.
    QLabel line;
    line.setFont(score->font());
    line.setPalette(score->palette());
    line.setTextFormat(score->textFormat());
    line.setAlignment(score->alignment());
    line.setWordWrap(score->wordWrap());
    line.setText(QString::fromUtf8(argv[2]));
    line.resize(w, h);
    return line.grab().save(QString::fromLocal8Bit(argv[5])) ? 0 : 1;
}

int main(int argc, char **argv) {
    if (argc == 6 && std::strcmp(argv[1], "--score") == 0) return drawScore(argc, argv);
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
                                 "TracePass", "TraceSpeed", "TraceNarration"}) {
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
    // Self mode, on an array of its own (its places do not depend on the values).
    form.installArray(false, {5, 3, 3, 8, 1, 9, 2, 7, 4, 6});
    form.HScroll1->setValue(3);
    if (TracePlayer *player = form.tracePlayer) {
        player->findChild<QPushButton *>(QStringLiteral("TraceSelf"))->click();
        for (const char *name :
             {"TraceSelf", "TraceYes", "TraceNo", "TraceQuestion", "TraceScore", "TraceVerdict"}) {
            const QWidget *w = player->findChild<QWidget *>(QString::fromLatin1(name));
            const QPoint at = w->mapTo(&form, QPoint(0, 0));
            std::printf("%s %d %d %d %d\n", name, at.x(), at.y(), w->width(), w->height());
        }
    }
    return 0;
}
