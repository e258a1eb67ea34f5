// The invariants the monkey checks after every event, and the hooks that tell it what the
// event set off: which click handlers ran, and what each press on the canvas should have done.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "form/Design.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "monkey/Monkey.h"
#include "monkey/Oracle.h"
#include "monkey/SelfMode.h"
#include "support/TestSupport.h"
#include "trace/Listings.h"
#include "trace/TracePlayer.h"

namespace monkey {

namespace {
using testsupport::text;

// The fast canvas is compared with its plain twin at every this many checks.
constexpr long kPlainEvery = 4;

int px(double twips) { return static_cast<int>(std::round(twips / kTwipsPerPixel)); }

QString scoreText(int right, int errors) {
    return text(Text::ScoreRight) + QStringLiteral(" %1").arg(right) + text(Text::ScoreErrors) +
           QStringLiteral(" %1").arg(errors) + text(Text::ScoreTail);
}

const QSet<QString> &label1Texts() {
    static const QSet<QString> texts = [] {
        QSet<QString> s;
        for (const char *t : {Text::Label1Start, Text::MakeArray1, Text::MakeArray2,
                              Text::MakeAnyArray, Text::TurnOnLines, Text::Array1Made,
                              Text::Array2Made, Text::Array1MinFound, Text::Array1MaxFound,
                              Text::Array2MinFound, Text::Array2MaxFound, Text::Array1SortedUp,
                              Text::Array1SortedDown, Text::Array2SortedUp, Text::Array2SortedDown})
            s.insert(text(t));
        return s;
    }();
    return texts;
}

const QSet<QString> &label2Texts() {
    static const QSet<QString> texts = [] {
        QSet<QString> s{QString()};
        for (const char *t : {Text::Label2Start, Text::Right, Text::Wrong, Text::Task1, Text::Task2,
                              Text::HelpMin, Text::HelpMax, Text::HelpSortUp, Text::HelpSortDown})
            s.insert(text(t));
        // A score follows two right answers (with up to three errors), four errors (with up
        // to one right answer), or a right-button press at any counts the quiz can hold.
        for (int right = 0; right <= 2; ++right)
            for (int errors = 0; errors <= 4; ++errors)
                if (!(right == 2 && errors == 4)) s.insert(scoreText(right, errors));
        return s;
    }();
    return texts;
}

// A line of ten number items.
bool isListing(const QString &line) {
    static const QRegularExpression listing(QStringLiteral("^(?:[ -]\\d+ ){10}$"));
    return listing.match(line).hasMatch();
}

// A console line: empty, a listing of ten number items, or a search result.
bool consoleLineOk(const QString &line) {
    static const QRegularExpression result(QStringLiteral("^(?:min=|max=|max =)[ -]\\d+ $"));
    static const QRegularExpression number(QStringLiteral("[ -](\\d+) "));
    if (line.isEmpty()) return true;
    if (!isListing(line) && !result.match(line).hasMatch()) return false;
    for (auto it = number.globalMatch(line); it.hasNext();)
        if (it.next().captured(1).toInt() > 100) return false;
    return true;
}

bool whole(float v) { return std::isfinite(v) && std::floor(v) == v && std::abs(v) <= 100; }

int buttonCode(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0; }

std::vector<double> sorted(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v;
}

bool sameLine(const Workbench &a, const Workbench &b) {
    return std::equal(a.Array1 + 1, a.Array1 + 11, b.Array1 + 1);
}
bool sameGrid(const Workbench &a, const Workbench &b) {
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            if (a.Array2[i][j] != b.Array2[i][j]) return false;
    return true;
}

// Every field, bit for bit.
bool sameWorkbench(const Workbench &a, const Workbench &b) {
    auto same = [](const auto &x, const auto &y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return same(a.Array1, b.Array1) && same(a.MinValue, b.MinValue) &&
           same(a.MaxValue, b.MaxValue) && same(a.SwapTemp, b.SwapTemp) && same(a.PlotX, b.PlotX) &&
           same(a.PlotY, b.PlotY) && same(a.NextX, b.NextX) && same(a.NextY, b.NextY) &&
           same(a.Array2, b.Array2) && same(a.SortPresses, b.SortPresses) &&
           same(a.FoundIndex, b.FoundIndex) && same(a.Span, b.Span) && same(a.Shift, b.Shift) &&
           same(a.MinIndex, b.MinIndex) && same(a.MaxIndex, b.MaxIndex) &&
           same(a.CorrectCount, b.CorrectCount) && same(a.ErrorCount, b.ErrorCount) &&
           same(a.SeriesColour, b.SeriesColour) && a.Array1Active == b.Array1Active &&
           a.Array2Active == b.Array2Active && a.MarkMin == b.MarkMin && a.MarkMax == b.MarkMax &&
           a.Question1Shown == b.Question1Shown;
}

// What a menu or dialog event did against what it should have done.
std::optional<Failure> checkInput(const Form1 &form, const InputIntent &intent) {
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
    if (now.Array2Active != intent.grid || now.Array1Active == intent.grid ||
        currentValues(now) != v)
        return fail("OK did not make the typed values the current array");
    // The quiz targets: the last of equal extremes, counted from 1.
    int lo = 0, hi = 0;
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
    if (now.CorrectCount != intent.wb.CorrectCount || now.ErrorCount != intent.wb.ErrorCount)
        return fail("OK changed the quiz counts");
    return std::nullopt;
}
}  // namespace

struct Checker::Hooks : QObject {
    Form1 &form;
    QColor startColour;
    Workbench before;                     // at the start of the event
    Workbench reference;                  // before the next handler
    std::vector<QLatin1String> handlers;  // controls whose click handler ran in this event
    std::optional<Failure> fault;

