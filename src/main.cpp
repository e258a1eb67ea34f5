#include <QApplication>

#include "form/Fonts.h"
#include "form/Form1.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ensureFontSubstitutions();
    joinDesktop(app);
    Form1 form;
    form.show();
    return app.exec();
}
