#pragma once
// A plain text field that takes only text from a paste or a drop, and nothing when there is
// none. Qt 6.4's own insertion crashes on the data an X clipboard gives when nothing was
// copied or the program that copied has closed, so the field never hands a paste to it: it
// reads the text itself and inserts it as typed text. Every text field of the program is one.

#include <QPlainTextEdit>

class TextField : public QPlainTextEdit {
public:
    explicit TextField(QWidget *parent) : QPlainTextEdit(parent) {}

    // The text a paste or a drop of this data would insert: empty when it holds none.
    static QString pastedText(const QMimeData *source);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
