// Every scale a school screen may use (the program is run at QT_SCALE_FACTOR 1, 1.25, 1.5,
// 1.75, 2 and 3): the axes' ticks alike, each a whole number of device pixels across.

#include <QAbstractButton>
#include <QMap>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "form/Form1.h"
#include "form/Placement.h"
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
        // As many device pixels as the ratio rounds to: one at 125 %, two at 150 and 175 %.
        QCOMPARE(upright.firstKey(), std::max(1, int(std::lround(dpr))));
        QCOMPARE(level.firstKey(), upright.firstKey());
        // The axes themselves as wide as the ticks.
        const QPointF origin = device(51, 0);  // between two ticks
        QCOMPARE(darkRunAt(image, false, int(origin.x()), int(origin.y())), upright.firstKey());
    }

    // The rule on its own: moved in where it fits, shrunk only along a side that cannot hold
    // it, and never placed off the area's top-left corner.
    void placementKeepsTheWindowOnTheScreen_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect design(123, 128, 1012, 548);
        QTest::newRow("fits: stays at the design place")
            << design << QRect(0, 0, 1920, 1080) << design;
        QTest::newRow("175 % of 1920 x 1080: moved left, as tall as it was")
            << QRect(123, 128, 1012, 548) << QRect(0, 0, 1097, 617) << QRect(85, 69, 1012, 548);
        QTest::newRow("200 %: shrunk to the area, at its corner")
            << design << QRect(0, 0, 960, 540) << QRect(0, 0, 960, 540);
        QTest::newRow("a panel above: kept below it")
            << design << QRect(0, 32, 1366, 736) << QRect(123, 128, 1012, 548);
        QTest::newRow("too narrow only: shrunk across, moved up")
            << QRect(123, 600, 1012, 548) << QRect(0, 28, 800, 1000) << QRect(0, 480, 800, 548);
        QTest::newRow("a second screen to the right")
            << QRect(2000, 128, 1012, 548) << QRect(1920, 0, 1280, 1024)
            << QRect(2000, 128, 1012, 548);
        QTest::newRow("left of the area: moved in")
            << QRect(-300, -50, 400, 300) << QRect(0, 0, 1024, 768) << QRect(0, 0, 400, 300);
        QTest::newRow("no area known: as asked") << design << QRect() << design;
    }
    void placementKeepsTheWindowOnTheScreen() {
        QFETCH(QRect, window);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(keptOnScreen(window, available), placed);
    }

    // The scale the window starts at: the screen's own where the designed window and a
    // desktop's frame fit, else the largest eighth that fits, never below 100 %.
    void startScaleFitsTheScreen_data() {
        QTest::addColumn<QSize>("area");  // available, in device pixels
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("started");
        QTest::newRow("1366 x 768 at 100 %") << QSize(1366, 768) << 1.0 << 1.0;
        QTest::newRow("1366 x 768 at 125 %, a panel of 32") << QSize(1366, 736) << 1.25 << 1.25;
        QTest::newRow("1366 x 768 at 175 %") << QSize(1366, 768) << 1.75 << 1.25;
        QTest::newRow("1024 x 768 at 100 %") << QSize(1024, 768) << 1.0 << 1.0;
        QTest::newRow("1024 x 768 at 125 %") << QSize(1024, 768) << 1.25 << 1.0;
        QTest::newRow("1920 x 1080 at 150 %") << QSize(1920, 1080) << 1.5 << 1.5;
        QTest::newRow("1920 x 1080 at 200 %") << QSize(1920, 1080) << 2.0 << 1.75;
        QTest::newRow("1920 x 1080 at 200 %, a panel of 48") << QSize(1920, 1032) << 2.0 << 1.75;
        QTest::newRow("1600 x 900 at 175 %") << QSize(1600, 900) << 1.75 << 1.5;
        QTest::newRow("800 x 600 at 100 %: shrunk, not drawn smaller")
            << QSize(800, 600) << 1.0 << 1.0;
    }
    void startScaleFitsTheScreen() {
        QFETCH(QSize, area);
        QFETCH(double, ratio);
        QFETCH(double, started);
        const QSize design(twipsToPixels(15180), twipsToPixels(8220));
        const QMargins frame = frameAllowance(ratio);
        QCOMPARE(fittingPixelRatio(design, frame, area, ratio), started);
        auto fits = [&](double r) {
            return design.width() * r + frame.left() + frame.right() <= area.width() &&
                   design.height() * r + frame.top() + frame.bottom() <= area.height();
        };
        // Drawn smaller only as far as it needs: an eighth more would not fit.
        if (started < ratio) QVERIFY(!fits(started + 0.125));
        if (started > 1) QVERIFY(fits(started));
    }

    // On this run's screen and scale the window opens within the available area, and every
    // control stands inside it.
    void theWindowOpensOnTheScreen() {
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        const QRect area = form.screen()->availableGeometry();
        QVERIFY2(area.contains(form.frameGeometry()) && area.contains(form.geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(form.x())
                                .arg(form.y())
                                .arg(form.width())
                                .arg(form.height())
                                .arg(area.width())
                                .arg(area.height())));
        // Shrunk only where the window and its frame cannot fit.
        const QSize design(twipsToPixels(15180), twipsToPixels(8220));
        const QSize frame = form.frameGeometry().size() - form.size();
        QCOMPARE(form.size(), design.boundedTo(area.size() - frame));
        // Every control the pupil works, whole; the labels keep the design's anchoring, which
        // lets Label2's top go above a window much lower than the design's.
        QList<QWidget *> controls{form.HScroll1};
        for (QAbstractButton *b :
             form.findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            controls << b;
        QCOMPARE(controls.size(), 18);
        for (QWidget *w : controls)
            QVERIFY2(form.rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    // A help picture is drawn for the screen's own pixel ratio, one device pixel to each of
    // the screen's, rather than scaled from a picture of another size.
    void helpPicturesAtTheScreensRatio() {
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        form.HScroll1->setValue(3);
        const QPixmap picture = form.Image3->pixmap();
        QVERIFY(!picture.isNull());
        const qreal dpr = form.Image3->devicePixelRatioF();
        QCOMPARE(picture.devicePixelRatio(), dpr);
        QCOMPARE(picture.width(), qCeil(275 * dpr));
        QVERIFY(qAbs(picture.deviceIndependentSize().width() - 275) < 1);
        QCOMPARE(form.Image3->width(), 275);
        // Its inks where the listing's first line stands.
        const QImage drawn = picture.toImage();
        QVERIFY(testsupport::countIn(drawn, drawn.rect(), testsupport::isDark) > 50);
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
