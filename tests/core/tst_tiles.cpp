// The canvas's tile tracker on its own: which tiles a drawing marks, the rectangles it hands
// out for repainting, and the runs of drawn tiles a kept picture is copied back through.

#include <QLineF>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "canvas/TileTracker.h"

namespace {
constexpr int kTile = TileTracker::kTile;

// The tiles marked to be repainted, as a picture of rows: '#' marked, '.' not.
QStringList requestedTiles(const TileTracker &t) {
    QStringList rows;
    for (int row = 0; row < t.rows(); ++row) {
        QString line;
        for (int column = 0; column < t.columns(); ++column)
            line += t.requested(column, row) ? QLatin1Char('#') : QLatin1Char('.');
        rows << line;
    }
    return rows;
}

// Every whole pixel within `margin` of the segment lies in a marked tile.
bool segmentCovered(const TileTracker &t, QPointF a, QPointF b, qreal margin) {
    const QPointF d = b - a;
    const qreal length2 = QPointF::dotProduct(d, d);
    for (int y = 0; y < t.size().height(); ++y)
        for (int x = 0; x < t.size().width(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            const qreal along = length2 > 0 ? QPointF::dotProduct(p - a, d) / length2 : 0;
            const QPointF nearest = a + std::clamp<qreal>(along, 0, 1) * d;
            if (QLineF(p, nearest).length() <= margin && !t.drawn(x / kTile, y / kTile))
                return false;
        }
    return true;
}
}  // namespace

class tst_tiles : public QObject {
    Q_OBJECT
private slots:
    // The pixels a drawing reaches are cut to the canvas; a drawing off it reaches none.
    void pixelsReachedStayOnTheCanvas_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("margin");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("a dot inside") << QRectF(20.5, 30.25, 0, 0) << 4.0 << QRect(16, 26, 9, 9);
        QTest::newRow("whole pixels") << QRectF(10, 10, 5, 5) << 0.0 << QRect(10, 10, 5, 5);
        QTest::newRow("over the top-left corner")
            << QRectF(-3, -3, 2, 2) << 4.0 << QRect(0, 0, 3, 3);
        QTest::newRow("over the bottom-right corner")
            << QRectF(98.5, 58.5, 0, 0) << 3.0 << QRect(95, 55, 5, 5);
        QTest::newRow("off the canvas") << QRectF(120, 10, 1, 1) << 2.0 << QRect();
        QTest::newRow("far off") << QRectF(-1e12, 1e12, 1, 1) << 2.0 << QRect();
    }
    void pixelsReachedStayOnTheCanvas() {
        QFETCH(QRectF, rect);
        QFETCH(qreal, margin);
        QFETCH(QRect, pixels);
        TileTracker t;
        t.resize(QSize(100, 60));
        const QRect reached = t.pixelsReached(rect, margin);
        if (pixels.isNull())
            QVERIFY(reached.isEmpty());
        else
            QCOMPARE(reached, pixels);
    }

    // Marked tiles come out as rectangles in bands of two tile rows, runs a few tiles apart
    // joined, cut by the canvas's edge; once handed out they are not handed out again, but
    // stay drawn.
    void requestsComeInBands() {
        TileTracker t;
        t.resize(QSize(20 * kTile + 3, 5 * kTile));            // a last column of 3 pixels
        t.markPixels(QRect(0, 0, 1, 1));                       // tile (0, 0)
        t.markPixels(QRect(3 * kTile, kTile, 1, 1));           // (3, 1): joined with (0, 0)
        t.markPixels(QRect(12 * kTile, 0, 1, 1));              // (12, 0): apart
        t.markPixels(QRect(20 * kTile, 4 * kTile + 2, 2, 2));  // the cut corner tile
        QCOMPARE(requestedTiles(t), QStringList({
                                        "#...........#........",
                                        "...#.................",
                                        ".....................",
                                        ".....................",
                                        "....................#",
                                    }));
        const std::vector<QRect> rects = t.takeRequests();
        const std::vector<QRect> expected = {QRect(0, 0, 4 * kTile, 2 * kTile),
                                             QRect(12 * kTile, 0, kTile, 2 * kTile),
                                             QRect(20 * kTile, 4 * kTile, 3, kTile)};
        QCOMPARE(rects, expected);
        QVERIFY(t.takeRequests().empty());
        QCOMPARE(t.drawnCount(), size_t(4));
        t.forgetDrawn();
        QCOMPARE(t.drawnCount(), size_t(0));
    }

