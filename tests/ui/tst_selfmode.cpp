// Self mode of the step player on the window: the questions and verdicts at the decisions
// of a typed array, the answers by buttons and by keys in any layout, the jumps that show
// the listing's answers, looking back without being asked again, and the panel at rest.

#include <QAccessible>
#include <QTest>

#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"
#include "trace/TracePlayer.h"

using namespace testsupport;

namespace {

// The ascending sort's example: its second pass starts on an equal pair.
const std::vector<float> kTyped{5, 3, 3, 8, 1, 9, 2, 7, 4, 6};

struct Window {
    Form1 form;
    TracePlayer *p = nullptr;
    explicit Window(int listing, const std::vector<float> &values = kTyped) {
        if (!showAndWait(form)) return;
        form.installArray(false, values);  // the input dialog's routine
        form.HScroll1->setValue(listing);
        p = playerOf();
        p->setSpeed(TracePlayer::kMaxSpeed);  // between decisions at once
    }
    TracePlayer *playerOf() { return form.findChild<TracePlayer *>(QStringLiteral("TracePlayer")); }
    QPushButton *button(const char *name) {
        return p->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString score() const { return p->findChild<QLabel *>(QStringLiteral("TraceScore"))->text(); }
    double value(int position) const { return p->values().at(position - 1).toDouble(); }
};

// The next decision waits (the trace plays to it at the set speed).
bool waitsAgain(TracePlayer *p) {
    return QTest::qWaitFor([p] { return p->waiting() || p->step() == p->steps(); }, 5000) &&
           p->waiting();
}

}  // namespace

class tst_selfmode : public QObject {
    Q_OBJECT
private slots:
    void sortAsksAndJudges();
    void searchAsksInItsOwnWords();
    void keysInAnyLayout_data();
    void keysInAnyLayout();
    void jumpsShowAndBackDoesNotAskAgain();
    void restAndLeaving();
    void windowControlEndsSelfMode();
    void endingLosesNothing_data();
    void endingLosesNothing();
};

// The first pass of the ascending sort of 5 3 3 8 1 9 2 7 4 6 answered by the keys, one of
// them wrong, then the equal pair at the start of the second pass answered "no" by its
// button: each question, each verdict and the score, and the listing's path each time.
void tst_selfmode::sortAsksAndJudges() {
    Window w(3);
    QVERIFY(w.p);
    QVERIFY(!w.p->self());
    w.click("TraceSelf");
    QVERIFY(w.p->self());
    QVERIFY(w.button("TraceSelf")->isChecked());
    QCOMPARE(w.p->step() >= 1, true);
    QVERIFY(waitsAgain(w.p));
    QCOMPARE(w.p->question(), QStringLiteral("a(1) = 5 и a(2) = 3: меняем местами?"));
    QCOMPARE(w.button("TraceYes")->text(), QStringLiteral("Меняем"));
    QCOMPARE(w.button("TraceNo")->text(), QStringLiteral("Не меняем"));
    QCOMPARE(w.score(), QStringLiteral("Ответов 0: верно 0, ошибок 0, подсказано 0"));

    // Pass 1: 5>3 yes, 5>3 answered no (wrong), 5<8 no, 8>1 yes, 8<9 no, then four yes.
    const struct {
        Qt::Key key;
        const char *question;
        const char *verdict;
    } pass[] = {
        {Qt::Key_1, "a(1) = 5 и a(2) = 3: меняем местами?", "Верно"},
        {Qt::Key_2, "a(2) = 5 и a(3) = 3: меняем местами?",
         "Ошибка: 5 >= 3 — верно, значит меняем"},
        {Qt::Key_2, "a(3) = 5 и a(4) = 8: меняем местами?", "Верно"},
        {Qt::Key_1, "a(4) = 8 и a(5) = 1: меняем местами?", "Верно"},
        {Qt::Key_2, "a(5) = 8 и a(6) = 9: меняем местами?", "Верно"},
        {Qt::Key_1, "a(6) = 9 и a(7) = 2: меняем местами?", "Верно"},
        {Qt::Key_1, "a(7) = 9 и a(8) = 7: меняем местами?", "Верно"},
        {Qt::Key_1, "a(8) = 9 и a(9) = 4: меняем местами?", "Верно"},
        {Qt::Key_1, "a(9) = 9 и a(10) = 6: меняем местами?", "Верно"},
    };
    int n = 0;
    for (const auto &at : pass) {
        QVERIFY(waitsAgain(w.p));
        QCOMPARE(w.p->question(), QString::fromUtf8(at.question));
        QTest::keyClick(w.button("TracePlay"), at.key);
        QCOMPARE(w.p->verdict(), QString::fromUtf8(at.verdict));
        QVERIFY(!w.p->waiting());
        QVERIFY(w.p->question().isEmpty());
        ++n;
        QCOMPARE(w.p->asked(), n);
        if (n == 2) {  // the listing's exchange is made, not the pupil's answer
            QVERIFY(waitsAgain(w.p));
            QCOMPARE(w.value(2), 3.0);
            QCOMPARE(w.value(3), 5.0);
        }
    }
    QCOMPARE(w.p->right(), 8);
    QCOMPARE(w.p->wrong(), 1);
    QCOMPARE(w.score(), QStringLiteral("Ответов 9: верно 8, ошибок 1, подсказано 0"));

    QVERIFY(waitsAgain(w.p));
    QCOMPARE(w.p->question(), QStringLiteral("a(1) = 3 и a(2) = 3: меняем местами?"));
    const int swaps = w.p->swaps();
    w.click("TraceNo");
    QCOMPARE(w.p->verdict(), QStringLiteral("Ошибка: 3 >= 3 — верно: при >= равные тоже меняем"));
    QVERIFY(waitsAgain(w.p));
    QCOMPARE(w.p->swaps(), swaps + 1);  // the equal pair was exchanged all the same
    QCOMPARE(w.p->wrong(), 2);
    QVERIFY(w.p->diagnosis().isEmpty());  // the two errors follow no one rule
}

void tst_selfmode::searchAsksInItsOwnWords() {
    Window w(1, {1, 2, 25, 17, 5, 9, 0, -4, 8, 3});
    QVERIFY(w.p);
    w.click("TraceSelf");
    QCOMPARE(w.button("TraceYes")->text(), QStringLiteral("Берём"));
    QCOMPARE(w.button("TraceNo")->text(), QStringLiteral("Дальше"));
    // Answered by the opposite comparison, a(i) >= min: right only at the first.
    const char *const questions[] = {
        "a(1) = 1, min = 1: берём в min?",  "a(2) = 2, min = 1: берём в min?",
        "a(3) = 25, min = 1: берём в min?", "a(4) = 17, min = 1: берём в min?",
        "a(5) = 5, min = 1: берём в min?",  "a(6) = 9, min = 1: берём в min?",
        "a(7) = 0, min = 1: берём в min?",  "a(8) = −4, min = 0: берём в min?",
        "a(9) = 8, min = −4: берём в min?", "a(10) = 3, min = −4: берём в min?",
    };
    const bool take[] = {true, true, true, true, true, true, false, false, true, true};
    for (int n = 0; n < 10; ++n) {
        QVERIFY(waitsAgain(w.p));
        QCOMPARE(w.p->question(), QString::fromUtf8(questions[n]));
        w.click(take[n] ? "TraceYes" : "TraceNo");
    }
    QCOMPARE(w.p->verdict(), QStringLiteral("Ошибка: 3 <= −4 — неверно, значит не берём"));
    QTRY_COMPARE(w.p->step(), w.p->steps());
    QCOMPARE(w.p->right(), 1);
    QCOMPARE(w.p->wrong(), 9);
    QCOMPARE(w.p->diagnosis(), QStringLiteral("Похоже, вы берёте в min при >=, а в программе <=: "
                                              "так найдётся не min, а max"));
    auto *question = w.p->findChild<QLabel *>(QStringLiteral("TraceQuestion"));
    QCOMPARE(question->text(), QStringLiteral("Программа закончена. Всего решений 10: верно 1, "
                                              "ошибок 9, подсказано 0."));
    QVERIFY(w.p->question().isEmpty());  // no question waits
    QCOMPARE(w.p->findChild<QLabel *>(QStringLiteral("TraceVerdict"))->text(),
             w.p->diagnosis() + QLatin1Char('.'));
    // Screen readers hear the labels: each one's name is its text, and QLabel raises the
    // change of name (scripts/atspi.sh hears it on the bus).
    for (const char *name : {"TraceQuestion", "TraceVerdict", "TraceScore"}) {
        auto *label = w.p->findChild<QLabel *>(QString::fromLatin1(name));
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 label->text());
    }
}

