// Self mode's judge, with no widget: the questions and reasons of decisions, a whole run of
// every listing on a table of arrays answered by the listing, by each wrong rule and at
// random, and when a wrong rule is named.

#include <QTest>
#include <functional>
#include <random>
#include <vector>

#include "text/CoreTexts.h"
#include "text/Utf8.h"
#include "trace/Listings.h"
#include "trace/Playback.h"
#include "trace/SelfJudge.h"

using trace::Decision;
using trace::SelfScore;

namespace {

using Pupil = std::function<bool(const Decision &)>;

struct Run {
    SelfScore score;
    std::vector<Decision> decisions;
    std::vector<bool> said;
};

// A self run as the player makes it: the gate holds every decision, the pupil answers it,
// and the trace goes on along the listing's path.
Run selfRun(int listing, const std::vector<float> &values, const Pupil &pupil) {
    Run run{SelfScore(listing), {}, {}};
    trace::Playback playback;
    playback.setGate([](const trace::Trace &t, int k) { return trace::isDecision(t, k); });
    playback.start(listing, values.data(), int(values.size()) - 1);
    for (;;) {
        if (playback.waiting()) {
            const Decision d =
                trace::decisionAt(*playback.trace(), playback.index(), playback.cursor()->values());
            run.decisions.push_back(d);
            run.said.push_back(pupil(d));
            run.score.answer(d, run.said.back());
            playback.release();
        }
        if (playback.atEnd()) break;
        playback.forward();
    }
    return run;
}

// The listings' conditions, written out here, not read from the judge: each pupil answers
// from the values alone.
bool byListing(const Decision &d) {
    switch (d.listing) {
        case 1:
            return d.value <= d.other;
        case 2:
            return d.value >= d.other;
        case 3:
            return d.value >= d.other;
        default:
            return d.value <= d.other;
    }
}

// The wrong rules in the judge's table order, for the sorts (ascending: >, <=, <) and the
// searches (min: <, >=, and <= against the previous element).
std::vector<Pupil> wrongPupils(int listing) {
    const bool down = listing == 4, max = listing == 2;
    if (listing >= 3)
        return {
            [=](const Decision &d) { return down ? d.value < d.other : d.value > d.other; },
            [=](const Decision &d) { return down ? d.value >= d.other : d.value <= d.other; },
            [=](const Decision &d) { return down ? d.value > d.other : d.value < d.other; },
        };
    return {
        [=](const Decision &d) { return max ? d.value > d.other : d.value < d.other; },
        [=](const Decision &d) { return max ? d.value <= d.other : d.value >= d.other; },
        [=](const Decision &d) { return max ? d.value >= d.previous : d.value <= d.previous; },
    };
}

// The table's index of the n-th rule of a listing's kind.
int ruleIndex(int listing, int n) {
    for (int r = 0; r < int(trace::wrongRules().size()); ++r)
        if (trace::wrongRules()[size_t(r)].forSorts == (listing >= 3) && n-- == 0) return r;
    return -1;
}

std::vector<float> positions(std::vector<float> v) {
    v.insert(v.begin(), 0.f);
    return v;
}

std::vector<float> randomValues(std::mt19937 &gen, int count) {
    std::uniform_int_distribution<int> value(-100, 100);
    std::vector<float> v(size_t(count) + 1, 0.f);
    for (int p = 1; p <= count; ++p) v[size_t(p)] = float(value(gen));
    return v;
}

Decision sortDecision(int listing, float x, float y) {
    Decision d;
    d.listing = listing;
    d.sort = true;
    d.position = 3;
    d.value = x;
    d.other = y;
    d.held = listing == 3 ? x >= y : x <= y;
    return d;
}

}  // namespace

class tst_self : public QObject {
    Q_OBJECT
private slots:
    void questionsAndReasons_data();
    void questionsAndReasons();
    void runs_data();
    void runs();
    void randomAnswersRarelyNameARule();
    void namingNeedsTwoErrorsAllFollowingTheRule_data();
    void namingNeedsTwoErrorsAllFollowingTheRule();
    void scoreLineAndSummary();
};

