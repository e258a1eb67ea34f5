#include "input/TextField.h"

#include <QMimeData>

QString TextField::pastedText(const QMimeData *source) {
    return source && source->hasText() ? source->text() : QString();
}

bool TextField::canInsertFromMimeData(const QMimeData *source) const {
    return !pastedText(source).isEmpty();
}

void TextField::insertFromMimeData(const QMimeData *source) {
    const QString text = pastedText(source);
    if (text.isEmpty()) return;
    // As typed: over the selection, one step to undo, the cursor kept in view.
    insertPlainText(text);
}