void tst_selfmode::keysInAnyLayout_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<bool>("yes");
    QTest::newRow("1") << int(Qt::Key_1) << "1" << int('1') << true;
    QTest::newRow("2") << int(Qt::Key_2) << "2" << int('2') << false;
    QTest::newRow("keypad 2") << int(Qt::Key_2) << "2" << 0 << false;
    // AZERTY: the top row gives & and é; its virtual key is still the digit's.
    QTest::newRow("AZERTY 1") << int(Qt::Key_Ampersand) << "&" << int('1') << true;
    QTest::newRow("AZERTY 2") << int(Qt::Key_Eacute) << "é" << int('2') << false;
}

void tst_selfmode::keysInAnyLayout() {
    QFETCH(int, key);
    QFETCH(QString, sign);
    QFETCH(int, virtualKey);
    QFETCH(bool, yes);
    Window w(3);
    QVERIFY(w.p);
    w.click("TraceSelf");
    QVERIFY(waitsAgain(w.p));
    // 5 >= 3: "yes" is right.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, 0, quint32(virtualKey), 0, sign);
    QApplication::sendEvent(w.button("TraceSelf"), &press);
    QCOMPARE(w.p->asked(), 1);
    QCOMPARE(w.p->right(), yes ? 1 : 0);
    // The same digit with Ctrl is no answer.
    QVERIFY(waitsAgain(w.p));
    QTest::keyClick(w.button("TraceSelf"), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(w.p->asked(), 1);
}

// ▶ and Пуск stop at a waiting decision; ▶|, «Проход» and a jump show the listing's
// answers, counted as shown; ◀ looks back, and a decision answered is not asked again.
void tst_selfmode::jumpsShowAndBackDoesNotAskAgain() {
    Window w(3);
    QVERIFY(w.p);
    w.click("TraceSelf");
    QVERIFY(waitsAgain(w.p));
    const int first = w.p->step();
    w.click("TraceStep");
    w.click("TracePlay");
    QTest::qWait(50);
    QCOMPARE(w.p->step(), first);
    QVERIFY(!w.p->playing());
    QVERIFY(w.p->waiting());

    w.click("TraceYes");
    QVERIFY(waitsAgain(w.p));
    const int second = w.p->step();
    for (int n = second; n > first - 1; --n) w.click("TraceBack");
    QCOMPARE(w.p->step(), first - 1);
    for (int n = first - 1; n < second; ++n) {
        QVERIFY(!w.p->waiting());  // the first decision, once answered, is not asked again
        w.click("TraceStep");
    }
    QCOMPARE(w.p->step(), second);
    QVERIFY(w.p->waiting());  // the second still waits
    QCOMPARE(w.p->asked(), 1);

    w.click("TracePass");  // the rest of the first pass: 8 decisions, the waiting one included
    QCOMPARE(w.p->shown(), 8);
    QCOMPARE(w.p->asked(), 1);
    QVERIFY(!w.p->waiting());
    w.click("TraceLast");
    QCOMPARE(w.p->step(), w.p->steps());
    QCOMPARE(w.p->shown(), 80);
    QCOMPARE(w.score(), QStringLiteral("Ответов 1: верно 1, ошибок 0, подсказано 80"));
    QCOMPARE(w.p->findChild<QLabel *>(QStringLiteral("TraceQuestion"))->text(),
             QStringLiteral("Программа закончена. Всего решений 81: верно 1, ошибок 0, "
                            "подсказано 80."));
    w.click("TraceFirst");  // once more from the start: nothing is asked or counted again
    w.click("TracePlay");
    QTRY_COMPARE(w.p->step(), w.p->steps());
    QCOMPARE(w.p->asked() + w.p->shown(), 81);
}

// At rest the answers do not show and the panel's rows stand where they stood; leaving self
// mode goes back to watching where the trace stands and sums up the run.
void tst_selfmode::restAndLeaving() {
    Window w(4);
    QVERIFY(w.p);
    auto *status = w.p->findChild<QLabel *>(QStringLiteral("TraceStatus"));
    const QRect rest = status->geometry();
    QVERIFY(!w.button("TraceYes")->isVisible());
    QVERIFY(w.button("TraceSelf")->isVisible());
    QVERIFY(w.p->rect().contains(w.button("TraceSelf")->geometry()));
    w.click("TraceSelf");
    QVERIFY(waitsAgain(w.p));
    QVERIFY(w.button("TraceYes")->isVisible() && w.button("TraceNo")->isVisible());
    QVERIFY(status->y() > w.button("TraceYes")->mapTo(w.p, QPoint(0, 0)).y());
    // Tab reaches both answers.
    QList<QWidget *> reached;
    QWidget *f = w.button("TraceFirst");
    for (int n = 0; n < 40; ++n, f = f->nextInFocusChain())
        if (f == w.button("TraceYes") || f == w.button("TraceNo"))
            if (!reached.contains(f)) reached << f;
    QCOMPARE(reached.size(), 2);

    w.click("TraceNo");  // 5 <= 3 is false: right
    QVERIFY(waitsAgain(w.p));
    const int step = w.p->step();
    w.click("TraceSelf");
    QVERIFY(!w.p->self());
    QVERIFY(!w.p->waiting());
    QCOMPARE(w.p->step(), step);  // watching, where the trace stands
    QCOMPARE(w.p->narration(), QStringLiteral("Вы вышли из режима «Сам». Всего решений 1: верно "
                                              "1, ошибок 0, подсказано 0. Все ответы верные!"));
    QVERIFY(!w.button("TraceYes")->isVisible());
    QCOMPARE(status->geometry(), rest);
    w.click("TraceStep");  // no decision is held any more
    QCOMPARE(w.p->step(), step + 1);
}

// Turned on as a screen reader turns it on, by its toggle action, with no click; ended by a
// control of the window like any trace.
void tst_selfmode::windowControlEndsSelfMode() {
    Window w(3);
    QVERIFY(w.p);
    w.button("TraceSelf")->toggle();
    QVERIFY(w.p->self());
    QVERIFY(waitsAgain(w.p));
    QTest::mouseClick(w.form.findChild<QPushButton *>(QStringLiteral("Command11")), Qt::LeftButton);
    QCOMPARE(w.p->listing(), 0);
    QVERIFY(!w.p->self());
    QVERIFY(!w.button("TraceSelf")->isChecked());
    QVERIFY(!w.button("TraceYes")->isVisible());
}

void tst_selfmode::endingLosesNothing_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QString>("ender");
    for (bool grid : {false, true})
        for (const char *ender : {"Esc", "«Сам» off, then Esc", "canvas press"})
            QTest::addRow("%s, %s", grid ? "grid" : "line", ender)
                << grid << QString::fromUtf8(ender);
}

