#pragma once
// Quits the application once the first paint of the watched window has been delivered;
// the start-up programs measure the time to that first frame.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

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
