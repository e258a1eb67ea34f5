#pragma once
// The dialog that takes the teacher's own array: a text field, what is wrong with the text
// while it is wrong, OK (also Ctrl+Enter) and Cancel. OK is enabled only while the text reads
// as an array of the kind; the caller installs values() when the dialog is accepted.

#include <QDialog>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class ArrayInputDialog : public QDialog {
    Q_OBJECT

public:
    // The longest text the field takes: many times a grid's listing, short enough to lay out
    // and read at every keystroke. A longer paste is refused whole.
    static constexpr int kMaxChars = 20000;

    ArrayInputDialog(bool grid, const QString &text, QWidget *parent);

    bool grid() const { return grid_; }
    // The values of the text as it stands, in storage order; empty while it is wrong.
    const std::vector<float> &values() const { return values_; }

private:
    void check();                      // reads the text, says what is wrong, enables OK
    void pasteRefused();               // a paste longer than kMaxChars left the text as it was
    void say(const QString &message);  // the red message, shown and told to screen readers

    bool grid_;
    std::vector<float> values_;
    QPlainTextEdit *text_;
    QLabel *error_;
    QPushButton *ok_;
};