    // The press being handled: what the canvas received and the window before it.
    struct Press {
        int button;
        QPointF world;
        double slack;
        Workbench wb;
        QString label2;
    };
    std::optional<Press> press;
    int keyHeld = 0;                    // the canvas key whose release should click
    std::optional<int> cursorExpected;  // where the cursor should stand after the event
    int pressEvents = 0, pressSignals = 0, clicksExpected = 0, insideReleases = 0, clicks = 0;
    // The whole window before an event that must leave it alone: a step player's event, or
    // a press on the canvas while a trace runs (it only ends the trace).
    struct Kept {
        QByteArray wb;  // byte for byte
        Random rng;
        QString label1, label2, console;
        QImage canvas;
        bool endsTrace;
    };
    std::optional<Kept> kept;
    int viewReleases = 0;  // releases the player's view over the canvas received
    bool releaseCovered = false;  // the last press came while the canvas was covered
    long traceEvents = 0, traceSteps = 0;
    SelfModel self;  // the monkey's own score of self mode
    // Totals over the run, to show what the stream reached.
    std::vector<long> handlerRuns = std::vector<long>(std::size_t(clickableCount()));
    long checks = 0;  // of the whole window so far
    long pressesSeen = 0, rights = 0, wrongs = 0, scores = 0, canvasClicks = 0, keyPresses = 0,
         cursorMoves = 0;
    long menus = 0, dialogs = 0, installs = 0, copies = 0;  // the teacher's menu and dialog

    // A fresh window's bare axes, by canvas size and fore colour: what "Очистка" must show.
    std::map<std::tuple<int, int, QRgb>, QImage> bareAxes;
    const QImage &freshAxes() {
        const Canvas &c = *form.Picture1;
        const auto key = std::make_tuple(c.width(), c.height(), c.foreColour().rgb());
        auto known = bareAxes.find(key);
        if (known != bareAxes.end()) return known->second;
        // Laid out at this window's size; never shown, so it costs one drawing of the axes.
        Form1 fresh;
        fresh.resize(form.size());
        fresh.Picture1->setForeColour(c.foreColour());
        fresh.on_Form1_resized();
        return bareAxes.emplace(key, fresh.Picture1->image().copy()).first->second;
    }

    explicit Hooks(Form1 &f) : form(f), startColour(f.Picture1->foreColour()) {
        form.Picture1->installEventFilter(this);
        // Each clickable control's hook follows the signal its handler is connected to: a
        // button's click, the check box's change of value.
        for (int n = 0; n < clickableCount(); ++n) {
            QAbstractButton *control = clickable(form, n);
            auto ran = [this, n] { handlerRan(n); };
            if (qobject_cast<QCheckBox *>(control))
                connect(control, &QAbstractButton::toggled, this, ran);
            else
                connect(control, &QAbstractButton::clicked, this, ran);
        }
        connect(form.Picture1, &Canvas::mousePressed, this,
                [this](int, int, float, float) { pressHandled(); });
        connect(form.Picture1, &Canvas::clicked, this, [this] { ++clicks, ++canvasClicks; });
    }

