// The tasks with no widget: every kind of question, on every listing as it reads and changed,
// over a table of arrays, against the changed code run as a plain loop here; the step each
// answer is shown on; the changed listings' lines; the codes and their golden series.

#include <QTest>
#include <algorithm>
#include <random>
#include <vector>

#include "trace/Tasks.h"

using listings::Line;
using trace::Question;
using trace::Variant;
using Values = std::vector<float>;  // [1..n]; [0] unused
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(trace::Variant)

namespace {

Values fromList(std::initializer_list<float> list) {
    Values v{0};
    v.insert(v.end(), list);
    return v;
}

Values randomValues(int count, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> value(-100, 100);
    Values v(size_t(count) + 1, 0.0f);
    for (int p = 1; p <= count; ++p) v[size_t(p)] = float(value(gen));
    return v;
}

Values ordered(int count, bool ascending) {
    Values v = randomValues(count, 11);
    std::sort(v.begin() + 1, v.end());
    if (!ascending) std::reverse(v.begin() + 1, v.end());
    return v;
}

// What the listing, changed as it says, does when written as the plain Basic loop.
struct Direct {
    int printed = 0, n = 0, updates = 0, comparisons = 0, swaps = 0, equalSwaps = 0;
    std::vector<int> passSwaps;  // [p]
    std::vector<Values> after;   // [p]: the values after pass p
};

Direct direct(int listing, Variant v, Values a) {
    const int count = int(a.size()) - 1;
    Direct d;
    const bool strict = v == Variant::Strict;
    if (listing <= 2) {
        const bool minimum = listing == 1;
        float e = v == Variant::FromZero ? 0 : a[1];
        for (int i = 1; i <= count; ++i) {
            ++d.comparisons;
            const bool take =
                minimum ? (strict ? a[i] < e : a[i] <= e) : (strict ? a[i] > e : a[i] >= e);
            if (take) e = a[i], d.n = i, ++d.updates;
        }
        d.printed = int(e);
        return d;
    }
    const bool up = listing == 3;
    d.passSwaps.assign(size_t(count), 0);
    d.after.assign(size_t(count), Values());
    for (int j = 1; j <= count - 1; ++j) {
        const int last = v == Variant::Shrinking ? count - j : count - 1;
        for (int i = 1; i <= last; ++i) {
            ++d.comparisons;
            const bool swap = up ? (strict ? a[i] > a[i + 1] : a[i] >= a[i + 1])
                                 : (strict ? a[i] < a[i + 1] : a[i] <= a[i + 1]);
            if (!swap) continue;
            if (a[i] == a[i + 1]) ++d.equalSwaps;
            std::swap(a[i], a[i + 1]);
            ++d.swaps, ++d.passSwaps[size_t(j)];
        }
        d.after[size_t(j)] = a;
    }
    return d;
}

int expected(const Direct &d, const Question &q) {
    const QString id = QLatin1String(q.kind->id);
    if (id == QLatin1String("printed")) return d.printed;
    if (id == QLatin1String("position")) return d.n;
    if (id == QLatin1String("updates")) return d.updates;
    if (id == QLatin1String("comparisons")) return d.comparisons;
    if (id == QLatin1String("passSwaps")) return d.passSwaps[size_t(q.pass)];
    if (id == QLatin1String("valueAfterPass"))
        return int(d.after[size_t(q.pass)][size_t(q.position)]);
    if (id == QLatin1String("totalSwaps")) return d.swaps;
    if (id == QLatin1String("equalSwaps")) return d.equalSwaps;
    return -1;
}

// The step «Показать» goes to is the one that decides the answer: the line that prints it,
// the last time the counted line ran, the last exchange of the pass, or, with nothing to
// count, the end of what was counted.
void checkDecidingStep(const trace::Recording &r, const Question &q, const trace::Solution &s) {
    const QString id = QLatin1String(q.kind->id);
    const trace::Step &at = r.step(s.step);
    // Whether a later step still changes what the answer counts.
    auto changesLater = [&](auto field) {
        for (int k = s.step + 1; k < r.size(); ++k)
            if (field(r.step(k)) != field(at)) return true;
        return false;
    };
    if (id == QLatin1String("printed")) {
        QCOMPARE(at.line, Line::PrintResult);
        QCOMPARE(int(at.variable), s.answer);
    } else if (id == QLatin1String("position")) {
        QCOMPARE(at.line, s.answer ? Line::TakePosition : Line::If);
        QCOMPARE(int(at.n), s.answer);
        QVERIFY(!changesLater([](const trace::Step &x) { return x.n; }));
    } else if (id == QLatin1String("updates")) {
        QCOMPARE(at.line, s.answer ? Line::TakeValue : Line::If);
        QCOMPARE(int(at.updates), s.answer);
        QVERIFY(!changesLater([](const trace::Step &x) { return x.updates; }));
    } else if (id == QLatin1String("comparisons")) {
        QCOMPARE(at.line, Line::If);
        QCOMPARE(int(at.comparisons), s.answer);
        QVERIFY(!changesLater([](const trace::Step &x) { return x.comparisons; }));
    } else if (id == QLatin1String("passSwaps")) {
        if (s.answer) {
            QCOMPARE(at.line, Line::MoveUp);
            QCOMPARE(int(at.j), q.pass);
            for (int k = s.step + 1; k < r.size() && r.step(k).j == q.pass; ++k)
                QVERIFY(r.step(k).line != Line::MoveUp);
        } else {
            QCOMPARE(at.line, Line::NextJ);
            QCOMPARE(int(at.passes), q.pass);
        }
    } else if (id == QLatin1String("valueAfterPass")) {
        QCOMPARE(at.line, Line::NextJ);
        QCOMPARE(int(at.passes), q.pass);
    } else if (id == QLatin1String("totalSwaps") || id == QLatin1String("equalSwaps")) {
        const bool equal = id == QLatin1String("equalSwaps");
        auto counted = [equal](const trace::Step &x) { return equal ? x.equalSwaps : x.swaps; };
        QCOMPARE(int(counted(at)), s.answer);
        if (s.answer) {
            QCOMPARE(at.line, Line::MoveUp);
            QCOMPARE(int(counted(r.step(s.step - 1))), s.answer - 1);
        } else {
            QCOMPARE(at.line, Line::NextJ);
            QCOMPARE(int(at.passes), q.count - 1);
        }
    } else {
        QFAIL(qPrintable(QStringLiteral("a kind without a check: ") + id));
    }
}

// The grid with equal neighbours and repeated extremes, as the player runs it.
Values gridValues() {
    Values v = randomValues(100, 5);
    v[14] = v[43] = -100;
    v[5] = v[77] = 100;
    v[30] = v[31] = v[32] = 4;
    return v;
}

}  // namespace

