// Start-up of the program's window: shows Form1 and quits right after its first frame is
// painted. scripts/startup-bench.sh times it against bare.cpp.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "form/Fonts.h"
#include "form/Form1.h"

namespace {
// Quits once the first paint of the watched window has been delivered.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};
}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ensureFontSubstitutions();
    Form1 form;
    FirstFrame first;
    form.installEventFilter(&first);
    form.show();
    return app.exec();
}
