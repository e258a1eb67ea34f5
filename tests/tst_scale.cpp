// Every scale a school screen may use (the program is run at QT_SCALE_FACTOR 1, 1.25, 1.5,
// 1.75, 2 and 3): the axes' ticks alike, each a whole number of device pixels across.

#include <QMap>
#include <QTest>
#include <cmath>

#include "form/Form1.h"
#include "support/TestSupport.h"

namespace {
// Dark runs of the canvas image's row (or column) `at` that cross the device pixel `centre`.
int darkRunAt(const QImage &image, bool row, int at, int centre) {
    auto dark = [&](int n) {
        const QPoint p = row ? QPoint(n, at) : QPoint(at, n);
        return image.rect().contains(p) && testsupport::isDark(image.pixelColor(p));
    };
    if (!dark(centre)) {
        if (dark(centre - 1))
            --centre;
        else if (dark(centre + 1))
            ++centre;
        else
            return 0;
    }
    int lo = centre, hi = centre;
    while (dark(lo - 1)) --lo;
    while (dark(hi + 1)) ++hi;
    return hi - lo + 1;
}
}  // namespace

class tst_scale : public QObject {
    Q_OBJECT
private slots:
    void everyTickIsAlike() {
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        const Canvas *c = form.Picture1;
        const QImage image = c->image();
        QVERIFY(!image.isNull());
        const qreal dpr = image.devicePixelRatio();
        QCOMPARE(dpr, c->devicePixelRatioF());
        auto device = [&](double x, double y) { return c->worldToPixel(QPointF(x, y)) * dpr; };
        QMap<int, int> upright, level;  // width in device pixels -> how many ticks
        for (int v = -98; v <= 98; v += 2) {
            if (v == 0) continue;
            // Halfway up a short tick of the x axis, halfway along one of the y axis.
            const QPointF up = device(v, 1), left = device(-1, v);
            ++upright[darkRunAt(image, true, int(up.y()), int(up.x()))];
            ++level[darkRunAt(image, false, int(left.x()), int(left.y()))];
        }
        qInfo("pixel ratio %g: x-axis ticks %s, y-axis ticks %s device pixels wide", dpr,
              qPrintable(describe(upright)), qPrintable(describe(level)));
        QCOMPARE(upright.size(), 1);
        QCOMPARE(level.size(), 1);
        QVERIFY(upright.firstKey() >= 1);
        QCOMPARE(level.firstKey(), upright.firstKey());
        // The axes themselves as wide as the ticks.
        const QPointF origin = device(51, 0);  // between two ticks
        QCOMPARE(darkRunAt(image, false, int(origin.x()), int(origin.y())), upright.firstKey());
    }

private:
    static QString describe(const QMap<int, int> &widths) {
        QStringList parts;
        for (auto it = widths.begin(); it != widths.end(); ++it)
            parts << QStringLiteral("%1 x %2").arg(it.value()).arg(it.key());
        return parts.join(QStringLiteral(", "));
    }
};

QTEST_MAIN(tst_scale)
#include "tst_scale.moc"