class TstTasks : public QObject {
    Q_OBJECT

private slots:
    void everyKindAgreesWithADirectLoop_data();
    void everyKindAgreesWithADirectLoop();
    void changedRunsAreTheChangedLoops_data();
    void changedRunsAreTheChangedLoops();
    void changedListingsChangeTheirOneLine();
    void textsSayTheQuestionAndTheAnswer();
    void theTableHasTheKinds();
    void codesAreGolden_data();
    void codesAreGolden();
    void everyCodeIsAnArrayTheButtonsCouldMake();
    void badCodesAreRefused_data();
    void badCodesAreRefused();
};

void TstTasks::everyKindAgreesWithADirectLoop_data() {
    QTest::addColumn<Values>("values");
    QTest::newRow("random") << randomValues(10, 1);
    QTest::newRow("sorted") << ordered(10, true);
    QTest::newRow("reversed") << ordered(10, false);
    QTest::newRow("all equal") << fromList({7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    QTest::newRow("equal neighbours") << fromList({5, 40, 40, -12, -12, 9, 40, 3, 3, 1});
    QTest::newRow("positive") << fromList({15, 40, 72, 12, 33, 9, 40, 3, 88, 1});
    QTest::newRow("negative") << fromList({-15, -40, -72, -12, -33, -9, -40, -3, -88, -1});
    QTest::newRow("grid") << gridValues();
}

// Every kind, on every listing, as it reads and changed in each way it can be, at every pass
// and a spread of positions.
void TstTasks::everyKindAgreesWithADirectLoop() {
    QFETCH(Values, values);
    const int count = int(values.size()) - 1;
    for (int listing = 1; listing <= 4; ++listing)
        for (Variant v : {Variant::None, Variant::Strict, Variant::FromZero, Variant::Shrinking}) {
            if (!trace::variantFits(v, listing)) continue;
            const trace::Recording run = trace::record(listing, v, values.data(), count);
            const Direct d = direct(listing, v, values);
            for (const trace::TaskKind &kind : trace::taskKinds()) {
                if (kind.sorts != listings::listing(listing).isSort()) continue;
                const int passes = kind.hasPass ? count - 1 : 0;
                for (int pass = kind.hasPass ? 1 : 0; pass <= passes; pass += count > 10 ? 7 : 1)
                    for (int position : kind.hasPosition ? std::vector<int>{1, 2, count / 2, count}
                                                         : std::vector<int>{0}) {
                        Question q{&kind, listing, v, pass, position, count, values};
                        const trace::Solution s = trace::solve(q, run);
                        const QByteArray where =
                            QByteArray(kind.id) + " listing " + QByteArray::number(listing) + " " +
                            trace::variantId(v) + " pass " + QByteArray::number(pass) + " a(" +
                            QByteArray::number(position) + ")";
                        QVERIFY2(s.answer == expected(d, q),
                                 where + ": " + QByteArray::number(s.answer) + " against " +
                                     QByteArray::number(expected(d, q)));
                        checkDecidingStep(run, q, s);
                        if (QTest::currentTestFailed()) qWarning() << where;
                        QCOMPARE(s.answer, trace::solve(q).answer);
                    }
            }
        }
}

void TstTasks::changedRunsAreTheChangedLoops_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<Variant>("variant");
    QTest::newRow("min, as it reads") << 1 << Variant::None;
    QTest::newRow("min, strict") << 1 << Variant::Strict;
    QTest::newRow("max, from zero") << 2 << Variant::FromZero;
    QTest::newRow("up, strict") << 3 << Variant::Strict;
    QTest::newRow("down, shrinking") << 4 << Variant::Shrinking;
}

// A changed run, step by step: the values after every pass and the variables at the end are
// those of the plain loop; a listing as it reads runs exactly as the recorder does.
void TstTasks::changedRunsAreTheChangedLoops() {
    QFETCH(int, listing);
    QFETCH(Variant, variant);
    for (const Values &values :
         {randomValues(10, 3), fromList({5, 5, 5, 1, 1, 9, 9, 9, 2, 2}), gridValues()}) {
        const int count = int(values.size()) - 1;
        const trace::Recording run = trace::record(listing, variant, values.data(), count);
        const Direct d = direct(listing, variant, values);
        const trace::Step &last = run.step(run.size() - 1);
        QCOMPARE(int(last.comparisons), d.comparisons);
        if (listing <= 2) {
            QCOMPARE(int(last.n), d.n);
            QCOMPARE(int(last.updates), d.updates);
            QCOMPARE(int(last.variable), d.printed);
            QCOMPARE(run.step(0).line, Line::TakeFirst);
            QCOMPARE(run.step(0).variable, variant == Variant::FromZero ? 0.0f : values[1]);
        } else {
            QCOMPARE(int(last.swaps), d.swaps);
            QCOMPARE(int(last.equalSwaps), d.equalSwaps);
            Values now(values.size());
            for (int k = 0; k < run.size(); ++k)
                if (run.step(k).line == Line::NextJ) {
                    run.valuesAt(k, now.data());
                    QVERIFY(std::equal(now.begin() + 1, now.end(),
                                       d.after[run.step(k).passes].begin() + 1));
                }
            // The inner loop's bound, as the changed line reads, in every pass.
            for (int k = 1; k < run.size(); ++k)
                if (run.step(k).line == Line::NextJ) {
                    const int j = run.step(k - 1).j;
                    QCOMPARE(int(run.step(k - 1).i) - 1,
                             variant == Variant::Shrinking ? count - j : count - 1);
                }
        }
        if (variant == Variant::None) {
            const trace::Trace t(listing, values.data(), count);
            QCOMPARE(run.size(), t.size());
            Values a(values.size()), b(values.size());
            for (int k : {0, run.size() / 2, run.size() - 1}) {
                run.valuesAt(k, a.data());
                t.valuesAt(k, b.data());
                QVERIFY(std::equal(a.begin() + 1, a.end(), b.begin() + 1));
                QCOMPARE(run.step(k).line, t.step(k).line);
            }
        }
    }
}

// Each change is the one line the table names, and the rest of the listing stays as it reads.
void TstTasks::changedListingsChangeTheirOneLine() {
    struct Case {
        int listing;
        Variant v;
        Line line;
        const char *text;
    };
    const Case cases[] = {
        {1, Variant::Strict, Line::If, "If a(i) < min Then"},
        {2, Variant::Strict, Line::If, "If a(i) > max Then"},
        {3, Variant::Strict, Line::If, "If a(i) > a(i + 1) Then"},
        {4, Variant::Strict, Line::If, "If a(i) < a(i + 1) Then"},
        {1, Variant::FromZero, Line::TakeFirst, "min = 0"},
        {2, Variant::FromZero, Line::TakeFirst, "max = 0"},
        {3, Variant::Shrinking, Line::ForI, "For i = 1 To 10 - j"},
        {4, Variant::Shrinking, Line::ForI, "For i = 1 To 10 - j"},
    };
    for (const Case &c : cases) {
        const listings::Listing &as = listings::listing(c.listing);
        const listings::Listing changed = trace::changedListing(c.listing, c.v);
        const int at = trace::changedLine(c.listing, c.v);
        QCOMPARE(at, as.indexOf(c.line));
        QCOMPARE(changed.lines.size(), as.lines.size());
        for (int n = 0; n < int(as.lines.size()); ++n) {
            QCOMPARE(changed.lines[size_t(n)].line, as.lines[size_t(n)].line);
            if (n == at)
                QCOMPARE(changed.lines[size_t(n)].text, QString::fromUtf8(c.text));
            else
                QCOMPARE(changed.lines[size_t(n)].text, as.lines[size_t(n)].text);
        }
    }
    QVERIFY(!trace::variantFits(Variant::FromZero, 3));
    QVERIFY(!trace::variantFits(Variant::Shrinking, 1));
    QCOMPARE(trace::changedLine(2, Variant::None), -1);
}

void TstTasks::textsSayTheQuestionAndTheAnswer() {
    const Values values = fromList({15, 40, 72, 12, 33, 9, 40, 3, 88, 1});
    Question q{
        trace::taskKind(QStringLiteral("updates"), false), 1, Variant::None, 0, 0, 10, values};
    QCOMPARE(trace::questionText(q), QStringLiteral("Сколько раз выполнится строка min = a(i)?"));
    QCOMPARE(trace::explanation(q, trace::solve(q)),
             QStringLiteral("Ответ 5: условие выполнилось 5 раз, и каждый раз за ним "
                            "выполнялась строка min = a(i)."));
    // From zero, on positive values the minimum search prints 0 and never sets n.
    q.variant = Variant::FromZero;
    q.kind = trace::taskKind(QStringLiteral("printed"), false);
    QCOMPARE(trace::solve(q).answer, 0);
    QVERIFY(trace::questionText(q).startsWith(
        QStringLiteral("В программе изменена строка 1: min = 0. ")));
    QCOMPARE(trace::questionText(q, true),
             QStringLiteral("Изменена строка 1. Какое число напечатает программа?"));
    q.kind = trace::taskKind(QStringLiteral("position"), false);
    QCOMPARE(trace::explanation(q, trace::solve(q)),
             QStringLiteral("Ответ 0: условие ни разу не выполнилось, и n осталось равным 0, "
                            "как в начале."));
    Question s{trace::taskKind(QStringLiteral("valueAfterPass"), true),
               3,
               Variant::None,
               2,
               9,
               10,
               values};
    QCOMPARE(trace::questionText(s),
             QStringLiteral("Какое число будет в a(9) после прохода j = 2?"));
    s.kind = trace::taskKind(QStringLiteral("comparisons"), true);
    s.pass = s.position = 0;
    QCOMPARE(trace::questionText(s),
             QStringLiteral("Сколько раз выполнится строка If a(i) >= a(i + 1) Then?"));
    QCOMPARE(trace::solve(s).answer, 81);
    s.variant = Variant::Shrinking;
    QCOMPARE(trace::explanation(s, trace::solve(s)),
             QStringLiteral("Ответ 45: в проходе j строка If выполняется 10 - j раз, всего "
                            "9 + ... + 1 = 45."));
}

// The ids are what the tests and the window name the kinds by.
void TstTasks::theTableHasTheKinds() {
    QStringList searches, sorts;
    for (const trace::TaskKind &k : trace::taskKinds())
        (k.sorts ? sorts : searches) << QLatin1String(k.id);
    QCOMPARE(searches, (QStringList{"printed", "position", "updates", "comparisons"}));
    QCOMPARE(sorts, (QStringList{"passSwaps", "valueAfterPass", "totalSwaps", "equalSwaps",
                                 "comparisons"}));
    QVERIFY(!trace::taskKind(QStringLiteral("printed"), true));
}

// A code stands for the same array, listing and questions on every machine and every build:
// these are pinned.
void TstTasks::codesAreGolden_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QString>("firstValues");  // the first five, in storage order
    QTest::addColumn<int>("listing");
    QTest::addColumn<QString>("questions");  // kind variant pass position = answer, three
    QTest::newRow("1")
        << 1 << false << QStringLiteral("-53 -55 -45 -41 -55") << 3
        << QStringLiteral(
               "valueAfterPass strict 6 3 = -62; comparisons  0 0 = 81; passSwaps  4 0 = 4");
    QTest::newRow("7") << 7 << false << QStringLiteral("-47 -57 -74 -35 -75") << 1
                       << QStringLiteral(
                              "comparisons  0 0 = 10; updates  0 0 = 6; updates strict 0 0 = 4");
    QTest::newRow("42") << 42 << true << QStringLiteral("6 95 7 71 49") << 1
                        << QStringLiteral(
                               "comparisons  0 0 = 100; printed  0 0 = -15; updates  0 0 = 6");
    QTest::newRow("4821")
        << 4821 << false << QStringLiteral("0 -4 -8 -3 -4") << 4
        << QStringLiteral(
               "totalSwaps shrinking 0 0 = 28; valueAfterPass  4 6 = -1; valueAfterPass  6 4 = -1");
    QTest::newRow("12345")
        << 12345 << true << QStringLiteral("-4 13 -5 0 14") << 3
        << QStringLiteral(
               "totalSwaps  0 0 = 6753; comparisons strict 0 0 = 9801; equalSwaps  0 0 = 4146");
    QTest::newRow("99999")
        << 99999 << false << QStringLiteral("-74 -86 -63 -71 -77") << 1
        << QStringLiteral(
               "updates fromZero 0 0 = 3; comparisons fromZero 0 0 = 10; updates strict 0 0 = 2");
}

