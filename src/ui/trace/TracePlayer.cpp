#include "trace/TracePlayer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>

#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "trace/Narration.h"
#include "trace/TraceOverlays.h"

namespace {
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

constexpr int kGap = 4;                   // between the picture and the panel, logical pixels
constexpr int kMargin = 2, kSpacing = 2;  // around and between the panel's controls
constexpr double kFontPoints = 9;         // the panel's type, smaller than the window's
// The speeds + and - step through.
constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50};

// The controls that are the program's own: using one ends a trace before it acts.
std::vector<QWidget *> programControls(Form1 &f) {
    return {f.Command1,  f.Command2,  f.Command3,  f.Command4,  f.Command5,  f.Command6,
            f.Command7,  f.Command8,  f.Command9,  f.Command10, f.Command11, f.Command12,
            f.Command13, f.Command14, f.Command15, f.Command16, f.Check1,    f.HScroll1};
}

QString speedText(int stepsPerSecond) {
    return text(Text::TraceSpeed)
        .arg(QString::number(stepsPerSecond),
             trace::pluralWord(stepsPerSecond, Text::TraceStepWords));
}

bool isFocusKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift ||
           key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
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
                         void (TracePlayer::*action)()) {
        auto *b = new QPushButton(text(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(text(accessible));
        b->setToolTip(text(accessible));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    first_ = button("TraceFirst", Text::TraceFirst, Text::TraceFirstName, &TracePlayer::first);
    back_ = button("TraceBack", Text::TraceBack, Text::TraceBackName, &TracePlayer::back);
    play_ = button("TracePlay", Text::TracePlay, Text::TracePlayName, &TracePlayer::togglePlay);
    step_ = button("TraceStep", Text::TraceStep, Text::TraceStepName, &TracePlayer::forward);
    last_ = button("TraceLast", Text::TraceLast, Text::TraceLastName, &TracePlayer::last);
    pass_ = button("TracePass", Text::TracePass, Text::TracePassName, &TracePlayer::toPassEnd);

    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setObjectName(QStringLiteral("TraceSpeed"));
    speed_->setAccessibleName(text(Text::TraceSpeedName));
    speed_->setRange(kMinSpeed, kMaxSpeed);
    speed_->setValue(kStartSpeed);
    speed_->setFocusPolicy(Qt::StrongFocus);
    speedLabel_ = new QLabel(this);
    connect(speed_, &QSlider::valueChanged, this, &TracePlayer::setSpeed);

    // The labels take the panel's width whatever they say, so a new text never moves a
    // control; the narration gets room for three lines.
    auto label = [this] {
        auto *l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        return l;
    };
    status_ = label();
    variables_ = label();
    narration_ = label();
    narration_->setObjectName(QStringLiteral("TraceNarration"));
    narration_->setWordWrap(true);
    narration_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    narration_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    narration_->setMinimumHeight(3 * narration_->fontMetrics().lineSpacing());

    for (QPushButton *b : {first_, back_, play_, step_, last_, pass_}) b->setMinimumWidth(0);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TracePlayer::tick);
    setSpeed(kStartSpeed);

    view_ = new TraceView(form->Picture1, this);
    band_ = new LineBand(form->Image1);
    band_->hide();
    view_->hide();

    for (QWidget *control : programControls(*form)) control->installEventFilter(this);
    form->Picture1->installEventFilter(this);  // its keys answer the quiz
    form->installEventFilter(this);            // its resizes
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>()) child->installEventFilter(this);
    hide();
}

// The overlays are children of the pictures they cover, not of the panel.
TracePlayer::~TracePlayer() {
    delete view_;
    delete band_;
}

int TracePlayer::listing() const { return trace_ ? trace_->listing() : 0; }
int TracePlayer::step() const { return cursor_ ? cursor_->index() + 1 : 0; }
int TracePlayer::steps() const { return trace_ ? trace_->size() : 0; }
int TracePlayer::line() const {
    return trace_ ? listings::listing(trace_->listing()).indexOf(cursor_->step().line) + 1 : 0;
}
int TracePlayer::comparisons() const { return cursor_ ? cursor_->step().comparisons : 0; }
int TracePlayer::swaps() const { return cursor_ ? cursor_->step().swaps : 0; }
int TracePlayer::updates() const { return cursor_ ? cursor_->step().updates : 0; }
QString TracePlayer::narration() const { return narration_->text(); }

QVariantList TracePlayer::values() const {
    QVariantList list;
    if (!cursor_) return list;
    for (int p = 1; p <= trace_->count(); ++p) list << double(cursor_->values()[p]);
    return list;
}

