/*
 * Takes a typed or pasted task code and keeps the OK button in step with it. The constructor
 * builds the field, the message label and the buttons, then connects textChanged to check(), which
 * stores the code it reads, shows the message and enables OK for any code but 0. Enter in the
 * field runs a callback that obeys the same OK state.
 */
#include "input/TaskCodeDialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "form/Texts.h"
#include "input/TextField.h"
#include "text/Utf8.h"
#include "trace/Tasks.h"

namespace {
// One line: Enter is OK, and a paste longer than a code is cut to a few characters more, so
// the message can say what is wrong.
class CodeField : public TextField {
public:
    CodeField(QWidget *parent, std::function<void()> enter)
        : TextField(parent), enter_(std::move(enter)) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        document()->setDocumentMargin(2);
        // One line of text plus, above and below it, the frame and the document margin of 2: a
        // line spacing of 16 and a frame of 1 give 16 + 2 * (1 + 2) = 22.
        setFixedHeight(fontMetrics().lineSpacing() + 2 * (frameWidth() + 2));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            enter_();
            return;
        }
        TextField::keyPressEvent(event);
    }
    void insertFromMimeData(const QMimeData *source) override {
        // simplified() trims the ends and turns inner line breaks into single spaces, so a paste
        // stays on one line; blanks alone become empty and leave the field as it was.
        QString pasted = pastedText(source).simplified();
        pasted.truncate(20);
        if (!pasted.isEmpty()) insertPlainText(pasted);
    }

private:
    std::function<void()> enter_;
};
}  // namespace

TaskCodeDialog::TaskCodeDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TaskCodeDialog"));
    if (parent) {
        // Set before the children are made, because the field and the message label measure their
        // heights in the font they inherit from the dialog.
        QFont plain = parent->font();
        plain.setBold(false);
        setFont(plain);
    }
    setWindowTitle(text(Text::TaskCodeTitle));
    auto *rule = new QLabel(text(Text::TaskCodeRule), this);
    rule->setWordWrap(true);
    // ok_ is not set yet; the callback reads it only at a key press, after the constructor has
    // filled it in.
    text_ = new CodeField(this, [this] {
        if (ok_->isEnabled()) accept();
    });
    text_->setObjectName(QStringLiteral("TaskCodeText"));
    text_->setAccessibleName(text(Text::TaskCodeFieldName));
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("TaskCodeError"));
    error_->setWordWrap(true);
    QPalette warning = error_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    error_->setPalette(warning);
    error_->setMinimumHeight(QFontMetrics(error_->font()).lineSpacing() * 2);
    error_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("TaskCodeOk"));
    ok_->setText(text(Text::InputOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(text(Text::InputCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rule);
    layout->addWidget(text_);
    layout->addWidget(error_);
    layout->addWidget(buttons);
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QLatin1Char('m')) * 32);
    connect(text_, &QPlainTextEdit::textChanged, this, &TaskCodeDialog::check);
    // The new field is empty and has sent no textChanged, so this call gives OK its first state;
    // check() needs error_ and ok_ to exist.
    check();
}

void TaskCodeDialog::check() {
    QString message;
    code_ = trace::readCode(text_->toPlainText(), &message);
    error_->setText(message);
    // A screen reader hears the message as the field's description.
    if (text_->accessibleDescription() != message) text_->setAccessibleDescription(message);
    ok_->setEnabled(code_ != 0);
}
