#include "trace/TaskStrip.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <map>
#include <tuple>

#include "arrays/StoredArray.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "input/TextField.h"
#include "pictures/HelpPicture.h"
#include "text/Utf8.h"

namespace {
constexpr int kSpacing = 2;
constexpr int kAnswerChars = 12;  // the longest answer the field keeps: a whole number and some

// The pupil's answer: one line; Enter checks it. What a paste brings in is kept to one short
// line, so the field never grows.
class AnswerField : public TextField {
public:
    AnswerField(QWidget *parent, std::function<void()> enter)
        : TextField(parent), enter_(std::move(enter)) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        document()->setDocumentMargin(2);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { keepOneShortLine(); });
    }
    QSize sizeHint() const override {
        const int frame = 2 * (frameWidth() + 2);
        return {fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + frame,
                fontMetrics().lineSpacing() + frame};
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            enter_();
            return;
        }
        TextField::keyPressEvent(event);
    }

private:
    void keepOneShortLine() {
        const QString now = toPlainText();
        QString kept = now;
        kept.replace(QLatin1Char('\n'), QLatin1Char(' '));
        kept.truncate(kAnswerChars);
        if (kept == now) return;
        const QSignalBlocker quiet(this);
        setPlainText(kept);
        moveCursor(QTextCursor::End);
    }
    std::function<void()> enter_;
};

// A button of the strip: Enter presses it as Space does; the arrows go on to the player.
class StripButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                animateClick();
                return;
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                event->ignore();
                return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// A whole number as a pupil writes it: a sign (the typographic minus too) and digits.
std::optional<int> wholeNumber(QString typed) {
    typed = typed.trimmed();
    typed.replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const int n = typed.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::vector<float> currentValues(const Workbench &wb) {
    const StoredArray a = storedArray(wb);
    return std::vector<float>(a.values, a.values + a.count + 1);
}
}  // namespace

TaskStrip::TaskStrip(Form1 *form, QWidget *parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("TaskStrip"));
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        return l;
    };
    questionText_ = label("TaskQuestion");
    verdict_ = label("TaskVerdict");
    count_ = label("TaskCount");
    answer_ = new AnswerField(this, [this] { check(); });
    answer_->setObjectName(QStringLiteral("TaskAnswer"));
    answer_->setAccessibleName(text(Text::TaskAnswerName));
    answer_->setAccessibleDescription(text(Text::TaskAnswerDoes));
    answer_->setFixedSize(answer_->sizeHint());
    auto button = [this](const char *name, const char *caption, const char *does,
                         void (TaskStrip::*action)()) {
        auto *b = new StripButton(text(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleDescription(text(does));
        b->setToolTip(text(does));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        b->setMinimumWidth(0);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    check_ = button("TaskCheck", Text::TaskCheck, Text::TaskCheckDoes, &TaskStrip::check);
    show_ = button("TaskShow", Text::TaskShow, Text::TaskShowDoes, &TaskStrip::reveal);
    next_ = button("TaskNext", Text::TaskNext, Text::TaskNextDoes, &TaskStrip::ask);
}

TaskStrip::~TaskStrip() { delete changed_; }

// The height of n lines of the strip's text.
int TaskStrip::lines(int n) const {
    const QString text = QStringLiteral("1\n2\n3\n4").left(2 * n - 1);
    return fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text).height();
}

// The strip is laid out by hand, as the player is: a new question or verdict then asks no
// layout pass, only the repaint of its label. The question and the verdict take two lines at
// once, so the strip keeps its height from one question to the next; a longer text makes
// room for itself. The verdict comes last: where the panel is short, it is what gives.
int TaskStrip::heightFor(int width) const {
    const int button = check_->sizeHint().height();
    return textHeight(questionText_, width, 2) + kSpacing + button + kSpacing +
           countRowHeight(width) + kSpacing + textHeight(verdict_, width, 2);
}

int TaskStrip::textHeight(const QLabel *label, int width, int least) const {
    return std::max(lines(least), label->heightForWidth(width));
}

// The count beside «Другая задача»: one line, two with the code's number.
int TaskStrip::countRowHeight(int width) const {
    return std::max(check_->sizeHint().height(), countHeight(width));
}

int TaskStrip::countHeight(int width) const {
    return textHeight(count_, width - next_->sizeHint().width() - kSpacing, 1);
}

void TaskStrip::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layOut();
}