// The listing on show: the panel stands under it and says what it does; a trace of another
// listing, or of none, ends.
void TracePlayer::followListing() {
    end();
    const int value = form_->HScroll1->value();
    QLabel *images[] = {form_->Image1, form_->Image2, form_->Image3, form_->Image4};
    if (value < 1 || value > listings::kCount) {
        hide();
        return;
    }
    bandImage_ = images[value - 1];
    pass_->setEnabled(listings::listing(value).isSort());  // a search makes no passes
    band_->setParent(bandImage_);
    band_->hide();
    place();
    showIdle();
    show();
    raise();
}

// The panel is laid out by hand, not by a QLayout: a label's new text then asks no layout
// pass (which would measure every label's text again) at each step, only its own repaint.
void TracePlayer::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int w = width() - 2 * kMargin;
    const int line = fontMetrics().lineSpacing();
    const int buttonHeight = first_->sizeHint().height();
    // The six buttons share the width, play/pause and the pass a little more.
    const int weights[] = {2, 2, 3, 2, 2, 3};
    QPushButton *buttons[] = {first_, back_, play_, step_, last_, pass_};
    const int share = w - 5 * kSpacing;
    int x = kMargin, used = 0, total = 0;
    for (int weight : weights) total += weight;
    for (int n = 0; n < 6; ++n) {
        used += weights[n];
        const int right = kMargin + n * kSpacing + share * used / total;
        buttons[n]->setGeometry(x, kMargin, right - x, buttonHeight);
        x = right + kSpacing;
    }
    int y = kMargin + buttonHeight + kSpacing;
    // As wide as its widest text, so the slider stays put while the speed changes.
    int speedWidth = 0;
    for (int speed = kMinSpeed; speed <= kMaxSpeed; ++speed)
        speedWidth =
            std::max(speedWidth, speedLabel_->fontMetrics().horizontalAdvance(speedText(speed)));
    const int row = std::max(line, speed_->sizeHint().height());
    speedLabel_->setGeometry(kMargin, y, speedWidth, row);
    speed_->setGeometry(kMargin + speedWidth + kSpacing, y, w - speedWidth - kSpacing, row);
    y += row + kSpacing;
    status_->setGeometry(kMargin, y, w, line);
    y += line;
    variables_->setGeometry(kMargin, y, w, line);
    y += line + kSpacing;
    narration_->setGeometry(kMargin, y, w, 0);
    fitNarration();
}