    void raise(const QString &check, const QString &detail) {
        if (!fault) fault = Failure{-1, check, detail};
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type t = event->type();
        if (watched != form.Picture1) {  // the step player's view over the canvas
            viewReleases += t == QEvent::MouseButtonRelease;
            return false;
        }
        // While the step player's view covers the canvas, a press or a key on the canvas only
        // ends the trace, and the press's release is no click: none of it is judged.
        const bool covered = form.tracePlayer && form.tracePlayer->listing() != 0;
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            releaseCovered = covered;
        if (covered && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
                        t == QEvent::KeyPress))
            return false;
        if (t == QEvent::MouseButtonRelease && std::exchange(releaseCovered, false)) return false;
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
            keyHeld = 0;
            auto *me = static_cast<QMouseEvent *>(event);
            const QPointF p = me->position();
            const QSizeF size = form.Picture1->size();
            const QPointF fromPixel(-100 + 200 * p.x() / size.width(),
                                    100 - 200 * p.y() / size.height());
            press = Press{buttonCode(me->button()), intendedWorld.value_or(fromPixel),
                          intendedWorld ? 0.0 : 1e-4, form.wb, form.Label2->text()};
            ++pressEvents;
        } else if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
            canvasKey(static_cast<QKeyEvent *>(event), t == QEvent::KeyPress);
        } else if (t == QEvent::FocusOut) {
            keyHeld = 0;
        } else if (t == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            const bool inside = form.Picture1->rect().contains(me->position().toPoint());
            if (inside) ++insideReleases;
            if (me->button() == Qt::LeftButton && inside) ++clicksExpected;
        }
        return false;
    }

    // A key on the canvas, as the pupil is told the keys work: the arrows, Home and End step
    // the cursor through the current array's points (the first key only shows it), Enter
    // and Space press the point under it and click on their release, the menu key and
    // С (C in the Latin layout, without Control or Alt) presses with the right button. The
    // point comes from the array, not the canvas.
    void canvasKey(QKeyEvent *ke, bool down) {
        const Canvas &c = *form.Picture1;
        if (!c.hasFocus()) return;  // not the pupil's key
        const int key = ke->key();
        const bool pressKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        const bool scoreKey = (key == Qt::Key_C || key == 0x0421) &&
                              !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!down) {
            if (pressKey && key == keyHeld && !ke->isAutoRepeat()) {
                keyHeld = 0;
                ++clicksExpected, ++insideReleases;
            }
            return;
        }
        const std::vector<double> values = currentValues(form.wb);
        const int n = c.cursorPointCount(), at = c.cursorPosition();
        if (n != 0 && n != int(values.size()))
            return raise(QStringLiteral("keyboard cursor"),
                         QStringLiteral("%1 points for an array of %2").arg(n).arg(values.size()));
        auto pointAt = [&](int p) { return QPointF(plotX(form.wb, p), values[size_t(p - 1)]); };
        if (scoreKey) {
            press =
                Press{2, at ? pointAt(at) : c.currentPosition(), 0.0, form.wb, form.Label2->text()};
            ++pressEvents, ++keyPresses;
            return;
        }
        if (n == 0) return;
        if (pressKey) {
            if (!at) {
                cursorExpected = 1;
            } else {
                press = Press{1, pointAt(at), 0.0, form.wb, form.Label2->text()};
                ++pressEvents, ++keyPresses;
                keyHeld = key;
            }
            return;
        }
        ++cursorMoves;
        switch (key) {
            case Qt::Key_Home:
                cursorExpected = 1;
                break;
            case Qt::Key_End:
                cursorExpected = n;
                break;
            case Qt::Key_Left:
                cursorExpected = std::max(1, at - 1);
                break;
            case Qt::Key_Right:
                cursorExpected = at ? std::min(n, at + 1) : 1;
                break;
            case Qt::Key_Up:
                cursorExpected = !at ? 1 : at > 10 ? at - 10 : at;
                break;
            case Qt::Key_Down:
                cursorExpected = !at ? 1 : at + 10 <= n ? at + 10 : at;
                break;
            default:
                break;
        }
    }

    // Runs after the program's own press handler.
    void pressHandled() {
        ++pressSignals;
        if (!press)
            return raise(QStringLiteral("press"), QStringLiteral("a press signal with no press"));
        const Press p = *press;
        press.reset();
        const Workbench &w = p.wb;
        const int right = int(w.CorrectCount), errors = w.ErrorCount;
        const bool judged =
            p.button == 1 && (w.Array1Active || w.Array2Active) && right < 2 && errors < 4;
        const Verdict verdict = judge(w, p.world, p.slack);
        auto outcome = [&](bool isRight) {
            int r = right, e = errors;
            QString label = p.label2;
            if (judged) {
                (isRight ? r : e) += 1;
                label = text(isRight ? Text::Right : Text::Wrong);
            }
            if (p.button == 2 || e > 3 || r >= 2) {
                label = scoreText(r, e);
                r = e = 0;
            }
            return std::make_tuple(label, r, e);
        };
        const auto actual = std::make_tuple(form.Label2->text(), int(form.wb.CorrectCount),
                                            int(form.wb.ErrorCount));
        const bool ok = verdict == Verdict::EitherWay
                            ? actual == outcome(true) || actual == outcome(false)
                            : actual == outcome(verdict == Verdict::Right);
        ++pressesSeen;
        const QString shown = std::get<0>(actual);
        rights += shown == text(Text::Right);
        wrongs += shown == text(Text::Wrong);
        scores += shown.startsWith(text(Text::ScoreRight)) && (p.button == 2 || judged);
        if (!ok) {
            const auto want = outcome(verdict == Verdict::Right);
            raise(QStringLiteral("quiz verdict"),
                  QStringLiteral("button %1 at world (%2, %3), counts %4/%5: Label2 \"%6\" with "
                                 "counts %7/%8, expected \"%9\" with %10/%11")
                      .arg(p.button)
                      .arg(p.world.x(), 0, 'g', 10)
                      .arg(p.world.y(), 0, 'g', 10)
                      .arg(right)
                      .arg(errors)
                      .arg(std::get<0>(actual))
                      .arg(std::get<1>(actual))
                      .arg(std::get<2>(actual))
                      .arg(std::get<0>(want))
                      .arg(std::get<1>(want))
                      .arg(std::get<2>(want)));
        }
    }

    // Runs after the program's click handler of clickable control n.
    void handlerRan(int n) {
        const QLatin1String name(clickableName(n));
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
            if (!(s.grid ? was.Array2Active : was.Array1Active)) {
                if (!sameLine(was, now) || !sameGrid(was, now) ||
                    form.Label1->text() != text(s.hint))
                    raise(QStringLiteral("sort guard"),
                          QStringLiteral("%1 without its array changed something").arg(name));
                continue;
            }
            const std::vector<double> old = currentValues(was), fresh = currentValues(now);
            std::vector<double> ordered = sorted(old);
            if (!s.ascending) std::reverse(ordered.begin(), ordered.end());
            if (fresh != ordered)
                raise(QStringLiteral("sort"),
                      QStringLiteral("%1 did not give the values in order").arg(name));
        }
        if (name == QLatin1String("Command1") || name == QLatin1String("Command6")) {
            const bool grid = name == QLatin1String("Command6");
            const double lowest = grid ? -89 : -99;
            const std::vector<double> v = currentValues(now);
            const bool kindOk = grid ? (now.Array2Active && !now.Array1Active)
                                     : (now.Array1Active && !now.Array2Active);
            const bool rangeOk = std::all_of(v.begin(), v.end(), [&](double x) {
                return x >= lowest && x <= 100 && std::floor(x) == x;
            });
            if (!kindOk || v.size() != (grid ? 100u : 10u) || !rangeOk)
                raise(QStringLiteral("generation"),
                      QStringLiteral("%1 made a wrong array").arg(name));
        }
        reference = form.wb;
    }

    void pressHandledCountCheck() {
        if (pressEvents != pressSignals)
            raise(QStringLiteral("press count"),
                  QStringLiteral("%1 presses reached the canvas, %2 were handled")
                      .arg(pressEvents)
                      .arg(pressSignals));
        // A left release on the canvas clicks it; a release beside it never does.
        if (clicks < clicksExpected || clicks > insideReleases)
            raise(QStringLiteral("canvas click"),
                  QStringLiteral("%1 clicks for %2 left releases of %3 on the canvas")
                      .arg(clicks)
                      .arg(clicksExpected)
                      .arg(insideReleases));
    }
};

