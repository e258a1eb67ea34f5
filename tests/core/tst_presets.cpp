// The teacher's ready-made arrays: each shape holds for both kinds, from any generator,
// within the range, and a new draw gives a new array.

#include <QTest>
#include <algorithm>
#include <map>

#include "arrays/Random.h"
#include "input/Presets.h"

using presets::Preset;
Q_DECLARE_METATYPE(Preset)

namespace {
// What is wrong with the values for that preset, or an empty text.
QString shapeFault(Preset preset, const std::vector<float> &a) {
    std::map<float, int> times;
    for (float v : a) ++times[v];
    const float lowest = times.begin()->first, highest = times.rbegin()->first;
    int equalNeighbours = 0;
    for (size_t k = 1; k < a.size(); ++k) equalNeighbours += a[k - 1] == a[k];
    switch (preset) {
        case Preset::Sorted:
            for (size_t k = 1; k < a.size(); ++k)
                if (!(a[k - 1] < a[k])) return QStringLiteral("not ascending at %1").arg(k);
            return {};
        case Preset::Reversed:
            for (size_t k = 1; k < a.size(); ++k)
                if (!(a[k - 1] > a[k])) return QStringLiteral("not descending at %1").arg(k);
            return {};
        case Preset::AllEqual:
            return times.size() == 1 ? QString() : QStringLiteral("not all equal");
        case Preset::RepeatedExtremes:
            if (times[lowest] < 2 || times[highest] < 2 || lowest == highest)
                return QStringLiteral("min %1 times, max %2 times")
                    .arg(times[lowest])
                    .arg(times[highest]);
            for (const auto &[v, n] : times)
                if (v != lowest && v != highest && n != 1)
                    return QStringLiteral("%1 stands %2 times").arg(v).arg(n);
            return {};
        case Preset::EqualNeighbours:
            if (equalNeighbours != (a.size() >= 100 ? 20 : 3))
                return QStringLiteral("%1 equal neighbours").arg(equalNeighbours);
            for (const auto &[v, n] : times)
                if (n > 2) return QStringLiteral("%1 stands %2 times").arg(v).arg(n);
            return {};  // the pairs stand side by side: as many neighbours as values twice
    }
    return QStringLiteral("no such preset");
}

QString rangeFault(const std::vector<float> &a, int count) {
    if (int(a.size()) != count) return QStringLiteral("%1 values").arg(a.size());
    for (float v : a)
        if (v != float(int(v)) || v < -100 || v > 100) return QStringLiteral("value %1").arg(v);
    return {};
}
}  // namespace

class tst_presets : public QObject {
    Q_OBJECT
private slots:
    void everyShapeHolds_data() {
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<int>("count");
        const char *names[] = {"sorted", "reversed", "all equal", "repeated extremes",
                               "equal neighbours"};
        for (Preset p : presets::kPresets)
            for (int count : {10, 100}) QTest::addRow("%s, %d", names[int(p)], count) << p << count;
    }
    // From the program's generator, many times over, and from the two ends of its range.
    void everyShapeHolds() {
        QFETCH(Preset, preset);
        QFETCH(int, count);
        Random rng;
        rng.seed(7);
        std::vector<float> before;
        int repeats = 0;  // draws that gave the array just drawn again
        const int draws = 200;
        for (int n = 0; n < draws; ++n) {
            const std::vector<float> a = presets::make(preset, count, [&] { return rng.next(); });
            QString fault = rangeFault(a, count);
            if (fault.isEmpty()) fault = shapeFault(preset, a);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("draw %1: %2").arg(n).arg(fault)));
            repeats += a == before;
            before = a;
        }
        // Drawn afresh: a repeat is rare (one draw in 201 for the equal ones).
        QVERIFY2(repeats <= draws / 20, qPrintable(QString::number(repeats)));
        for (float r : {0.0f, 1.0f - 1.0f / 16777216.0f}) {
            const std::vector<float> a = presets::make(preset, count, [r] { return r; });
            QString fault = rangeFault(a, count);
            if (fault.isEmpty()) fault = shapeFault(preset, a);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("always %1: %2").arg(r).arg(fault)));
        }
    }

    // The extremes of the ends of the range: a source that always says 0 takes the lowest
    // values, one that always says almost 1 the highest.
    void theEndsOfTheRangeAreReached() {
        const auto low = presets::make(Preset::Sorted, 10, [] { return 0.0f; });
        const auto high = presets::make(Preset::Sorted, 10, [] { return 0.99999994f; });
        QCOMPARE(low.front(), -100.0f);
        QCOMPARE(high.back(), 100.0f);
        QCOMPARE(presets::make(Preset::AllEqual, 100, [] { return 0.99999994f; }).front(), 100.0f);
    }
};

QTEST_APPLESS_MAIN(tst_presets)
#include "tst_presets.moc"
