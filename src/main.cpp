#include <QApplication>

#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Placement.h"

int main(int argc, char *argv[]) {
    // On a screen too small for the designed window at its scale, the whole window is drawn
    // smaller, at the scale factor that fits.
    const auto app = makeFittingApplication(argc, argv);
    ensureFontSubstitutions();
    joinDesktop(*app);
    Form1 form;
    form.show();
    return app->exec();
}