Checker::Checker(Form1 &form) : form_(form), hooks_(std::make_unique<Hooks>(form)) {}
Checker::~Checker() = default;

QString Checker::summary() const {
    const Hooks &h = *hooks_;
    QString runs;
    for (int n = 0; n < clickableCount(); ++n)
        runs += QStringLiteral(" %1:%2")
                    .arg(QLatin1String(clickableName(n)))
                    .arg(h.handlerRuns[std::size_t(n)]);
    return QStringLiteral(
               "handlers%1; canvas presses %2 (right %3, wrong %4, scores %5), "
               "canvas clicks %6; from the keyboard %7 presses, %8 cursor keys; step player "
               "events %9, the furthest step %10; the menu %11")
        .arg(runs)
        .arg(h.pressesSeen)
        .arg(h.rights)
        .arg(h.wrongs)
        .arg(h.scores)
        .arg(h.canvasClicks)
        .arg(h.keyPresses)
        .arg(h.cursorMoves)
        .arg(h.traceEvents)
        .arg(QStringLiteral("%1, self mode %2 runs and %3 answers")
                 .arg(h.traceSteps)
                 .arg(h.self.runs())
                 .arg(h.self.answers()))
        .arg(QStringLiteral("%1 times, %2 dialogs, %3 arrays installed, %4 copies")
                 .arg(h.menus)
                 .arg(h.dialogs)
                 .arg(h.installs)
                 .arg(h.copies));
}

