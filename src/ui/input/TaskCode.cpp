// The teacher's task code: a number from 1 to 99999 written on the board stands for one
// array, one listing and one series of questions, so a whole class works on the same task.

#include "form/Form1.h"
#include "input/TaskCodeDialog.h"
#include "trace/Tasks.h"
#include "trace/TracePlayer.h"

void Form1::enterTaskCode() {
    auto *dialog = new TaskCodeDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { installTaskCode(dialog->code()); });
    dialog->open();
}

// Exactly what OK in the input dialog does with the code's array, then its listing shown as
// the scroll bar shows it, with the task strip open on the code's questions.
void Form1::installTaskCode(int code) {
    if (code < trace::kFirstCode || code > trace::kLastCode) return;
    const trace::CodeTask task = trace::codeTask(code);
    installArray(task.grid, task.values);
    HScroll1->setValue(task.listing);
    if (tracePlayer) tracePlayer->openTaskCode(code);
}