void tst_self::questionsAndReasons_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("other");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("reason");
    QTest::newRow("up, exchanged")
        << 3 << 3 << 25.f << 17.f << "a(3) = 25 и a(4) = 17: меняем местами?"
        << "25 >= 17 — верно, значит меняем";
    QTest::newRow("up, left") << 3 << 3 << 17.f << 25.f << "a(3) = 17 и a(4) = 25: меняем местами?"
                              << "17 >= 25 — неверно, значит не меняем";
    QTest::newRow("up, equal") << 3 << 2 << 25.f << 25.f << "a(2) = 25 и a(3) = 25: меняем местами?"
                               << "25 >= 25 — верно: при >= равные тоже меняем";
    QTest::newRow("down, equal negative")
        << 4 << 9 << -6.f << -6.f << "a(9) = −6 и a(10) = −6: меняем местами?"
        << "−6 <= −6 — верно: при <= равные тоже меняем";
    QTest::newRow("min, taken") << 1 << 5 << -7.f << -3.f << "a(5) = −7, min = −3: берём в min?"
                                << "−7 <= −3 — верно, значит берём в min";
    QTest::newRow("max, passed") << 2 << 2 << 3.f << 8.f << "a(2) = 3, max = 8: берём в max?"
                                 << "3 >= 8 — неверно, значит не берём";
    QTest::newRow("max, equal") << 2 << 7 << 0.f << 0.f << "a(7) = 0, max = 0: берём в max?"
                                << "0 >= 0 — верно: при >= равные тоже берём";
}

void tst_self::questionsAndReasons() {
    QFETCH(int, listing);
    QFETCH(int, position);
    QFETCH(float, value);
    QFETCH(float, other);
    QFETCH(QString, question);
    QFETCH(QString, reason);
    Decision d;
    d.listing = listing;
    d.sort = listing >= 3;
    d.minimum = listing == 1;
    d.position = position;
    d.value = value;
    d.other = other;
    d.held = byListing(d);
    QCOMPARE(trace::question(d), question);
    QCOMPARE(trace::reason(d), reason);
}

void tst_self::runs_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<std::vector<float>>("values");
    std::mt19937 gen(7);
    const std::vector<float> random = randomValues(gen, 10);
    const std::vector<float> grid = [] {
        std::mt19937 g(11);
        std::uniform_int_distribution<int> value(-9, 9);  // repeats and equal neighbours
        std::vector<float> v(101, 0.f);
        for (int p = 1; p <= 100; ++p) v[size_t(p)] = float(value(g));
        return v;
    }();
    const std::pair<const char *, std::vector<float>> arrays[] = {
        {"random", random},
        {"sorted", positions({-90, -40, -3, 0, 2, 8, 15, 40, 77, 100})},
        {"reversed", positions({100, 77, 40, 15, 8, 2, 0, -3, -40, -90})},
        {"all equal", positions(std::vector<float>(10, 4.f))},
        {"equal neighbours", positions({5, 3, 3, 8, 1, 9, 2, 7, 4, 6})},
        {"repeated extremes", positions({5, 40, -12, 0, 40, 9, -12, 3, 40, 1})},
        {"grid", grid},
    };
    for (int listing = 1; listing <= listings::kCount; ++listing)
        for (const auto &[name, values] : arrays)
            QTest::addRow("listing %d, %s", listing, name) << listing << values;
}

// Answering by the listing is right at every decision and names nothing; answering by a
// wrong rule names it wherever it differs from the listing twice or more. Where two rules
// answer alike at every decision of a run, nothing tells them apart, and the table's first
// of them is named.
void tst_self::runs() {
    QFETCH(int, listing);
    QFETCH(std::vector<float>, values);
    const int count = int(values.size()) - 1;
    const Run right = selfRun(listing, values, byListing);
    const int decisions = listing >= 3 ? (count - 1) * (count - 1) : count;
    QCOMPARE(int(right.decisions.size()), decisions);  // every If line, each once
    QCOMPARE(right.score.asked(), decisions);
    QCOMPARE(right.score.right(), decisions);
    QCOMPARE(right.score.wrong(), 0);
    QCOMPARE(right.score.namedRule(), -1);
    QVERIFY(right.score.diagnosis().isEmpty());

    const std::vector<Pupil> pupils = wrongPupils(listing);
    for (int n = 0; n < int(pupils.size()); ++n) {
        const Run run = selfRun(listing, values, pupils[size_t(n)]);
        int differs = 0;
        for (size_t m = 0; m < run.decisions.size(); ++m)
            differs += run.said[m] != run.decisions[m].held;
        QCOMPARE(run.score.wrong(), differs);
        QCOMPARE(run.score.right() + run.score.wrong(), int(run.decisions.size()));
        int expected = -1;
        if (differs >= 2)
            for (int other = 0; other < int(pupils.size()) && expected < 0; ++other) {
                bool alike = true;
                for (size_t m = 0; m < run.decisions.size(); ++m)
                    alike = alike && pupils[size_t(other)](run.decisions[m]) == run.said[m];
                if (alike) expected = ruleIndex(listing, other);
            }
        QVERIFY2(differs < 2 || expected >= 0, "the pupil's own rule answers like the pupil");
        QCOMPARE(run.score.namedRule(), expected);
        QCOMPARE(run.score.diagnosis(),
                 expected < 0 ? QString() : trace::ruleSentence(expected, listing));
    }
}

