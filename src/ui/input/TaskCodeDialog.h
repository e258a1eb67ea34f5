#pragma once
// The dialog that takes a class's task code: the rule, a one-line field, what is wrong with
// the code while it is wrong, OK (also Enter) and Cancel. OK is enabled only while the field
// holds a code from 1 to 99999; the caller installs code() when the dialog is accepted.

#include <QDialog>

class QLabel;
class QPushButton;
class TextField;

class TaskCodeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TaskCodeDialog(QWidget *parent);
    int code() const { return code_; }  // 0 while the text is no code

private:
    void check();

    int code_ = 0;
    TextField *text_;
    QLabel *error_;
    QPushButton *ok_;
};