void Checker::beforeEvent(const Event &e) {
    beforeEvent();
    Hooks &h = *hooks_;
    const TracePlayer *p = form_.tracePlayer;
    const bool tracing = p && p->listing() != 0;
    const bool canvasPress = e.kind == Kind::CanvasPress || e.kind == Kind::CanvasEdge;
    h.self.before(form_, e);
    if (e.kind == Kind::Trace || e.kind == Kind::Self || (tracing && canvasPress)) {
        h.kept =
            Hooks::Kept{QByteArray(reinterpret_cast<const char *>(&form_.wb), sizeof(Workbench)),
                        form_.rng,
                        form_.Label1->text(),
                        form_.Label2->text(),
                        form_.consoleText(),
                        form_.Picture1->image(),
                        tracing && canvasPress};
        h.traceEvents += e.kind == Kind::Trace || e.kind == Kind::Self;
    }
}

void Checker::beforeEvent() {
    Hooks &h = *hooks_;
    h.kept.reset();
    h.viewReleases = 0;
    if (QWidget *view = form_.Picture1->findChild<QWidget *>(QStringLiteral("TraceView")))
        view->installEventFilter(&h);
    h.before = h.reference = form_.wb;
    h.handlers.clear();
    h.fault.reset();
    h.press.reset();
    h.pressEvents = h.pressSignals = h.clicksExpected = h.insideReleases = h.clicks = 0;
    h.cursorExpected.reset();
}