// A pupil who answers at random follows no rule: over 1,000 seeds of every listing on a
// random line, a rule is named in at most one run in a hundred.
void tst_self::randomAnswersRarelyNameARule() {
    constexpr int kSeeds = 1000;
    int named = 0, runs = 0;
    for (int listing = 1; listing <= listings::kCount; ++listing) {
        int here = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            std::mt19937 gen(unsigned(seed * 4 + listing));
            const std::vector<float> values = randomValues(gen, 10);
            std::bernoulli_distribution coin(0.5);
            const Run run = selfRun(listing, values, [&](const Decision &) { return coin(gen); });
            here += run.score.namedRule() >= 0;
            ++runs;
        }
        qInfo("listing %d: a rule named in %d of %d runs", listing, here, kSeeds);
        named += here;
    }
    qInfo("all listings: %d of %d runs", named, runs);
    QVERIFY(named * 100 <= runs);
}

void tst_self::namingNeedsTwoErrorsAllFollowingTheRule_data() {
    // An ascending sort's decisions: `errors` equal pairs answered "no" (the > rule), `against`
    // equal pairs answered "yes" (right, against the rule), `plain` unequal pairs answered
    // right (the rule agrees), `stray` unequal pairs answered wrong (the rule does not).
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("against");
    QTest::addColumn<int>("plain");
    QTest::addColumn<int>("stray");
    QTest::addColumn<bool>("named");
    QTest::newRow("one error") << 1 << 0 << 20 << 0 << false;
    QTest::newRow("two errors") << 2 << 0 << 0 << 0 << true;
    QTest::newRow("90 %") << 2 << 1 << 7 << 0 << true;
    QTest::newRow("89 %") << 2 << 1 << 6 << 0 << false;
    QTest::newRow("an error off the rule") << 5 << 0 << 60 << 1 << false;
}

void tst_self::namingNeedsTwoErrorsAllFollowingTheRule() {
    QFETCH(int, errors);
    QFETCH(int, against);
    QFETCH(int, plain);
    QFETCH(int, stray);
    QFETCH(bool, named);
    SelfScore score(3);
    for (int n = 0; n < errors; ++n) QVERIFY(!score.answer(sortDecision(3, 6, 6), false));
    for (int n = 0; n < against; ++n) QVERIFY(score.answer(sortDecision(3, 6, 6), true));
    for (int n = 0; n < plain; ++n) QVERIFY(score.answer(sortDecision(3, n % 2 ? 9 : 1, 5), n % 2));
    for (int n = 0; n < stray; ++n) QVERIFY(!score.answer(sortDecision(3, 9, 5), false));
    QCOMPARE(score.namedRule() >= 0, named);
    QCOMPARE(score.diagnosis(),
             named ? QStringLiteral("Похоже, вы меняете только при >, а в программе >=: равные "
                                    "соседи тоже меняются местами")
                   : QString());
}

// The score counts the pupil's answers apart from the decisions shown; the summary says the
// whole run and, where one is named, the rule.
void tst_self::scoreLineAndSummary() {
    SelfScore score(4);
    for (int n = 0; n < 12; ++n) score.answer(sortDecision(4, 1, 5), true);
    QCOMPARE(score.summary(), QStringLiteral("Программа закончена. Всего решений 12: верно 12, "
                                             "ошибок 0, подсказано 0."));
    QCOMPARE(score.remark(), QStringLiteral("Все ответы верные!"));
    score.answer(sortDecision(4, 3, 3), false);
    score.answer(sortDecision(4, -2, -2), false);
    QCOMPARE(score.line(), QStringLiteral("Ответов 14: верно 12, ошибок 2, подсказано 0"));
    score.show();
    QCOMPARE(score.line(), QStringLiteral("Ответов 14: верно 12, ошибок 2, подсказано 1"));
    QCOMPARE(score.asked(), 14);
    QCOMPARE(score.summary(), QStringLiteral("Программа закончена. Всего решений 15: верно 12, "
                                             "ошибок 2, подсказано 1."));
    QCOMPARE(score.remark(), score.diagnosis() + QLatin1Char('.'));
    QCOMPARE(score.diagnosis(), QStringLiteral("Похоже, вы меняете только при <, а в программе <=: "
                                               "равные соседи тоже меняются местами"));
}

QTEST_MAIN(tst_self)
#include "tst_self.moc"