void TaskStrip::layOut() {
    const int w = width(), button = check_->sizeHint().height();
    int y = 0;
    const int question = textHeight(questionText_, w, 2);
    questionText_->setGeometry(0, y, w, question);
    y += question + kSpacing;
    const int field = answer_->width();
    const int half = (w - field - 2 * kSpacing) / 2;
    answer_->move(0, y + (button - answer_->height()) / 2);
    check_->setGeometry(field + kSpacing, y, half, button);
    show_->setGeometry(field + 2 * kSpacing + half, y, w - field - 2 * kSpacing - half, button);
    y += button + kSpacing;
    const int next = next_->sizeHint().width();
    const int row = countRowHeight(w);
    const int count = countHeight(w);
    count_->setGeometry(0, y + (row - count) / 2, w - next - kSpacing, count);
    next_->setGeometry(w - next, y + (row - button) / 2, next, button);
    y += row + kSpacing;
    verdict_->setGeometry(0, y, w, std::max(0, height() - y));
    laid_ = {question, row, textHeight(verdict_, w, 2)};
}

// After a new text: the player lays the panel out again only when the height that label's
// part of the strip needs has changed, which one text layout tells.
void TaskStrip::fit(const QLabel *changed) {
    if (!resized || !isVisible()) return;
    const int w = width();
    const bool same = changed == questionText_ ? textHeight(questionText_, w, 2) == laid_.question
                      : changed == count_      ? countRowHeight(w) == laid_.count
                                               : textHeight(verdict_, w, 2) == laid_.verdict;
    if (same) return;
    layOut();   // where the panel is short the strip keeps its size: its parts move within it
    resized();  // and where it is not, the panel makes room for it
}

void TaskStrip::open() {
    show();
    if (!asked_ || !current(currentValues(form_->wb), form_->HScroll1->value()))
        ask();
    else
        showChangedPicture();
    answer_->setFocus();
}

void TaskStrip::close() {
    hideChangedPicture();
    hide();
}

void TaskStrip::openCode(int code) {
    code_ = code;
    const trace::CodeTask task = trace::codeTask(code);
    codeValues_ = {0};
    codeValues_.insert(codeValues_.end(), task.values.begin(), task.values.end());
    series_.emplace(task.seriesSeed);
    asked_ = false;
    open();
}

bool TaskStrip::codeShown() const { return code_ && currentValues(form_->wb) == codeValues_; }

bool TaskStrip::current(const std::vector<float> &values, int listing) const {
    return asked_ && question_.listing == listing && question_.values == values;
}

void TaskStrip::ask() {
    const int listing = form_->HScroll1->value();
    const std::vector<float> values = currentValues(form_->wb);
    asked_ = false;
    if (!answer_->document()->isEmpty()) answer_->clear();
    say(QString());
    if (listing < 1 || listing > listings::kCount || values.size() < 2) {
        hideChangedPicture();
        questionText_->setText(text(Text::MakeAnyArray));
        showCount();
        return;
    }
    // The code's series goes on while its array is current; any other array asks its own.
    if (code_ && values != codeValues_) {
        code_ = 0;
        series_.reset();
    }
    if (!series_) series_.emplace(QRandomGenerator::global()->generate());
    question_ = series_->next(listing, values.data(), int(values.size()) - 1);
    solution_.reset();
    asked_ = true;
    solved_ = shown_ = false;
    ++tasksAsked_;
    showChangedPicture();
    questionText_->setText(trace::questionText(question_, changed_));
    if (changed_) changed_->setAccessibleName(questionText_->text());
    fit(questionText_);
    showCount();
}

const trace::Solution &TaskStrip::solution() const {
    if (!solution_) solution_ = trace::solve(question_);
    return *solution_;
}

void TaskStrip::follow() {
    if (!isVisibleTo(parentWidget()) || !parentWidget()->isVisible()) return;
    if (!current(currentValues(form_->wb), form_->HScroll1->value())) ask();
}

void TaskStrip::check() {
    if (!asked_) return;
    const std::optional<int> typed = wholeNumber(answer_->toPlainText());
    if (!typed) {
        say(text(Text::TaskNotWhole));
        return;
    }
    const bool right = *typed == solution().answer;
    if (right && !solved_ && !shown_) {
        solved_ = true;
        ++tasksSolved_;
    }
    say(text(right ? Text::TaskRight : Text::TaskWrong));
    showCount();
}