static QString described(const Question &q) {
    return QStringLiteral("%1 %2 %3 %4 = %5")
        .arg(QLatin1String(q.kind->id), QLatin1String(trace::variantId(q.variant)))
        .arg(q.pass)
        .arg(q.position)
        .arg(trace::solve(q).answer);
}

void TstTasks::codesAreGolden() {
    QFETCH(int, code);
    QFETCH(bool, grid);
    QFETCH(QString, firstValues);
    QFETCH(int, listing);
    QFETCH(QString, questions);
    const trace::CodeTask task = trace::codeTask(code);
    QCOMPARE(task.grid, grid);
    QStringList first;
    for (int p = 0; p < 5; ++p) first << QString::number(task.values[size_t(p)]);
    QCOMPARE(first.join(QLatin1Char(' ')), firstValues);
    QCOMPARE(task.listing, listing);
    Values values{0};
    values.insert(values.end(), task.values.begin(), task.values.end());
    trace::TaskSeries series(task.seriesSeed);
    QStringList asked;
    for (int n = 0; n < 3; ++n)
        asked << described(series.next(task.listing, values.data(), int(task.values.size())));
    QCOMPARE(asked.join(QStringLiteral("; ")), questions);
}

// Every code's array is one the array buttons could make: whole numbers within -100..100, ten
// or a hundred of them; and both kinds and all four listings come up.
void TstTasks::everyCodeIsAnArrayTheButtonsCouldMake() {
    int grids = 0, listings[5] = {};
    for (int code = trace::kFirstCode; code <= trace::kLastCode; code += 97) {
        const trace::CodeTask t = trace::codeTask(code);
        QCOMPARE(int(t.values.size()), t.grid ? 100 : 10);
        for (float v : t.values) QVERIFY(v == int(v) && v >= -100 && v <= 100);
        QVERIFY(t.listing >= 1 && t.listing <= 4);
        grids += t.grid;
        ++listings[t.listing];
    }
    QVERIFY(grids > 100 && grids < 500);
    for (int l = 1; l <= 4; ++l) QVERIFY(listings[l] > 150);
}

