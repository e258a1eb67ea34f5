#include "trace/SelfPanel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <utility>

#include "form/Texts.h"
#include "text/Utf8.h"
#include "trace/PanelButton.h"
#include "trace/TracePlayer.h"

namespace {
constexpr int kSpacing = 2;
// The ink of a verdict: dark enough on the panel's grey for every pupil to read.
const QColor kRightInk(0, 110, 0), kWrongInk(210, 0, 0);

// 1 or 2 for the keys that answer, 0 for any other. The digit's key or text serves most
// layouts; where the top row gives other signs (AZERTY), its keys' own codes still do.
int answerDigit(const QKeyEvent &e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    for (int digit : {1, 2}) {
        const QChar sign(QLatin1Char(char('0' + digit)));
        if (e.key() == Qt::Key_0 + digit || e.text() == QString(sign) ||
            e.nativeVirtualKey() == quint32('0' + digit))  // Windows' VK_1, X11's XK_1
            return digit;
        // X11 key codes of the top row's 1 and 2, whatever the layout.
        if (QGuiApplication::platformName() == QLatin1String("xcb") &&
            e.nativeScanCode() == quint32(9 + digit))
            return digit;
    }
    return 0;
}
}  // namespace

SelfPanel::SelfPanel(QWidget *player, trace::Playback &playback)
    : QWidget(player), playback_(playback) {
    setObjectName(QStringLiteral("TraceSelfPanel"));
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    // Each label's accessible name is its text, and QLabel raises the name's change: a screen
    // reader hears each question, verdict and score as it hears the narration.
    question_ = label("TraceQuestion");
    auto button = [this](const char *name, bool yes) {
        auto *b = new PanelButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        b->setMinimumWidth(0);
        connect(b, &QPushButton::clicked, this, [this, yes] { answer(yes); });
        return b;
    };
    yes_ = button("TraceYes", true);
    no_ = button("TraceNo", false);
    scoreLine_ = label("TraceScore");
    verdictLabel_ = label("TraceVerdict");
    setCaptions(true);
    hide();
}

// The answers' captions: an exchange for the sorts, a new min or max for the searches.
void SelfPanel::setCaptions(bool sort) {
    const std::pair<QPushButton *, std::array<const char *, 2>> captions[] = {
        {yes_,
         {sort ? Text::SelfSortYes : Text::SelfSearchYes,
          sort ? Text::SelfSortYesDoes : Text::SelfSearchYesDoes}},
        {no_,
         {sort ? Text::SelfSortNo : Text::SelfSearchNo,
          sort ? Text::SelfSortNoDoes : Text::SelfSearchNoDoes}},
    };
    for (const auto &[b, said] : captions) {
        b->setText(text(said[0]));
        b->setAccessibleName(text(b == yes_ ? Text::SelfYesName : Text::SelfNoName).arg(b->text()));
        b->setToolTip(b->accessibleName());
        b->setAccessibleDescription(text(said[1]));
    }
}

void SelfPanel::begin(int listing) {
    on_ = true;
    score_ = trace::SelfScore(listing);
    asked_ = -1;
    verdict_.clear();
    setCaptions(listings::listing(listing).isSort());
    question_->clear();
    verdictLabel_->clear();
    scoreLine_->setText(score_.line());
    show();
}

void SelfPanel::leave() {
    on_ = false;
    asked_ = -1;
    hide();
}

void SelfPanel::follow() {
    if (!on_ || !playback_.running()) return;
    if (scoreChanged_) {
        scoreChanged_ = false;
        scoreLine_->setText(score_.line());
    }
    const int k = playback_.index();
    if (playback_.waiting()) {
        if (asked_ == k) return;
        asked_ = k;
        setText(question_, trace::question(trace::decisionAt(*playback_.trace(), k,
                                                             playback_.cursor()->values())));
    } else if (playback_.atEnd()) {
        asked_ = -1;
        const QString said = score_.summary();
        if (question_->text() == said) return;
        setText(question_, said);
        const QString remark = score_.remark();
        if (!remark.isEmpty()) setVerdict(remark, score_.wrong() == 0);
    } else if (asked_ >= 0) {
        asked_ = -1;
        setText(question_, QString());
    }
}

// The pupil's answer at the decision shown: judged, and the trace runs on at the set speed
// along the listing's path to the next decision.
void SelfPanel::answer(bool yes) {
    if (!waiting()) return;
    const trace::Decision d =
        trace::decisionAt(*playback_.trace(), playback_.index(), playback_.cursor()->values());
    const bool right = score_.answer(d, yes);
    verdict_ =
        right ? text(Text::Right) : text(Text::Wrong) + QStringLiteral(": ") + trace::reason(d);
    setVerdict(verdict_, right);
    scoreLine_->setText(score_.line());
    playback_.release();
    playback_.play();
}

void SelfPanel::setVerdict(const QString &said, bool right) {
    QPalette p = verdictLabel_->palette();
    p.setColor(QPalette::WindowText, right ? kRightInk : kWrongInk);
    verdictLabel_->setPalette(p);
    setText(verdictLabel_, said);
}

bool SelfPanel::takeKey(const QKeyEvent &event) {
    const int digit = on_ ? answerDigit(event) : 0;
    if (digit) answer(digit == 1);
    return digit != 0;
}

// Laid out by hand, as the panel is: the answers side by side, the question and the verdict
// (two lines each, room for the summary and the longest reason, so that nothing moves as
// they change), the score between them.
int SelfPanel::questionHeight() const {
    return std::max(2 * question_->fontMetrics().lineSpacing(),
                    question_->heightForWidth(std::max(1, width())));
}

int SelfPanel::verdictHeight() const {
    return std::max(2 * verdictLabel_->fontMetrics().lineSpacing(),
                    verdictLabel_->heightForWidth(std::max(1, width())));
}

int SelfPanel::heightFor(int width, int reserve) {
    reserve_ = reserve;
    if (width != this->width()) resize(width, this->height());
    return yes_->sizeHint().height() + questionHeight() + fontMetrics().lineSpacing() +
           verdictHeight() + 3 * kSpacing;
}

void SelfPanel::setText(QLabel *label, const QString &said) {
    if (label->text() == said) return;
    const int before = label->height();
    label->setText(said);
    const int now = label == question_ ? questionHeight() : verdictHeight();
    if (now != before && resized) resized();
}

void SelfPanel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int w = width(), line = fontMetrics().lineSpacing();
    int y = 0;
    const int h = yes_->sizeHint().height(), half = (w - reserve_ - kSpacing) / 2;
    yes_->setGeometry(0, y, half, h);
    no_->setGeometry(half + kSpacing, y, w - reserve_ - half - 2 * kSpacing, h);
    y += h + kSpacing;
    question_->setGeometry(0, y, w, questionHeight());
    y += question_->height() + kSpacing;
    scoreLine_->setGeometry(0, y, w, line);
    y += line + kSpacing;
    verdictLabel_->setGeometry(0, y, w, verdictHeight());
}

// The player's test surface for self mode.
bool TracePlayer::self() const { return self_->on(); }
bool TracePlayer::waiting() const { return self_->waiting(); }
int TracePlayer::asked() const { return self_->score().asked(); }
int TracePlayer::right() const { return self_->score().right(); }
int TracePlayer::wrong() const { return self_->score().wrong(); }
int TracePlayer::shown() const { return self_->score().shown(); }
QString TracePlayer::question() const { return self_->question(); }
QString TracePlayer::verdict() const { return self_->verdict(); }
QString TracePlayer::diagnosis() const { return self_->score().diagnosis(); }
