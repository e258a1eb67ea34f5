// Start-up of the program's window: shows Form1 and quits right after its first frame is
// painted. scripts/startup-bench.sh times it against bare.cpp.

#include <QApplication>

#include "FirstFrame.h"
#include "form/Fonts.h"
#include "form/Form1.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ensureFontSubstitutions();
    Form1 form;
    FirstFrame first;
    form.installEventFilter(&first);
    form.show();
    return app.exec();
}