std::optional<Failure> Checker::afterEvent() {
    Hooks &h = *hooks_;
    h.pressHandledCountCheck();
    if (h.fault) return h.fault;
    if (auto f = h.self.after(form_)) return f;
    if (h.kept) {
        const Hooks::Kept &k = *h.kept;
        auto fail = [](const QString &detail) {
            return Failure{-1, QStringLiteral("step player"), detail};
        };
        if (QByteArray(reinterpret_cast<const char *>(&form_.wb), sizeof(Workbench)) != k.wb)
            return fail(QStringLiteral("the Workbench changed"));
        Random was = k.rng, now = form_.rng;
        for (int n = 0; n < 3; ++n)
            if (was.next() != now.next()) return fail(QStringLiteral("the generator moved"));
        if (form_.Label1->text() != k.label1 || form_.Label2->text() != k.label2)
            return fail(QStringLiteral("Label1 or Label2 changed"));
        if (form_.consoleText() != k.console) return fail(QStringLiteral("the console changed"));
        if (form_.Picture1->image() != k.canvas)
            return fail(QStringLiteral("the canvas image changed"));
        if (k.endsTrace && h.viewReleases && form_.tracePlayer->listing() != 0)
            return fail(QStringLiteral("a press on the canvas left the trace running"));
        if (form_.tracePlayer)
            h.traceSteps = std::max<long>(h.traceSteps, form_.tracePlayer->step());
    }
    // Using any of the program's own controls ends a trace before the control acts.
    if (!h.handlers.empty() && form_.tracePlayer && form_.tracePlayer->listing() != 0)
        return Failure{-1, QStringLiteral("step player"),
                       QStringLiteral("%1 ran and the trace goes on").arg(h.handlers.back())};
    // Nothing the pupil can do leaves a menu or a dialog over the window.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return Failure{-1, QStringLiteral("left open"),
                       QStringLiteral("%1 is still open")
                           .arg(QApplication::activePopupWidget()
                                    ? QApplication::activePopupWidget()->objectName()
                                    : QApplication::activeModalWidget()->objectName())};
    if (inputIntent) {
        const InputIntent intent = std::move(*inputIntent);
        inputIntent.reset();
        if (auto f = checkInput(form_, intent)) return f;
        h.menus += intent.menuShown;
        h.dialogs += intent.dialogShown;
        h.installs += intent.installs.has_value();
        h.copies += intent.copied;
        // The dialog's OK makes an array as the buttons do, without running their handlers.
        if (intent.installs) return checkState();
    }
    if (h.cursorExpected && form_.Picture1->cursorPosition() != *h.cursorExpected)
        return Failure{-1, QStringLiteral("keyboard cursor"),
                       QStringLiteral("the cursor at %1, expected at %2")
                           .arg(form_.Picture1->cursorPosition())
                           .arg(*h.cursorExpected)};
    // The arrays and the quiz targets change only through the buttons that make or sort.
    auto ran = [&](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&](const char *name) {
            return std::find(h.handlers.begin(), h.handlers.end(), QLatin1String(name)) !=
                   h.handlers.end();
        });
    };
    const Workbench &was = h.before, &now = form_.wb;
    if (!sameGrid(was, now) && !ran({"Command6", "Command12", "Command13"}))
        return Failure{-1, QStringLiteral("stray write"), QStringLiteral("the grid changed")};
    if (was.Array1Active && now.Array1Active && !sameLine(was, now) &&
        !ran({"Command1", "Command11", "Command14"}))
        return Failure{-1, QStringLiteral("stray write"), QStringLiteral("Array1 changed")};
    if ((was.MinIndex != now.MinIndex || was.MaxIndex != now.MaxIndex) &&
        !ran({"Command1", "Command6"}))
        return Failure{-1, QStringLiteral("stray write"), QStringLiteral("a quiz target moved")};
    // "Очистка" leaves exactly the axes a fresh window draws.
    const Canvas &c = *form_.Picture1;
    if (!h.handlers.empty() && h.handlers.back() == QLatin1String("Command8") && c.isVisible() &&
        !c.size().isEmpty()) {
        const QImage &bare = h.freshAxes();
        if (c.image() != bare) {
            const testsupport::Difference d = testsupport::differenceOf(c.image(), bare);
            return Failure{-1, QStringLiteral("bare axes"),
                           QStringLiteral("after Command8 the canvas is not a fresh window's "
                                          "axes: %1")
                               .arg(testsupport::describeDifference(d))};
        }
    }
    return checkState();
}

