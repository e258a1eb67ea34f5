#include <QApplication>
#include <memory>
#include <vector>

#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Placement.h"

int main(int argc, char *argv[]) {
    // Qt takes its own options out of argv; an application made again needs them once more.
    std::vector<char *> again(argv, argv + argc + 1);
    int againCount = argc;
    auto app = std::make_unique<QApplication>(argc, argv);
    // A screen too small for the designed window at its scale: the whole window is drawn
    // smaller, at the scale factor that fits, which Qt takes only as an application starts.
    if (const qreal factor = fittingScaleFactor(); factor > 0) {
        app.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 8));
        app = std::make_unique<QApplication>(againCount, again.data());
    }
    ensureFontSubstitutions();
    joinDesktop(*app);
    Form1 form;
    form.show();
    return app->exec();
}
