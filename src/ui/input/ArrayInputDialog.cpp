#include "input/ArrayInputDialog.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <functional>

#include "arrays/Workbench.h"
#include "form/Texts.h"
#include "input/ArrayText.h"
#include "input/TextField.h"
#include "text/Utf8.h"

namespace {
// The text field, which refuses a paste or a drop that would make its text too long, so a
// megabyte pasted by mistake is never laid out.
class ArrayTextEdit : public TextField {
public:
    ArrayTextEdit(QWidget *parent, std::function<void()> refused)
        : TextField(parent), refused_(std::move(refused)) {}

protected:
    void insertFromMimeData(const QMimeData *source) override {
        const qsizetype kept =
            document()->characterCount() - 1 - textCursor().selectedText().size();
        if (kept + pastedText(source).size() > ArrayInputDialog::kMaxChars) {
            refused_();
            return;
        }
        TextField::insertFromMimeData(source);
    }

private:
    std::function<void()> refused_;
};
}  // namespace

ArrayInputDialog::ArrayInputDialog(bool grid, const QString &initial, QWidget *parent)
    : QDialog(parent), grid_(grid) {
    setObjectName(QStringLiteral("ArrayInputDialog"));
    // The window's own family, in plain weight: a dialog's text is read, not glanced at.
    if (parent) {
        QFont plain = parent->font();
        plain.setBold(false);
        setFont(plain);
    }
    setWindowTitle(text(grid ? Text::InputTitle2 : Text::InputTitle1));

    auto *rule = new QLabel(text(grid ? Text::InputRule2 : Text::InputRule1) + QLatin1Char('\n') +
                                text(Text::InputAcceptKeys),
                            this);
    rule->setObjectName(QStringLiteral("ArrayInputRule"));
    rule->setWordWrap(true);
    auto *edit = new ArrayTextEdit(this, [this] { pasteRefused(); });
    text_ = edit;
    text_->setObjectName(QStringLiteral("ArrayInputText"));
    text_->setTabChangesFocus(true);
    text_->setAccessibleName(text(grid ? Text::InputFieldName2 : Text::InputFieldName1));
    text_->setPlainText(initial);
    text_->selectAll();
    // Room for the grid's ten lines of ten, the longest listing the program makes.
    const QFontMetricsF metrics(text_->font());
    text_->setMinimumSize(int(metrics.horizontalAdvance(QStringLiteral(" -100")) * 12),
                          int(metrics.lineSpacing() * (grid ? 11 : 3)));
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("ArrayInputError"));
    error_->setWordWrap(true);
    QPalette warning = error_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    error_->setPalette(warning);
    // The message takes its room at once, so the dialog does not jump as it comes and goes.
    error_->setMinimumHeight(QFontMetrics(error_->font()).lineSpacing() * 2);
    error_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("ArrayInputOk"));
    ok_->setText(text(Text::InputOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(text(Text::InputCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rule);
    layout->addWidget(text_, 1);
    layout->addWidget(error_);
    layout->addWidget(buttons);

    connect(text_, &QPlainTextEdit::textChanged, this, &ArrayInputDialog::check);
    // Enter starts a new line in the field, so Ctrl+Enter is OK from the keyboard.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(Qt::CTRL | key), this), &QShortcut::activated, this,
                [this] {
                    if (ok_->isEnabled()) accept();
                });
    check();
}

void ArrayInputDialog::check() {
    const int expected = grid_ ? kGridCells : kLineLength;
    arraytext::Reading reading = arraytext::read(text_->toPlainText(), expected);
    say(arraytext::message(reading, expected));
    values_ = std::move(reading.values);
    ok_->setEnabled(!values_.empty());
}

void ArrayInputDialog::pasteRefused() { say(text(Text::InputTooLong).arg(kMaxChars)); }

void ArrayInputDialog::say(const QString &message) {
    error_->setText(message);
    // A screen reader hears the message as the field's description, and hears it change;
    // a keystroke that keeps the message raises no event.
    if (text_->accessibleDescription() != message) text_->setAccessibleDescription(message);
}
