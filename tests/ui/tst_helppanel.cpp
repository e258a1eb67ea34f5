// "Вопрос1" and the scroll bar with the four help pictures.

#include <QApplication>
#include <QContextMenuEvent>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"
#include "trace/Listings.h"

using namespace testsupport;

namespace {

// The inks of the listings: dark blue statements, black assignments, the red brackets.
bool isDarkBlue(QColor c) { return c.blue() > 100 && c.red() < 40 && c.green() < 40; }

bool imageHas(const QImage &image, bool (*test)(QColor)) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y))) return true;
    return false;
}

}  // namespace

class tst_helppanel : public QObject {
    Q_OBJECT
private slots:
    void questionButtonAlternatesTasks();
    void scrollBarShowsOnePicture_data();
    void scrollBarShowsOnePicture();
    void scrollBarOpensNoMenuOfItsOwn();
    void arrayAndClearButtonsHidePicture_data();
    void arrayAndClearButtonsHidePicture();
    void listingTableMatchesPicture_data();
    void listingTableMatchesPicture();
};

// Task 1, task 2, task 1, ... whatever else writes Label2 in between; the caption names the
// task on show.
void tst_helppanel::questionButtonAlternatesTasks() {
    Form1 form;
    QVERIFY(showAndWait(form));
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Label2->text(), text(Text::Task1));
    QCOMPARE(form.Command2->text(), text(Text::Question1));
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Label2->text(), text(Text::Task2));
    QCOMPARE(form.Command2->text(), text(Text::Question2));
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Label2->text(), text(Text::Task1));
    QCOMPARE(form.Command2->text(), text(Text::Question1));

    // A quiz answer replaces the task text; the next press still shows the other task.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTest::mouseClick(form.Picture1, Qt::LeftButton, {}, pixelOf(form.Picture1, 50, 95));
    QCOMPARE(form.Label2->text(), text(Text::Wrong));
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Label2->text(), text(Text::Task2));
    QCOMPARE(form.Command2->text(), text(Text::Question2));

    // "Очистка" leaves the alternation alone too.
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Label2->text(), text(Text::Task1));
}

void tst_helppanel::scrollBarShowsOnePicture_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("height");  // of the picture shown, in logical pixels
    QTest::newRow("3 to 0: none") << 3 << 0 << QString() << 0;
    QTest::newRow("1: the minimum search") << 0 << 1 << text(Text::HelpMin) << 259;
    QTest::newRow("2: the maximum search") << 0 << 2 << text(Text::HelpMax) << 259;
    QTest::newRow("3: the ascending sort") << 4 << 3 << text(Text::HelpSortUp) << 351;
    QTest::newRow("4: the descending sort") << 1 << 4 << text(Text::HelpSortDown) << 347;
}

void tst_helppanel::scrollBarShowsOnePicture() {
    QFETCH(int, from);
    QFETCH(int, value);
    QFETCH(QString, title);
    QFETCH(int, height);
    Form1 form;
    QVERIFY(showAndWait(form));
    form.HScroll1->setValue(from);
    form.HScroll1->setValue(value);

    QCOMPARE(form.Label2->text(), title);
    const QList<QLabel *> images{form.Image1, form.Image2, form.Image3, form.Image4};
    for (int n = 1; n <= 4; ++n) QCOMPARE(images[n - 1]->isVisible(), n == value);
    if (value == 0) return;

    // The picture shows at its natural size and carries a listing in its three inks.
    QLabel *shown = images[value - 1];
    const QPixmap picture = shown->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(275, height));
    QCOMPARE(shown->size(), QSize(275, height));
    const QImage drawn = picture.toImage();
    QVERIFY(imageHas(drawn, isDarkBlue));
    QVERIFY(imageHas(drawn, isDark));
    QVERIFY(imageHas(drawn, isRed));
    QVERIFY(isWhite(drawn.pixelColor(0, 0)));
}

// A right press on the scroll bar shows no menu: a menu would run its own event loop, so one
// that opened is noted and closed at once.
void tst_helppanel::scrollBarOpensNoMenuOfItsOwn() {
    Form1 form;
    QVERIFY(showAndWait(form));
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = QString::fromLatin1(popup->metaObject()->className());
            popup->close();
        }
    });
    const QPoint at(form.HScroll1->width() / 2, form.HScroll1->height() / 2);
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, form.HScroll1->mapToGlobal(at));
    QApplication::sendEvent(form.HScroll1, &press);
    QCoreApplication::processEvents();
    QCOMPARE(opened, QString());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(form.HScroll1->value(), 0);
}

void tst_helppanel::arrayAndClearButtonsHidePicture_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Массив1") << "Command1";
    QTest::newRow("Массив2") << "Command6";
    QTest::newRow("Очистка") << "Command8";
}

void tst_helppanel::arrayAndClearButtonsHidePicture() {
    QFETCH(QString, button);
    Form1 form;
    QVERIFY(showAndWait(form));
    form.HScroll1->setValue(3);
    QVERIFY(form.Image3->isVisible());

    QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(form.HScroll1->value(), 0);
    for (QLabel *image : {form.Image1, form.Image2, form.Image3, form.Image4})
        QVERIFY(!image->isVisible());
    QCOMPARE(form.Label2->text(), QString());
}

void tst_helppanel::listingTableMatchesPicture_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= listings::kCount; ++n) QTest::addRow("listing %d", n) << n;
}

// The player highlights lines at the places the table gives: each line's text stands in its
// own band, in its ink, starting at its indent, and nothing is drawn above or below the lines.
void tst_helppanel::listingTableMatchesPicture() {
    QFETCH(int, number);
    Form1 form;  // registers the pictures
    const listings::Listing &table = listings::listing(number);
    const QImage picture(QStringLiteral(":/pictures/help%1.png").arg(number));
    QVERIFY(!picture.isNull());
    const qreal scale = picture.width() / qreal(listings::kPictureWidth);
    QCOMPARE(picture.height(), qRound(table.height * scale));
    auto device = [scale](QRectF r) {
        return QRectF(r.topLeft() * scale, r.size() * scale).toAlignedRect();
    };
    auto inked = [](QColor c) { return isDarkBlue(c) || isDark(c); };
    for (int n = 0; n < int(table.lines.size()); ++n) {
        const QRect box = device(table.textBox(n));
        const bool flow = table.lines[n].ink == listings::Ink::Flow;
        QVERIFY2(countIn(picture, box, flow ? isDarkBlue : isDark) > 20,
                 qPrintable(table.lines[n].text));
        QCOMPARE(countIn(picture, box, flow ? isDark : isDarkBlue), 0);
        // The text starts at its indent: within a few pixels of the box's left edge.
        const QRect ink = boundsOf(picture, inked, box);
        QVERIFY2(ink.left() - box.left() < 4 * scale, qPrintable(table.lines[n].text));
    }
    const QRect above(0, 0, picture.width(), device(table.lineRect(0)).top());
    const QRect below =
        QRect(QPoint(0, device(table.lineRect(int(table.lines.size()) - 1)).bottom() + 1),
              picture.rect().bottomRight());
    QCOMPARE(countIn(picture, above, isColoured), 0);
    QCOMPARE(countIn(picture, below, isColoured), 0);
}

QTEST_MAIN(tst_helppanel)
#include "tst_helppanel.moc"