void TaskStrip::reveal() {
    if (!asked_) return;
    if (!solved_ && !shown_) ++tasksShown_;
    shown_ = true;
    say(trace::explanation(question_, solution()));
    showCount();
    // The player goes to the deciding step of the listing the question is about, changed
    // or as it reads.
    if (goToStep) goToStep(solution().step, question_.variant);
}

void TaskStrip::showCount() {
    QString said = text(Text::TaskCount).arg(tasksSolved_).arg(tasksAsked_).arg(tasksShown_);
    if (codeShown()) said += QStringLiteral("   ") + text(Text::TaskCode).arg(code_);
    count_->setText(said);
    fit(count_);
}

void TaskStrip::say(const QString &verdict) {
    // A screen reader hears the label's name change: the same verdict again is said again.
    if (verdict_->text() == verdict && !verdict.isEmpty()) verdict_->clear();
    verdict_->setText(verdict);
    fit(verdict_);
}

// The changed listing, drawn from the listing table with its one line replaced, and that
// line marked, laid over the help picture while the question is asked. The step player's band
// lies above it, and takes its copies of what lies beneath anew.
void TaskStrip::showChangedPicture() {
    QLabel *image = asked_ && question_.variant != trace::Variant::None
                        ? form_->helpImage(question_.listing)
                        : nullptr;
    const ChangedPart part = image ? changedPart(image) : ChangedPart();
    // The same change as the question before: the picture stays as it is.
    if (changed_ && !part.pixmap.isNull() && changed_->parentWidget() == image &&
        changed_->pixmap().cacheKey() == part.pixmap.cacheKey())
        return;
    hideChangedPicture();
    if (part.pixmap.isNull()) return;  // without the picture's font the question names the line
    changed_ = new QLabel(image);
    changed_->setObjectName(QStringLiteral("TaskChangedPicture"));
    changed_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    changed_->setPixmap(part.pixmap);
    // The changed listing as text, for those who cannot see the picture.
    QStringList lines;
    for (const listings::ListingLine &line :
         trace::changedListing(question_.listing, question_.variant).lines)
        lines << line.text;
    changed_->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    changed_->setGeometry(part.place);
    changed_->show();
    if (QWidget *band = image->findChild<QWidget *>(QStringLiteral("TraceBand"));
        band && band->isVisible()) {
        band->hide();
        band->show();
        band->raise();
    }
}

// The changed listing drawn from the listing table, its changed line marked, as far as it
// differs from the help picture beneath: only that part is laid over the picture, so showing
// and hiding it repaints no more. Each is kept once drawn, as the help pictures are.
TaskStrip::ChangedPart TaskStrip::changedPart(const QLabel *image) {
    const qreal scale = image->devicePixelRatioF();
    const auto key = std::make_tuple(question_.listing, question_.variant, scale);
    if (auto at = pictures_.find(key); at != pictures_.end()) return at->second;
    ChangedPart &part = pictures_[key];
    const listings::Listing changed = trace::changedListing(question_.listing, question_.variant);
    QImage picture = drawHelpPicture(changed, scale);
    const QImage beneath = image->pixmap().toImage().convertToFormat(picture.format());
    if (picture.isNull() || beneath.size() != picture.size()) return part;
    {
        QPainter p(&picture);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(changed.lineRect(trace::changedLine(question_.listing, question_.variant)),
                   QColor(255, 222, 110));
    }
    QRect differs;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(beneath.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (a[x] != b[x]) differs |= QRect(x, y, 1, 1);
    }
    // Whole logical pixels around what differs.
    const QRect place = QRectF(QPointF(differs.topLeft()) / scale, QSizeF(differs.size()) / scale)
                            .toAlignedRect()
                            .intersected(image->rect());
    QImage cut = picture.copy(
        QRectF(QPointF(place.topLeft()) * scale, QSizeF(place.size()) * scale).toAlignedRect());
    cut.setDevicePixelRatio(scale);
    part = {QPixmap::fromImage(cut), place};
    return part;
}

void TaskStrip::hideChangedPicture() {
    if (!changed_) return;
    QWidget *image = changed_->parentWidget();
    delete changed_;
    changed_ = nullptr;
    if (QWidget *band = image->findChild<QWidget *>(QStringLiteral("TraceBand"));
        band && band->isVisible()) {
        band->hide();
        band->show();
    }
}