    // A long slanted line marks the tiles along it, not its bounding box, yet every pixel
    // within the margin of the segment lies in a marked tile.
    void lineMarksTheTilesAlongIt_data() {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<qreal>("margin");
        QTest::newRow("diagonal") << QPointF(2, 3) << QPointF(190, 150) << 3.5;
        QTest::newRow("steep, upwards") << QPointF(100.3, 158) << QPointF(30.7, 1) << 5.0;
        QTest::newRow("shallow") << QPointF(1, 70) << QPointF(199, 90.5) << 3.0;
        QTest::newRow("from far off") << QPointF(-500, -400) << QPointF(150, 120) << 4.0;
    }
    void lineMarksTheTilesAlongIt() {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(qreal, margin);
        TileTracker t;
        t.resize(QSize(200, 160));
        t.markLine(a, b, margin);
        QVERIFY(segmentCovered(t, a, b, margin));
        const QRect box = t.pixelsReached(QRectF(a, b).normalized(), margin);
        const qint64 boxTiles = qint64(box.right() / kTile - box.left() / kTile + 1) *
                                (box.bottom() / kTile - box.top() / kTile + 1);
        QVERIFY2(qint64(t.drawnCount()) * 2 < boxTiles,
                 qPrintable(QStringLiteral("%1 of %2").arg(t.drawnCount()).arg(boxTiles)));
    }

    // The runs of drawn tiles, row by row, each marked to be repainted again.
    void drawnRunsRowByRow() {
        TileTracker t;
        t.resize(QSize(10 * kTile, 3 * kTile));
        t.markPixels(QRect(kTile, 0, 3 * kTile, 1));       // tiles 1 .. 3 of row 0
        t.markPixels(QRect(8 * kTile, 0, 1, 1));           // tile 8 of row 0
        t.markPixels(QRect(0, 2 * kTile, 10 * kTile, 1));  // all of row 2
        t.takeRequests();
        std::vector<std::array<int, 3>> runs;
        t.forEachDrawnRun([&](int row, int first, int end) { runs.push_back({row, first, end}); });
        const std::vector<std::array<int, 3>> expected = {{0, 1, 4}, {0, 8, 9}, {2, 0, 10}};
        QVERIFY(runs == expected);
        // Runs four tiles apart in one band come out joined.
        const std::vector<QRect> again = {QRect(kTile, 0, 8 * kTile, 2 * kTile),
                                          QRect(0, 2 * kTile, 10 * kTile, kTile)};
        QCOMPARE(t.takeRequests(), again);
    }

    // A new size keeps the marks while the tiles stay the same, and drops them otherwise.
    void resizeKeepsMarksOnlyForTheSameTiles() {
        TileTracker t;
        t.resize(QSize(40, 40));
        t.markPixels(QRect(0, 0, 1, 1));
        t.resize(QSize(39, 37));  // still 5 x 5 tiles
        QCOMPARE(t.drawnCount(), size_t(1));
        t.resize(QSize(41, 40));
        QCOMPARE(t.columns(), 6);
        QCOMPARE(t.drawnCount(), size_t(0));
        t.resize(QSize());
        QCOMPARE(t.count(), size_t(0));
        QVERIFY(t.takeRequests().empty());
    }
};

QTEST_APPLESS_MAIN(tst_tiles)
#include "tst_tiles.moc"
