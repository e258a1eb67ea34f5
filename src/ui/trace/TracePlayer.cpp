#include "trace/TracePlayer.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "arrays/StoredArray.h"
#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "text/Utf8.h"
#include "trace/LineBand.h"
#include "trace/Narration.h"
#include "trace/PanelButton.h"
#include "trace/Scene.h"
#include "trace/SelfPanel.h"
#include "trace/TaskStrip.h"
#include "trace/TraceView.h"
#include "trace/Variants.h"

namespace {
constexpr int kGap = 4;                   // between the picture and the panel, logical pixels
constexpr int kMargin = 2, kSpacing = 2;  // around and between the panel's controls
constexpr double kFontPoints = 9;         // the panel's type, smaller than the window's

// The step's counts and variables change at every step with the narration: a screen reader
// hears the narration, and reads these when the pupil goes to them. The label's widget name
// is set, so that a new text raises no change of name; what it says is its text.
class QuietLabelAccessible : public QAccessibleWidget {
public:
    explicit QuietLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *quietLabels(const QString &, QObject *object) {
    auto *label = qobject_cast<QLabel *>(object);
    if (!label || !label->parent() || label->parent()->objectName() != QLatin1String("TracePlayer"))
        return nullptr;
    const QString name = label->objectName();
    return name == QLatin1String("TraceStatus") ? new QuietLabelAccessible(label) : nullptr;
}

QString speedText(int stepsPerSecond) {
    return text(Text::TraceSpeed)
        .arg(QString::number(stepsPerSecond),
             trace::pluralWord(stepsPerSecond, Text::TraceStepWords));
}
}  // namespace

TracePlayer::TracePlayer(Form1 *form) : QWidget(form), form_(form) {
    setObjectName(QStringLiteral("TracePlayer"));
    setAccessibleName(text(Text::TracePlayerName));
    QFont f(installedDesignFamily());
    f.setPointSizeF(kFontPoints);
    setFont(f);
    setAutoFillBackground(true);  // the console text beneath stays hidden, as under a picture

    auto button = [this](const char *name, const char *caption, const char *accessible,
                         const char *does, void (TracePlayer::*action)()) {
        auto *b = new PanelButton(text(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(text(accessible));
        b->setAccessibleDescription(text(does));
        b->setToolTip(text(accessible));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    first_ = button("TraceFirst", Text::TraceFirst, Text::TraceFirstName, Text::TraceFirstDoes,
                    &TracePlayer::first);
    back_ = button("TraceBack", Text::TraceBack, Text::TraceBackName, Text::TraceBackDoes,
                   &TracePlayer::back);
    play_ = button("TracePlay", Text::TracePlay, Text::TracePlayName, Text::TracePlayDoes,
                   &TracePlayer::togglePlay);
    step_ = button("TraceStep", Text::TraceStep, Text::TraceStepName, Text::TraceStepDoes,
                   &TracePlayer::forward);
    last_ = button("TraceLast", Text::TraceLast, Text::TraceLastName, Text::TraceLastDoes,
                   &TracePlayer::last);
    pass_ = button("TracePass", Text::TracePass, Text::TracePassName, Text::TracePassDoes,
                   &TracePlayer::toPassEnd);
    task_ = button("TraceTask", Text::TaskButton, Text::TaskButton, Text::TaskButtonDoes,
                   &TracePlayer::toggleTask);
    taskStrip_ = new TaskStrip(form, this);
    taskStrip_->hide();
    taskStrip_->goToStep = [this](int k, trace::Variant v) { showTaskStep(k, v); };
    taskStrip_->resized = [this] { arrange(); };

    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setObjectName(QStringLiteral("TraceSpeed"));
    speed_->setAccessibleName(text(Text::TraceSpeedName));
    // The slider's positions are the speeds it offers, from one step a second to several
    // passes of the grid's sort.
    speed_->setRange(0, int(trace::Playback::speeds().size()) - 1);
    speed_->setPageStep(3);
    speed_->setFocusPolicy(Qt::StrongFocus);
    speedLabel_ = new QLabel(this);
    selfToggle_ = button("TraceSelf", Text::TraceSelf, Text::TraceSelfName, Text::TraceSelfDoes,
                         &TracePlayer::toggleSelf);
    selfToggle_->setCheckable(true);
    // A screen reader toggles it without a click: self mode follows the state, not the click.
    disconnect(selfToggle_, &QPushButton::clicked, this, nullptr);
    connect(selfToggle_, &QPushButton::toggled, this, &TracePlayer::toggleSelf);
    connect(speed_, &QSlider::valueChanged, this,
            [this](int at) { setSpeed(trace::Playback::speeds()[size_t(at)]); });

    // The labels take the panel's width whatever they say, so a new text never moves a
    // control; the narration gets room for three lines.
    auto label = [this] {
        auto *l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        return l;
    };
    // The step, the counts and the variables, in two lines that break between them, never
    // inside one: on the grid they take the two lines whole.
    status_ = label();
    status_->setObjectName(QStringLiteral("TraceStatus"));
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    static const bool quiet = (QAccessible::installFactory(quietLabels), true);
    (void)quiet;
    status_->setAccessibleName(status_->objectName());
    narration_ = label();
    narration_->setObjectName(QStringLiteral("TraceNarration"));
    narration_->setWordWrap(true);
    narration_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    narration_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    narration_->setMinimumHeight(3 * narration_->fontMetrics().lineSpacing());

    for (QPushButton *b : {first_, back_, play_, step_, last_, pass_, task_}) b->setMinimumWidth(0);

    // The clock ticks the playback; the playback says when it changed, and the panel shows it.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { playback_.tick(); });
    playback_.changed = [this] { showPlayback(); };
    // Self mode holds every decision for the pupil; a jump past one shows the listing's answer.
    self_ = new SelfPanel(this, playback_);
    self_->resized = [this] { relayout(); };
    selfToggle_->raise();  // over the answers' row, which leaves it room
    playback_.setGate(
        [this](const trace::Trace &t, int k) { return self_->on() && trace::isDecision(t, k); });
    playback_.passed = [this](int) { self_->passed(); };
    setSpeed(kStartSpeed);

    view_ = new TraceView(form->Picture1);
    view_->left = [this] { end(); };
    band_ = new LineBand(form->Image1);
    band_->hide();
    view_->hide();
    hide();
}

// The overlays are children of the pictures they cover, not of the panel.
TracePlayer::~TracePlayer() {
    playback_.changed = nullptr;
    delete view_;
    delete band_;
}

int TracePlayer::listing() const { return playback_.running() ? currentTrace()->listing() : 0; }
int TracePlayer::step() const { return playback_.index() + 1; }
int TracePlayer::steps() const { return playback_.running() ? currentTrace()->size() : 0; }
int TracePlayer::line() const {
    return playback_.running() ? listings::listing(listing()).indexOf(cursor()->step().line) + 1
                               : 0;
}
int TracePlayer::comparisons() const { return cursor() ? cursor()->step().comparisons : 0; }
int TracePlayer::swaps() const { return cursor() ? cursor()->step().swaps : 0; }
int TracePlayer::updates() const { return cursor() ? cursor()->step().updates : 0; }
QString TracePlayer::narration() const { return narration_->text(); }

QVariantList TracePlayer::values() const {
    QVariantList list;
    if (!cursor()) return list;
    for (int p = 1; p <= currentTrace()->count(); ++p) list << double(cursor()->values()[p]);
    return list;
}

// The listing on show: the panel stands under it and says what it does; a trace of another
// listing, or of none, ends.
void TracePlayer::followListing() {
    end();
    const int value = form_->HScroll1->value();
    if (value < 1 || value > listings::kCount) {
        taskStrip_->close();  // a new array hides the listing: its task goes with it
        hide();
        return;
    }
    bandImage_ = form_->helpImage(value);
    pass_->setEnabled(listings::listing(value).isSort());  // a search makes no passes
    band_->setParent(bandImage_);
    band_->hide();
    place();
    showIdle();
    show();
    raise();
    taskStrip_->follow();
}

void TracePlayer::followWindow() {
    if (isVisible()) place();
    if (view_->isVisible()) view_->relayout(coveredLeft());
}

// How much of the canvas's left edge the listing on show covers.
int TracePlayer::coveredLeft() const {
    return bandImage_ ? std::max(0, bandImage_->geometry().right() + 1 - form_->Picture1->x()) : 0;
}

// The panel is laid out by hand, not by a QLayout: a label's new text then asks no layout
// pass (which would measure every label's text again) at each step, only its own repaint.
void TracePlayer::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    arrange();
}

void TracePlayer::arrange() {
    const int w = width() - 2 * kMargin;
    const int line = fontMetrics().lineSpacing();
    const int buttonHeight = first_->sizeHint().height();
    // The seven buttons share the width, play/pause, the pass and the task a little more.
    const int weights[] = {2, 2, 3, 2, 2, 3, 3};
    QPushButton *buttons[] = {first_, back_, play_, step_, last_, pass_, task_};
    const int share = w - 6 * kSpacing;
    int x = kMargin, used = 0, total = 0;
    for (int weight : weights) total += weight;
    for (int n = 0; n < 7; ++n) {
        used += weights[n];
        const int right = kMargin + n * kSpacing + share * used / total;
        buttons[n]->setGeometry(x, kMargin, right - x, buttonHeight);
        x = right + kSpacing;
    }
    int y = kMargin + buttonHeight + kSpacing;
    // As wide as its widest text, so the slider stays put while the speed changes.
    int speedWidth = 0;
    for (int speed : trace::Playback::speeds())
        speedWidth =
            std::max(speedWidth, speedLabel_->fontMetrics().horizontalAdvance(speedText(speed)));
    const int row = std::max(line, speed_->sizeHint().height());
    // «Сам» at the row's end, as wide as its caption; in self mode the answers take the
    // speed's place, and the question, the score and the verdict stand under them. The open
    // task strip takes the speed's row and the foot of the panel.
    const int selfWidth = selfToggle_->fontMetrics().horizontalAdvance(selfToggle_->text()) +
                          4 * fontMetrics().averageCharWidth();
    const bool task = taskStrip_->isVisibleTo(this);
    const bool self = self_->on();
    selfToggle_->setVisible(self || !task);
    selfToggle_->setGeometry(kMargin + w - selfWidth, y, selfWidth, row);
    speedLabel_->setVisible(!task && !self);
    speed_->setVisible(!task && !self);
    if (self) {
        self_->setGeometry(kMargin, y, w, self_->heightFor(w, selfWidth + kSpacing));
        y += self_->height() + kSpacing;
    } else if (!task) {
        speedLabel_->setGeometry(kMargin, y, speedWidth, row);
        speed_->setGeometry(kMargin + speedWidth + kSpacing, y,
                            w - speedWidth - selfWidth - 2 * kSpacing, row);
        y += row + kSpacing;
    }
    int bottom = height() - kMargin;
    if (task) {
        const int tall = std::min(taskStrip_->heightFor(w), std::max(0, bottom - y));
        taskStrip_->setGeometry(kMargin, bottom - tall, w, tall);
        bottom = taskStrip_->y() - kSpacing;
    }
    // Room for two lines of the status, as the font lays them out; above the open strip it
    // shows where the panel has room for it, and so does the narration.
    const int twoLines =
        status_->fontMetrics()
            .boundingRect(QRect(0, 0, w, 1000), Qt::TextWordWrap, QStringLiteral("0\n0"))
            .height();
    status_->setGeometry(kMargin, y, w, twoLines);
    status_->setVisible(!task || y + twoLines <= bottom);
    y += twoLines + kSpacing;
    narration_->setGeometry(kMargin, y, w, 0);
    narration_->setVisible(!task || y + line <= bottom);
    fitNarration();
}

// The narration is as tall as its text, three lines at least, within the panel: a new text
// then repaints the lines it takes, not all the free height of the panel beneath them.
void TracePlayer::fitNarration() {
    const QRect now = narration_->geometry();
    const int bottom =
        taskStrip_->isVisibleTo(this) ? taskStrip_->y() - kSpacing : height() - kMargin;
    const int room = std::max(0, bottom - now.y());
    const int tall = std::min(
        room, std::max(narration_->minimumHeight(), narration_->heightForWidth(now.width())));
    if (tall != now.height()) narration_->setGeometry(now.x(), now.y(), now.width(), tall);
}

void TracePlayer::place() {
    if (!bandImage_) return;
    const QRect image = bandImage_->geometry();
    const int top = image.bottom() + 1 + kGap;
    const int height = std::max(0, form_->height() - top - kGap);
    // No wider than the text surface: the canvas and Label1 stand to its right.
    const int right = std::min(form_->Picture1->x(), form_->Label1->x());
    setGeometry(image.left(), top, std::max(0, std::min(image.width(), right - image.left())),
                height);
    band_->setGeometry(bandImage_->rect());
}

bool TracePlayer::ensureTrace() {
    if (playback_.running()) return true;
    const int number = form_->HScroll1->value();
    const StoredArray array = storedArray(form_->wb);
    if (number < 1 || number > listings::kCount || !array.count) {
        setNarration(text(Text::MakeAnyArray));
        return false;
    }
    view_->relayout(coveredLeft());
    view_->show();
    view_->raise();
    band_->setGeometry(bandImage_->rect());
    band_->show();
    band_->raise();
    playback_.start(number, array.values, array.count);
    return true;
}

// After every change of the playback: the clock follows it, and the step's scene goes to the
// panel's texts, the band and the view.
void TracePlayer::showPlayback() {
    if (!playback_.playing()) {
        timer_.stop();
    } else {
        if (timer_.interval() != playback_.interval()) timer_.setInterval(playback_.interval());
        if (!timer_.isActive()) timer_.start();
    }
    play_->setText(text(playback_.playing() ? Text::TracePause : Text::TracePlay));
    if (!playback_.running()) {
        view_->forget();
        view_->hide();
        band_->hide();
        showIdle();
        return;
    }
    const trace::Scene scene = trace::sceneOf(*currentTrace(), *cursor());
    status_->setText(scene.status + QStringLiteral("   ") + scene.variables);
    // A decision waiting for the pupil does not say the listing's answer.
    setNarration(self_->waiting() ? text(Text::SelfWaits) : scene.narration);
    band_->setLine(scene.listing, scene.line, scene.count);
    view_->showScene(scene);
    self_->follow();
}

void TracePlayer::setNarration(const QString &said) {
    if (narration_->text() == said) return;
    // Screen readers hear each step: the label's accessible name is its text, and QLabel
    // raises the name's change itself, which the AT-SPI bridge passes on as a property
    // change of accessible-name (scripts/atspi.sh checks it there).
    narration_->setText(said);
    fitNarration();
}

void TracePlayer::showIdle() {
    status_->clear();
    setNarration(text(storedArray(form_->wb).count ? Text::TraceIdle : Text::MakeAnyArray));
    play_->setText(text(Text::TracePlay));
}

void TracePlayer::first() {
    if (ensureTrace()) playback_.first();
}

// A first step forward or back shows the trace's first step.
void TracePlayer::back() {
    const bool fresh = !playback_.running();
    if (ensureTrace() && !fresh) playback_.back();
}

void TracePlayer::forward() {
    const bool fresh = !playback_.running();
    if (ensureTrace() && !fresh) playback_.forward();
}

void TracePlayer::last() {
    if (ensureTrace()) playback_.last();
}

void TracePlayer::toPassEnd() {
    if (ensureTrace()) playback_.toPassEnd();
}

// A task's deciding step, on the run of the listing its question is about: the trace starts
// again, changed as the question's listing is, where it is another run.
void TracePlayer::showTaskStep(int k, trace::Variant variant) {
    if (!ensureTrace()) return;
    const int number = currentTrace()->listing();
    const listings::Description wanted = trace::describe(number, variant);
    if (!(currentTrace()->description() == wanted)) {
        const StoredArray array = storedArray(form_->wb);
        playback_.start(number, array.values, array.count, wanted);
    }
    goTo(k + 1);
}

void TracePlayer::goTo(int step) {
    if (ensureTrace()) playback_.goTo(step - 1);
}

void TracePlayer::togglePlay() {
    if (playback_.playing()) {
        playback_.pause();
        return;
    }
    if (ensureTrace()) playback_.play();
}

void TracePlayer::setSpeed(int stepsPerSecond) {
    stepsPerSecond = std::clamp(stepsPerSecond, kMinSpeed, kMaxSpeed);
    const std::vector<int> &speeds = trace::Playback::speeds();
    const int at =
        int(std::find(speeds.begin(), speeds.end(), trace::Playback::nearestSpeed(stepsPerSecond)) -
            speeds.begin());
    if (speed_->value() != at) {
        const QSignalBlocker quiet(speed_);
        speed_->setValue(at);
    }
    speedLabel_->setText(speedText(stepsPerSecond));
    playback_.setSpeed(stepsPerSecond);
    timer_.setInterval(playback_.interval());
}

void TracePlayer::end() {
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    const bool self = self_->on();
    if (self) leaveSelf();
    playback_.end();
    if (self) setNarration(self_->summary());
}

void TracePlayer::toggleSelf() {
    if (!selfToggle_->isChecked()) {
        leaveSelf();
        if (playback_.running()) setNarration(self_->summary());
        return;
    }
    end();
    const int listing = form_->HScroll1->value();
    if (listing >= 1 && listing <= listings::kCount) self_->begin(listing);
    if (!self_->on() || !ensureTrace()) {
        leaveSelf();
        setNarration(text(Text::MakeAnyArray));
        return;
    }
    relayout();
    playback_.play();
}

void TracePlayer::leaveSelf() {
    self_->leave();
    const QSignalBlocker quiet(selfToggle_);
    selfToggle_->setChecked(false);
    relayout();
}

void TracePlayer::relayout() {
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

// A handler of the window has run (the array may have changed): a question of the old array
// goes, and the open strip asks of the new one.
void TracePlayer::followArray() {
    if (taskStrip_->isVisibleTo(this)) taskStrip_->follow();
}

void TracePlayer::toggleTask() {
    if (taskStrip_->isVisibleTo(this))
        taskStrip_->close();
    else
        taskStrip_->open();
    arrange();
}

void TracePlayer::openTaskCode(int code) {
    taskStrip_->openCode(code);
    arrange();
}

QString TracePlayer::taskKind() const { return taskStrip_->kind(); }
int TracePlayer::taskPass() const { return taskStrip_->pass(); }
int TracePlayer::taskPosition() const { return taskStrip_->position(); }
QString TracePlayer::taskVariant() const { return taskStrip_->variant(); }
int TracePlayer::taskAnswer() const { return taskStrip_->answer(); }
int TracePlayer::tasksAsked() const { return taskStrip_->tasksAsked(); }
int TracePlayer::tasksSolved() const { return taskStrip_->tasksSolved(); }
int TracePlayer::tasksShown() const { return taskStrip_->tasksShown(); }
QString TracePlayer::taskCode() const { return taskStrip_->code(); }

bool TracePlayer::playerKey(int key) {
    switch (key) {
        case Qt::Key_Space:
            togglePlay();
            return true;
        case Qt::Key_Left:
            back();
            return true;
        case Qt::Key_Right:
            forward();
            return true;
        case Qt::Key_Home:
            first();
            return true;
        case Qt::Key_End:
            last();
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            setSpeed(trace::Playback::faster(playback_.speed()));
            return true;
        case Qt::Key_Minus:
            setSpeed(trace::Playback::slower(playback_.speed()));
            return true;
        case Qt::Key_Escape:
            end();
            return true;
        default:
            return false;
    }
}

// Keys come here that the focused button or slider did not take: Space and Enter press a
// button, the arrows move the slider.
void TracePlayer::keyPressEvent(QKeyEvent *event) {
    if (self_->takeKey(*event)) return;
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !playerKey(event->key()))
        QWidget::keyPressEvent(event);
}