// The narration is as tall as its text, three lines at least, within the panel: a new text
// then repaints the lines it takes, not all the free height of the panel beneath them.
void TracePlayer::fitNarration() {
    const QRect now = narration_->geometry();
    const int room = std::max(0, height() - now.y() - kMargin);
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

bool TracePlayer::currentArray(std::vector<float> &values) const {
    const Workbench &wb = form_->wb;
    if (wb.Array2Active) {
        // The grid in storage order, read without FlattenGrid, which would write Array1.
        values.assign(kGridCells + 1, 0.0f);
        for (int j = 1; j <= kGridSide; ++j)
            for (int i = 1; i <= kGridSide; ++i)
                values[size_t(storagePosition(i, j))] = wb.Array2[i][j];
        return true;
    }
    if (wb.Array1Active) {
        values.assign(wb.Array1, wb.Array1 + kLineLength + 1);
        return true;
    }
    return false;
}

bool TracePlayer::ensureTrace() {
    if (trace_) return true;
    std::vector<float> values;
    const int number = form_->HScroll1->value();
    if (number < 1 || number > listings::kCount || !currentArray(values)) {
        setNarration(text(Text::MakeAnyArray));
        return false;
    }
    trace_ = std::make_unique<trace::Trace>(number, values.data(), int(values.size()) - 1);
    cursor_ = std::make_unique<trace::Cursor>(*trace_);
    view_->setGeometry(form_->Picture1->rect());
    view_->show();
    view_->raise();
    band_->setGeometry(bandImage_->rect());
    band_->show();
    band_->raise();
    return true;
}

void TracePlayer::showStep(int k) {
    if (k == cursor_->index() + 1)
        cursor_->forward();
    else
        cursor_->jump(k);
    const trace::Trace &t = *trace_;
    const int index = cursor_->index();
    status_->setText(text(Text::TraceStatus).arg(index + 1).arg(t.size()) + QStringLiteral("   ") +
                     trace::counts(t, index));
    variables_->setText(trace::variables(t, index));
    QString said = trace::narrate(t, index, cursor_->values());
    if (index == t.size() - 1) said += QLatin1Char(' ') + trace::summary(t);
    setNarration(said);
    band_->setLine(t.listing(), line() - 1);
    view_->refresh();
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
    variables_->clear();
    std::vector<float> values;
    setNarration(text(currentArray(values) ? Text::TraceIdle : Text::MakeAnyArray));
    play_->setText(text(Text::TracePlay));
}

void TracePlayer::first() {
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    if (ensureTrace()) showStep(0);
}

void TracePlayer::back() {
    const bool fresh = !trace_;
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    if (ensureTrace()) showStep(fresh ? 0 : std::max(0, cursor_->index() - 1));
}

void TracePlayer::forward() {
    const bool fresh = !trace_;
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    if (ensureTrace()) showStep(fresh ? 0 : std::min(trace_->size() - 1, cursor_->index() + 1));
}

void TracePlayer::last() {
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    if (ensureTrace()) showStep(trace_->size() - 1);
}

void TracePlayer::toPassEnd() {
    const bool fresh = !trace_;
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    if (ensureTrace()) showStep(trace_->endOfPass(fresh ? 0 : cursor_->index() + 1));
}

void TracePlayer::goTo(int step) {
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    if (ensureTrace()) showStep(std::clamp(step - 1, 0, trace_->size() - 1));
}

void TracePlayer::togglePlay() {
    if (timer_.isActive()) {
        timer_.stop();
        play_->setText(text(Text::TracePlay));
        return;
    }
    const bool fresh = !trace_;
    if (!ensureTrace()) return;
    if (fresh || cursor_->index() == trace_->size() - 1) showStep(0);
    play_->setText(text(Text::TracePause));
    timer_.start();
}

void TracePlayer::tick() {
    if (!cursor_ || cursor_->index() + 1 >= trace_->size()) {
        timer_.stop();
        play_->setText(text(Text::TracePlay));
        return;
    }
    showStep(cursor_->index() + 1);
    if (cursor_->index() + 1 >= trace_->size()) {
        timer_.stop();
        play_->setText(text(Text::TracePlay));
    }
}

void TracePlayer::setSpeed(int stepsPerSecond) {
    stepsPerSecond = std::clamp(stepsPerSecond, kMinSpeed, kMaxSpeed);
    if (speed_->value() != stepsPerSecond) speed_->setValue(stepsPerSecond);  // comes back here
    speedLabel_->setText(speedText(stepsPerSecond));
    timer_.setInterval(1000 / stepsPerSecond);
}

void TracePlayer::end() {
    timer_.stop();
    play_->setText(text(Text::TracePlay));
    if (!trace_) return;
    cursor_.reset();
    trace_.reset();
    view_->forget();
    view_->hide();
    band_->hide();
    showIdle();
}

bool TracePlayer::playerKey(int key) {
    const int speed = speed_->value();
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
            setSpeed(*std::upper_bound(std::begin(kSpeeds), std::end(kSpeeds) - 1, speed));
            return true;
        case Qt::Key_Minus: {
            const int *below = std::lower_bound(std::begin(kSpeeds), std::end(kSpeeds), speed);
            setSpeed(below == std::begin(kSpeeds) ? kSpeeds[0] : *(below - 1));
            return true;
        }
        case Qt::Key_Escape:
            end();
            return true;
        default:
            return false;
    }
}

bool TracePlayer::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == form_) {
        if (type == QEvent::Resize && isVisible()) place();
        return false;
    }
    if (watched == this ||
        (watched->isWidgetType() && static_cast<QWidget *>(watched)->parentWidget() == this)) {
        if (type == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
            return playerKey(key->key());
        }
        // Shortcuts would take Space and the arrows from the buttons first.
        if (type == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Left || key == Qt::Key_Right) {
                event->accept();
                return true;
            }
        }
        return false;
    }
    const bool used =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        (type == QEvent::KeyPress && !isFocusKey(static_cast<QKeyEvent *>(event)->key()));
    // A key on the canvas, as a press on it, only ends the trace: the answer it would give
    // is not judged, since the pupil could not see the array being judged.
    // A press given to the canvas itself (not through the view over it) does the same, and
    // its release is not the canvas's click either.
    if (watched == form_->Picture1) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            swallowRelease_ = bool(trace_);
            if (!trace_) return false;
            end();
            return true;
        }
        if (type == QEvent::MouseButtonRelease && swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
        if (type != QEvent::KeyPress || !trace_ || !used) return false;
        end();
        return true;
    }
    // One of the program's own controls is used: the trace ends before it acts, and the
    // control then does what it always does.
    if (used) end();
    return false;
}
