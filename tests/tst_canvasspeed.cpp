// The canvas's short cuts must not show: the kept axes picture is the picture Оси draws, and
// what reaches the screen after a handler is what the canvas holds, while the canvas and the
// console ask for only part of the window to be repainted.

#include <QScreen>
#include <QTest>
#include <functional>

#include "canvas/Colour.h"
#include "canvas/NumberText.h"
#include "form/Design.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The window as the screen holds it: only the painted dirty regions have been updated.
QImage onScreen(Form1 &form) {
    settle();
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

struct DrawState {
    QColor fore;
    bool bold;
};
void apply(Canvas &c, const DrawState &s) {
    c.setForeColour(s.fore);
    c.setBold(s.bold);
}
}  // namespace

using Between = std::function<void(Form1 &)>;
Q_DECLARE_METATYPE(Between)
Q_DECLARE_METATYPE(DrawState)

class tst_canvasspeed : public QObject {
    Q_OBJECT
private slots:
    // The axes drawn from the kept picture equal the axes drawn afresh in the same state,
    // with the same position, font size and loop counter left behind.
    void keptAxesEqualFreshAxes_data() {
        QTest::addColumn<DrawState>("state");
        QTest::addColumn<Between>("between");
        const DrawState plain{Qt::black, false};
        QTest::newRow("series drawn over the kept picture") << plain << Between([](Form1 &f) {
            f.Check1->setChecked(true);  // lines too: the heaviest drawing over it
            f.on_Command6_clicked();
            f.on_Command7_clicked();
        });
        QTest::newRow("resized to large and back") << plain << Between([](Form1 &f) {
            f.resize(1400, 800);
            settle();
            f.resize(twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
            settle();
        });
        // Drawn on at once, before any repaint: the kept picture must not take the drawing.
        QTest::newRow("series drawn right after keeping")
            << DrawState{Qt::black, true} << Between([](Form1 &f) {
                   f.on_Command1_clicked();
                   f.Picture1->setBold(true);
                   f.Оси();
                   f.Graf();
               });
        QTest::newRow("fore colour changed") << DrawState{Qt::red, false} << Between();
        QTest::newRow("bold labels") << DrawState{Qt::black, true} << Between();
    }
    void keptAxesEqualFreshAxes() {
        QFETCH(DrawState, state);
        QFETCH(Between, between);
        Form1 kept;
        QVERIFY(showAndWait(kept));
        Canvas &k = *kept.Picture1;
        apply(k, {Qt::black, false});
        kept.Оси();
        if (between) between(kept);
        apply(k, state);
        kept.Оси();

        // A window whose last axes were drawn in another state, so it draws these afresh.
        Form1 fresh;
        QVERIFY(showAndWait(fresh));
        Canvas &f = *fresh.Picture1;
        apply(f, {Qt::blue, !state.bold});
        fresh.Оси();
        apply(f, state);
        fresh.wb.PlotX = 0;
        fresh.Оси();

        QCOMPARE(k.image(), f.image());
        QCOMPARE(k.currentPosition(), f.currentPosition());
        QCOMPARE(k.fontSize(), f.fontSize());
        QCOMPARE(kept.wb.PlotX, fresh.wb.PlotX);
        QCOMPARE(kept.wb.PlotX, 100.0f);
    }

    // After every handler and its repaint, the canvas on the screen is the canvas's picture.
    void screenShowsTheCanvas_data() {
        QTest::addColumn<Between>("handler");
        QTest::newRow("Массив1") << Between([](Form1 &f) { f.on_Command1_clicked(); });
        QTest::newRow("Поиск min") << Between([](Form1 &f) { f.on_Command4_clicked(); });
        QTest::newRow("Линии") << Between([](Form1 &f) { f.Check1->click(); });
        QTest::newRow("Массив2") << Between([](Form1 &f) { f.on_Command6_clicked(); });
        QTest::newRow("Значения") << Between([](Form1 &f) { f.on_Command7_clicked(); });
        QTest::newRow("Сорт2>") << Between([](Form1 &f) { f.on_Command13_clicked(); });
        QTest::newRow("Очистка") << Between([](Form1 &f) { f.on_Command8_clicked(); });
    }
    void screenShowsTheCanvas() {
        QFETCH(Between, handler);
        if (qApp->devicePixelRatio() != 1) QSKIP("the screen grab is read at ratio 1");
        Form1 form;
        knownGenerator(form, 3);
        QVERIFY(showAndWait(form));
        // The handlers before this row's, so that each row draws over a used canvas.
        form.on_Command1_clicked();
        form.on_Command6_clicked();
        onScreen(form);
        handler(form);
        const QImage screen = onScreen(form).copy(form.Picture1->geometry());
        QCOMPARE(screen, form.Picture1->image().convertToFormat(QImage::Format_RGB32));
    }

    // A console line grows by each item's width and the kerning where it joins the line, yet
    // ends where the whole line, measured at once, ends: in every console font.
    void consoleLineWidthIsTheMeasuredWidth_data() {
        QTest::addColumn<double>("points");
        QTest::newRow("10 points") << 10.0;
        QTest::newRow("14 points, result lines") << 14.0;
        QTest::newRow("20 points, large window") << 20.0;
    }
    void consoleLineWidthIsTheMeasuredWidth() {
        QFETCH(double, points);
        Form1 form;
        TextConsole &console = form.console;
        console.setFontSize(points);
        for (const char *label : {Text::MinIs, Text::MaxIs, Text::GridMaxIs}) {
            console.write(QString::fromUtf8(label));
            console.writeNumber(-7);
            console.endLine();
        }
        for (int v = -100; v <= 100; ++v) console.writeNumber(v);
        console.endLine();
        QCOMPARE(console.runs().size(), size_t(4));
        for (const TextConsole::Run &run : console.runs())
            QCOMPARE(run.width, QFontMetricsF(run.font, &form).horizontalAdvance(run.text));
    }

    // Whole numbers take a faster conversion; where it ends, the text stays the same.
    void numberTextAroundTheFastConversion_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("largest fast") << 999999999.0 << " 999999999 ";
        QTest::newRow("10^9") << 1e9 << " 1e+09 ";
        QTest::newRow("negative zero") << -0.0 << " 0 ";
        QTest::newRow("a fraction") << -2.5 << "-2.5 ";
    }
    void numberTextAroundTheFastConversion() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    // Clearing the console repaints where its text stood, large red result lines included.
    void clearedConsoleLeavesNoText() {
        if (qApp->devicePixelRatio() != 1) QSKIP("the screen grab is read at ratio 1");
        Form1 form;
        QVERIFY(showAndWait(form));
        form.resize(1400, 800);  // the large console font
        form.on_Command6_clicked();
        form.on_Command9_clicked();
        form.on_Command10_clicked();
        const QRect console(0, 0, form.Picture1->x(), form.Label1->y());
        auto textPixels = [&] {
            return countIn(onScreen(form), console,
                           [](QColor c) { return c != colourFromNumber(0xE0E0E0); });
        };
        QVERIFY(textPixels() > 0);
        form.console.ClearConsole();
        QCOMPARE(textPixels(), 0);
    }
};

QTEST_MAIN(tst_canvasspeed)
#include "tst_canvasspeed.moc"