void TstTasks::badCodesAreRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Такого кода нет: код задания — число от 1 до 99999");
    QTest::newRow("empty") << "" << 0 << "Введите код задания: число от 1 до 99999";
    QTest::newRow("blanks") << "   " << 0 << "Введите код задания: число от 1 до 99999";
    QTest::newRow("letters") << "48a1" << 0 << "В коде задания только цифры, а «a» — не цифра";
    QTest::newRow("minus") << "-5" << 0 << "В коде задания только цифры, а «-» — не цифра";
    QTest::newRow("zero") << "0" << 0 << range;
    QTest::newRow("too long") << "100000" << 0 << range;
    QTest::newRow("far too long") << "99999999999999999999" << 0 << range;
    QTest::newRow("first") << "1" << 1 << "";
    QTest::newRow("last") << " 99999 " << 99999 << "";
    QTest::newRow("leading zeros") << "04821" << 4821 << "";
}

void TstTasks::badCodesAreRefused() {
    QFETCH(QString, typed);
    QFETCH(int, code);
    QFETCH(QString, message);
    QString said = QStringLiteral("unset");
    QCOMPARE(trace::readCode(typed, &said), code);
    QCOMPARE(said, message);
}

QTEST_GUILESS_MAIN(TstTasks)
#include "tst_tasks.moc"