// Self mode, answered, looked back on and jumped through, leaves the window as it was,
// whichever way it ends.
void tst_selfmode::endingLosesNothing() {
    QFETCH(bool, grid);
    QFETCH(QString, ender);
    Form1 form;
    QVERIFY(showAndWait(form));
    knownGenerator(form, 4);
    if (grid)
        form.on_Command6_clicked();
    else
        form.on_Command1_clicked();
    form.on_Command5_clicked();  // a console line and a marker
    form.HScroll1->setValue(3);
    form.Label2->setText(QStringLiteral("Вопросы"));
    QApplication::processEvents();
    const QByteArray workbench(reinterpret_cast<const char *>(&form.wb), sizeof(Workbench));
    const QString label1 = form.Label1->text(), label2 = form.Label2->text(),
                  console = form.consoleText();
    const QImage canvas = form.Picture1->image().copy();
    const Random rng = form.rng;

    auto *p = form.findChild<TracePlayer *>(QStringLiteral("TracePlayer"));
    p->setSpeed(TracePlayer::kMaxSpeed);
    auto *self = p->findChild<QPushButton *>(QStringLiteral("TraceSelf"));
    QTest::mouseClick(self, Qt::LeftButton);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_1}) {
        QVERIFY(waitsAgain(p));
        QTest::keyClick(self, k);
    }
    QTest::keyClick(self, Qt::Key_Left);
    QTest::mouseClick(p->findChild<QPushButton *>(QStringLiteral("TracePass")), Qt::LeftButton);
    QVERIFY(p->asked() == 3 && p->shown() > 0);

    if (ender == QLatin1String("Esc")) {
        QTest::keyClick(self, Qt::Key_Escape);
    } else if (ender.startsWith(QStringLiteral("«Сам»"))) {
        QTest::mouseClick(self, Qt::LeftButton);
        QVERIFY(!p->self() && p->listing() == 3);
        QTest::keyClick(self, Qt::Key_Escape);
    } else {  // through the window, as the pupil's mouse goes: it only ends the trace
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          form.Picture1->mapTo(&form, form.Picture1->rect().center()));
    }
    QCOMPARE(p->listing(), 0);
    QVERIFY(!p->self());
    QApplication::processEvents();
    QVERIFY(QByteArray(reinterpret_cast<const char *>(&form.wb), sizeof(Workbench)) == workbench);
    QCOMPARE(form.Label1->text(), label1);
    QCOMPARE(form.Label2->text(), label2);
    QCOMPARE(form.consoleText(), console);
    QVERIFY(form.Picture1->image() == canvas);
    Random was = rng;
    for (int n = 0; n < 5; ++n) QCOMPARE(form.rng.next(), was.next());
}

QTEST_MAIN(tst_selfmode)
#include "tst_selfmode.moc"
