// Prints where the window puts its controls at a given inner size, after its own layout: one
// line per row of the design table, "name x y width height" in logical pixels, then the step
// player's controls, the listing's line bands and the task strip as task code 1 opens it. The
// end-to-end driver (scripts/xdriver.sh) clicks and reads the screen at these places, so it copies
// no number of the design and reads no source.
//
// Then, with an array and «Сам» pressed, the places of self mode's answers and labels.
//
// Usage: arraylab_places [WIDTH HEIGHT]   (the inner size in pixels; default the design size)
//        arraylab_places fit
//        arraylab_places design   (the window's inner size at design, "WIDTH HEIGHT")
//        arraylab_places --score TEXT WIDTH HEIGHT FILE   draws the self mode's score line with
//        TEXT, at that size, into FILE: on the platform the environment names, with its fonts,
//        so that the driver can compare it with the program's window on the same screen.
//
// "fit" starts the window as the program does, on the screen the platform gives (an offscreen
// screen of a school's size, QT_QPA_PLATFORM=offscreen:configfile=…, and QT_SCALE_FACTOR), at
// the scale that fits it, and checks what the pupil must see whole: the window on the screen,
// no help listing over more of the canvas than at the design size, every control of the step
// player at its full width and every text of it whole, under each listing and on either kind
// of array. It prints what it measured, one line a check, and ends in failure if one fails.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <variant>
#include <vector>

#include "form/Design.h"
#include "form/Form1.h"
#include "form/Placement.h"
#include "trace/Listings.h"
#include "trace/TracePlayer.h"

namespace {
// A whole number of pixels from 0 to 100000, or -1.
int pixels(const char *text) {
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= 0 && v <= 100000 ? static_cast<int>(v) : -1;
}

int failures = 0;
void check(bool ok, const QString &what) {
    std::printf("%s  %s\n", ok ? "ok  " : "FAIL", qPrintable(what));
    failures += !ok;
}

// How many pixels of the canvas's width the shown help listing covers.
int listingOverCanvas(const Form1 &form, int listing) {
    const QLabel *images[] = {form.Image1, form.Image2, form.Image3, form.Image4};
    return images[listing - 1]->geometry().intersected(form.Picture1->geometry()).width();
}

// The step player's controls and texts, under the listing shown.
std::vector<QWidget *> playerParts(const Form1 &form) {
    std::vector<QWidget *> parts;
    if (!form.tracePlayer) return parts;
    for (QWidget *w : form.tracePlayer->findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QSlider *>(w) ||
                               qobject_cast<QLabel *>(w)))
            parts.push_back(w);
    return parts;
}

// Whether the whole of a control or text of the player shows, and within the window.
QString cut(const Form1 &form, const QWidget *w, int designWidth) {
    const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
    if (!form.rect().contains(inWindow)) return QStringLiteral("outside the window");
    if (w->width() < designWidth)
        return QStringLiteral("%1 px wide, %2 at the design size").arg(w->width()).arg(designWidth);
    if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty()) {
        const bool whole = label->wordWrap()
                               ? label->heightForWidth(label->width()) <= label->height()
                               : label->sizeHint().width() <= label->width();
        if (!whole) return QStringLiteral("its text cut");
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w);
        button && button->fontMetrics().horizontalAdvance(button->text()) > button->width())
        return QStringLiteral("narrower than its caption");
    return QString();
}

// The checks of "fit": the program's own start on this platform's screen.
int fit(int &argc, char **argv) {
    const auto app = makeFittingApplication(argc, argv);
    Form1 form, design;
    form.show();
    design.show();
    design.resize(twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
    QApplication::processEvents();
    const QScreen *screen = form.screen();
    const QRect area = screen->availableGeometry();
    std::printf("screen %g x %g device pixels available, pixel ratio %g\n",
                area.width() * screen->devicePixelRatio(),
                area.height() * screen->devicePixelRatio(), screen->devicePixelRatio());
    check(area.contains(form.frameGeometry()),
          QStringLiteral("the window, %1 x %2 at %3, %4, on the screen's %5 x %6")
              .arg(form.width())
              .arg(form.height())
              .arg(form.x())
              .arg(form.y())
              .arg(area.width())
              .arg(area.height()));
    check(form.size() == design.size(), QStringLiteral("at its design size"));
    for (bool grid : {false, true}) {
        for (int listing = 1; listing <= 4; ++listing) {
            for (Form1 *f : {&form, &design}) {
                grid ? f->on_Command6_clicked() : f->on_Command1_clicked();
                f->HScroll1->setValue(listing);
                // A few steps in, where the narration says what a comparison did.
                for (int n = 0; n < 4 && f->tracePlayer; ++n) f->tracePlayer->forward();
            }
            const QString where = QStringLiteral("listing %1, %2: ")
                                      .arg(listing)
                                      .arg(grid ? QStringLiteral("grid") : QStringLiteral("line"));
            const int over = listingOverCanvas(form, listing);
            const int designOver = listingOverCanvas(design, listing);
            check(over <= designOver, where + QStringLiteral("the listing over %1 px of the "
                                                             "canvas, %2 at the design size")
                                                  .arg(over)
                                                  .arg(designOver));
            const std::vector<QWidget *> parts = playerParts(form);
            const std::vector<QWidget *> designParts = playerParts(design);
            check(!parts.empty() && parts.size() == designParts.size(),
                  where + QStringLiteral("%1 controls and texts of the player").arg(parts.size()));
            QStringList faults;
            for (size_t n = 0; n < parts.size() && n < designParts.size(); ++n) {
                const QString fault = cut(form, parts[n], designParts[n]->width());
                if (!fault.isEmpty())
                    faults << parts[n]->objectName() + QLatin1Char(' ') +
                                  parts[n]->metaObject()->className() + QStringLiteral(": ") +
                                  fault;
            }
            check(faults.isEmpty(), where + (faults.isEmpty() ? QStringLiteral("every one whole")
                                                              : faults.join(QStringLiteral("; "))));
        }
    }
    std::printf("fit: %d failed\n", failures);
    return failures ? 1 : 0;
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
    if (argc == 2 && QByteArrayView(argv[1]) == "design") {
        std::printf("%d %d\n", twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
        return 0;
    }
    if (argc == 2 && QByteArrayView(argv[1]) == "fit") {
        // On the platform the environment names, which must be offscreen.
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))) {
            std::fprintf(stderr, "fit runs on the offscreen platform (QT_QPA_PLATFORM)\n");
            return 2;
        }
        int qtArgc = 1;
        char *qtArgv[] = {argv[0], nullptr};
        return fit(qtArgc, qtArgv);
    }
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