std::optional<Failure> Checker::checkState() {
    const Form1 &f = form_;
    const Workbench &wb = f.wb;
    auto fail = [](const char *check, const QString &detail) {
        return std::optional<Failure>(Failure{-1, QString::fromLatin1(check), detail});
    };
    if (wb.Array1Active && wb.Array2Active)
        return fail("modes", QStringLiteral("both arrays active"));
    for (int k = 1; k <= 100; ++k)
        if (!whole(wb.Array1[k]))
            return fail("values", QStringLiteral("Array1(%1) = %2").arg(k).arg(wb.Array1[k]));
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            if (!whole(wb.Array2[i][j]))
                return fail(
                    "values",
                    QStringLiteral("Array2(%1, %2) = %3").arg(i).arg(j).arg(wb.Array2[i][j]));
    if (!(wb.CorrectCount == 0 || wb.CorrectCount == 1) || wb.ErrorCount < 0 || wb.ErrorCount > 3)
        return fail("counts", QStringLiteral("CorrectCount %1, ErrorCount %2")
                                  .arg(wb.CorrectCount)
                                  .arg(wb.ErrorCount));
    if (wb.MarkMin && wb.MarkMax) return fail("marks", QStringLiteral("both marks set"));

    const Canvas &c = *f.Picture1;
    if (c.drawWidth() != 1)
        return fail("canvas state", QStringLiteral("draw width %1").arg(c.drawWidth()));
    if (c.foreColour() != QColor(Qt::black) && c.foreColour() != hooks_->startColour)
        return fail("canvas state", QStringLiteral("fore colour %1").arg(c.foreColour().name()));
    if (c.bold()) return fail("canvas state", QStringLiteral("bold on"));
    if (c.cursorPosition() < 0 || c.cursorPosition() > c.cursorPointCount() ||
        (c.cursorPosition() && !c.hasFocus()))
        return fail("keyboard cursor", QStringLiteral("the cursor at %1 of %2 points, focus %3")
                                           .arg(c.cursorPosition())
                                           .arg(c.cursorPointCount())
                                           .arg(c.hasFocus()));
    if (c.fontSize() != 10)
        return fail("canvas state", QStringLiteral("font %1").arg(c.fontSize()));
    if (!c.size().isEmpty() &&
        (c.image().isNull() || c.image().size() != c.size() * c.devicePixelRatioF()))
        return fail("canvas image", QStringLiteral("image %1 x %2 for a canvas of %3 x %4")
                                        .arg(c.image().width())
                                        .arg(c.image().height())
                                        .arg(c.width())
                                        .arg(c.height()));

    // The fast canvas against its plain twin, when the run keeps one: every few events, as
    // the comparison costs as much as the event, and whenever the window is checked alone.
    const bool compareNow = hooks_->checks++ % kPlainEvery == 0;
    if (const QImage *plain = compareNow ? c.plainTwinImage() : nullptr) {
        const testsupport::Difference d = testsupport::differenceOf(c.image(), *plain);
        if (!testsupport::closeEnough(d))
            return fail("plain canvas", QStringLiteral("the canvas against its plain twin: %1")
                                            .arg(testsupport::describeDifference(d)));
    }

    if (!label1Texts().contains(f.Label1->text()))
        return fail("texts", QStringLiteral("Label1 \"%1\"").arg(f.Label1->text()));
    if (!label2Texts().contains(f.Label2->text()))
        return fail("texts", QStringLiteral("Label2 \"%1\"").arg(f.Label2->text()));
    if (f.Command2->text() != text(Text::Question1) && f.Command2->text() != text(Text::Question2))
        return fail("texts", QStringLiteral("Command2 \"%1\"").arg(f.Command2->text()));
    const QStringList lines = f.consoleText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (!consoleLineOk(line)) return fail("console", QStringLiteral("line \"%1\"").arg(line));
    // The last listing on the console is the current array as it stands: one line, or the
    // grid's ten in storage order.
    if (wb.Array1Active || wb.Array2Active) {
        QStringList listed;
        for (const QString &line : lines)
            if (isListing(line)) listed << line;
        QStringList expected;
        if (wb.Array2Active) {
            const std::vector<float> cells = testsupport::gridInStorageOrder(wb);
            for (int j = 0; j < kGridSide; ++j)
                expected << testsupport::listingOf(std::vector<float>(
                    cells.begin() + j * kGridSide, cells.begin() + (j + 1) * kGridSide));
        } else {
            expected << testsupport::listingOf(testsupport::lineValues(wb));
        }
        const QStringList last = listed.mid(std::max(0, int(listed.size() - expected.size())));
        if (!listed.isEmpty() && last != expected)
            return fail("console listing",
                        QStringLiteral("the console lists \"%1\", the array is \"%2\"")
                            .arg(last.join(QLatin1Char('|')), expected.join(QLatin1Char('|'))));
    }

    // Help pictures: picture k shows exactly while the scroll bar stands at k.
    const QLabel *images[] = {f.Image1, f.Image2, f.Image3, f.Image4};
    for (int k = 1; k <= 4; ++k)
        if (images[k - 1]->isVisibleTo(&form_) != (f.HScroll1->value() == k))
            return fail("help pictures", QStringLiteral("Image%1 visible %2 at scroll value %3")
                                             .arg(k)
                                             .arg(images[k - 1]->isVisibleTo(&form_))
                                             .arg(f.HScroll1->value()));

    // Layout against the lower right corner, from the table's numbers.
    const int W = f.width() * kTwipsPerPixel, H = f.height() * kTwipsPerPixel;
    for (const testsupport::Anchor &a : testsupport::kAnchors) {
        const QWidget *w = f.findChild<QWidget *>(QLatin1String(a.name));
        const QPoint want(px(W - a.a), px(H - a.b));
        if (w->pos() != want)
            return fail("layout",
                        QStringLiteral("%1 at (%2, %3), expected (%4, %5) for %6 x %7 twips")
                            .arg(QLatin1String(a.name))
                            .arg(w->x())
                            .arg(w->y())
                            .arg(want.x())
                            .arg(want.y())
                            .arg(W)
                            .arg(H));
    }
    const bool large = W >= kLargeWidth || H >= kLargeHeight;
    const QRect canvasWant(px(W - (large ? 12000 : 11000)), px(H - (large ? 9150 : 8150)),
                           px(large ? 8335 : 7335), px(large ? 8335 : 7335));
    if (c.geometry() != canvasWant)
        return fail("layout", QStringLiteral("Picture1 at %1,%2 %3x%4 for %5 x %6 twips")
                                  .arg(c.x())
                                  .arg(c.y())
                                  .arg(c.width())
                                  .arg(c.height())
                                  .arg(W)
                                  .arg(H));
    // The step player stands under the listing on show and nowhere else; a trace runs on the
    // current array, on the listing on show, and shows over the canvas and the listing.
    if (const TracePlayer *p = f.tracePlayer) {
        const int shown = f.HScroll1->value();
        const bool listingShown = shown >= 1 && shown <= listings::kCount;
        if (p->isVisibleTo(&form_) != listingShown)
            return fail("step player", QStringLiteral("panel visible %1 at scroll value %2")
                                           .arg(p->isVisibleTo(&form_))
                                           .arg(shown));
        const QWidget *view = f.Picture1->findChild<QWidget *>(QStringLiteral("TraceView"));
        const QWidget *band = f.findChild<QWidget *>(QStringLiteral("TraceBand"));
        const bool tracing = p->listing() != 0;
        if (!view || !band || view->isVisibleTo(&form_) != tracing ||
            band->isVisibleTo(&form_) != tracing)
            return fail("step player", QStringLiteral("overlays shown %1, %2 with listing %3")
                                           .arg(view && view->isVisibleTo(&form_))
                                           .arg(band && band->isVisibleTo(&form_))
                                           .arg(p->listing()));
        if (tracing) {
            std::vector<double> traced;
            for (const QVariant &v : p->values()) traced.push_back(v.toDouble());
            // Between a(i) = a(i + 1) and a(i + 1) = r, the value a(i) had is in r.
            if (const trace::Step &s = p->cursor()->step(); s.line == listings::Line::MoveDown)
                traced[size_t(s.written) - 1] = double(s.variable);
            const int lines = int(listings::listing(p->listing()).lines.size());
            if (p->listing() != shown || p->step() < 1 || p->step() > p->steps() || p->line() < 1 ||
                p->line() > lines || sorted(traced) != sorted(currentValues(wb)))
                return fail("step player",
                            QStringLiteral("listing %1 (scroll %2), step %3 of %4, line %5, "
                                           "%6 values for an array of %7")
                                .arg(p->listing())
                                .arg(shown)
                                .arg(p->step())
                                .arg(p->steps())
                                .arg(p->line())
                                .arg(traced.size())
                                .arg(currentValues(wb).size()));
        }
    }
    const double consolePoints = f.console.font().pointSizeF();
    if (consolePoints != 10 && consolePoints != 20)
        return fail("layout", QStringLiteral("console font %1").arg(consolePoints));
    return std::nullopt;
}

