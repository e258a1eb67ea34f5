// The yardstick for start-up: a bare window of the program's size that quits right after
// its first frame is painted, as startup.cpp does for the program's window.

#include <QApplication>
#include <QWidget>

#include "FirstFrame.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1012, 548);  // the program's design size, 15180 x 8220 twips
    FirstFrame first;
    window.installEventFilter(&first);
    window.show();
    return app.exec();
}
