/*
 * Shows a real Form1, clicks two buttons in turn and checks that each click leaves its array flag
 * set.
 */
#include <QTest>

#include "form/Form1.h"
#include "support/TestSupport.h"

class tst_smoke : public QObject {
    Q_OBJECT
private slots:
    // The 9 newlines are counted after both clicks, not per click.
    void opensAndMakesArrays() {
        Form1 form;
        QVERIFY(testsupport::showAndWait(form));
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QVERIFY(form.wb.Array1Active);
        QTest::mouseClick(form.Command6, Qt::LeftButton);
        QVERIFY(form.wb.Array2Active);
        QCOMPARE(form.consoleText().count('\n'), 9);
    }
};

QTEST_MAIN(tst_smoke)
#include "tst_smoke.moc"