long Checker::handlerRuns(int index) const { return hooks_->handlerRuns.at(std::size_t(index)); }

std::optional<Failure> run(const std::vector<Event> &events, std::uint64_t programSeed, bool trace,
                           const std::function<void(const Checker &)> &atEnd) {
    // The simulated mouse clock grows by half a second a click; long shrinking sessions
    // would carry it past the range of its int.
    if (QTest::lastMouseTimestamp > 1'000'000'000) QTest::lastMouseTimestamp = 0;
    Form1 form;
    form.rng.seed(programSeed);
    form.rng.setClock([] { return 36000.0; });
    form.Picture1->setPlainTwin(true);  // every drawing also made plain, to compare with
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return Failure{-1, QStringLiteral("start"), QStringLiteral("window not exposed")};
    // Keys go to the focus widget of the active window, as on the pupil's desktop.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return Failure{-1, QStringLiteral("start"), QStringLiteral("window not active")};
    Checker checker(form);
    if (auto f = checker.checkState()) return f;
    for (std::size_t n = 0; n < events.size(); ++n) {
        const Event &e = events[n];
        if (trace) qInfo("event %zu: %s", n, qPrintable(describe(e)));
        checker.beforeEvent(e);

        perform(form, e);
        // Paints now and then, so the paint handlers run too without costing every event.
        if (n % 8 == 7 || e.kind == Kind::Resize) QCoreApplication::processEvents();
        if (auto f = checker.afterEvent()) {
            f->index = static_cast<int>(n);
            return f;
        }
    }
    if (atEnd) atEnd(checker);
    form.close();
    return std::nullopt;
}

}  // namespace monkey
