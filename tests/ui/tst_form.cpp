// The window as it starts: its controls with their design values, the load handler, and the
// resize layout with its two size classes.

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "form/Design.h"
#include "form/Fonts.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {
// Real colours run from 0 to 0xFFFFFF, so -1 cannot clash with one. The column holding it is a
// qint64, and it must be compared before the value is narrowed to quint32.
constexpr qint64 kSystem = -1;  // the system's colours

// Takes a colour number with red in the low byte: 0xFFFFC0 gives red 192, green 255, blue 255, a
// light cyan. The top byte is not masked off, so the number must not exceed 0xFFFFFF or blue would
// leave QColor's range.
QColor bgr(quint32 number) { return QColor(number & 0xFF, (number >> 8) & 0xFF, number >> 16); }

// Converts each of the four values by itself, so width and height do not depend on where the
// control stands. At 15 twips to the pixel, a left of 4200 becomes 280 and a width of 7335 becomes
// 489.
QRect designRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// Looks only among the form's direct children, so a like-named widget nested inside a control is
// not picked up. Returns null when there is no such child or it is not a widget.
QWidget *control(Form1 &form, const char *name) {
    return form.findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}
}  // namespace

// Qt Test finds the private slots through the meta-object and feeds each slot from the slot of the
// same name ending in _data, where there is one. Tests that need a window build their own Form1,
// so none depends on the state another leaves behind.
class tst_form : public QObject {
    Q_OBJECT
private slots:
    void controlsHaveTheirDesignValues_data();
    void controlsHaveTheirDesignValues();
    void fontsDrawTheDesignFamilysFace_data();
    void fontsDrawTheDesignFamilysFace();
    void graphicalButtonsPaintTheirColour_data();
    void graphicalButtonsPaintTheirColour();
    void membersHoldTheirNamedControls();
    void windowStartsAsDesigned();
    void tabKeyFollowsTheTabOrder();
    void loadRaisesNoControlEvent();
    void workbenchStartsEmpty();

    void designSizeLayout();
    void sizeClassThresholds_data();
    void sizeClassThresholds();
    void anchoringAndSizeClass_data();
    void anchoringAndSizeClass();
    void resizeRedrawsOnlyTheCanvas();
    void zeroSizeAndBack();
};

// The row's name doubles as the object name: the test looks its control up by the current data
// tag. Positions and sizes are given in twips and turned into pixels as the row is built.
void tst_form::controlsHaveTheirDesignValues_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint64>("background");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QRect>("place");

    const qint64 cyan = 0xFFFFC0, green = 0xC0FFC0;
    // The values must be streamed in the order the columns were added, with the same types, or the
    // fetches in the test fail. Captions go through fromUtf8 because they hold Cyrillic text.
    auto row = [](const char *name, const char *cls, const char *caption, qint64 background,
                  double points, bool bold, int left, int top, int width, int height) {
        QTest::newRow(name) << QString::fromLatin1(cls) << QString::fromUtf8(caption) << background
                            << points << bold << designRect(left, top, width, height);
    };
    row("Command1", "QPushButton", "Массив1", cyan, 13.5, true, 13560, 6720, 1575, 495);
    row("Command2", "QPushButton", "Вопрос1", kSystem, 12, true, 11760, 3000, 1575, 495);
    row("Command3", "QPushButton", "Точки", kSystem, 12, true, 11760, 2160, 1575, 495);
    row("Command4", "QPushButton", "Поиск min", cyan, 12, true, 13560, 5880, 1575, 615);
    row("Command5", "QPushButton", "Поиск max", cyan, 12, true, 13560, 5160, 1575, 615);
    row("Command6", "QPushButton", "Массив2", green, 13.5, true, 11640, 6720, 1575, 495);
    row("Command7", "QPushButton", "Значения", kSystem, 12, true, 13560, 2160, 1575, 495);
    row("Command8", "QPushButton", "Очистка", 0xFFFFFF, 12, true, 13560, 3000, 1575, 495);
    row("Command9", "QPushButton", "Поиск min", green, 12, true, 11640, 5880, 1575, 615);
    row("Command10", "QPushButton", "Поиск max", green, 12, true, 11640, 5160, 1575, 615);
    row("Command11", "QPushButton", "Сорт1>", cyan, 12, true, 13560, 4440, 1575, 495);
    row("Command12", "QPushButton", "Сорт2<", green, 12, true, 11640, 4440, 1575, 495);
    row("Command13", "QPushButton", "Сорт2>", green, 12, true, 11640, 3720, 1575, 495);
    row("Command14", "QPushButton", "Сорт1<", cyan, 12, true, 13560, 3720, 1575, 495);
    row("Command15", "QPushButton", "График1", cyan, 12, true, 13560, 7440, 1575, 495);
    row("Command16", "QPushButton", "График2", green, 12, true, 11640, 7440, 1575, 495);
    // The canvas's white is its picture's (tst_axes); its font is the design's.
    row("Picture1", "Canvas", "", kSystem, 8.25, false, 4200, 0, 7335, 7335);
    // The one coloured row that is not a push button, so it alone reaches the branch that checks
    // the background role and the automatic fill. 0xC0C0FF is red 255, green 192, blue 192.
    row("Check1", "QCheckBox", "Линии", 0xC0C0FF, 9.75, true, 10200, 7440, 1335, 495);
    row("HScroll1", "QScrollBar", "", kSystem, 9.75, true, 11760, 1680, 3255, 375);
    row("Label1", "QLabel", "Локализация массива", kSystem, 13.5, true, 4200, 7440, 5775, 735);
    row("Label2", "QLabel", "Вопросы", kSystem, 13.5, true, 11640, 0, 3495, 1455);
    row("Image1", "QLabel", "", kSystem, 9.75, true, 120, 360, 4125, 3885);
    row("Image2", "QLabel", "", kSystem, 9.75, true, 120, 480, 4125, 3885);
    row("Image3", "QLabel", "", kSystem, 9.75, true, 120, 480, 4125, 5265);
    row("Image4", "QLabel", "", kSystem, 9.75, true, 240, 360, 4125, 5205);
}

void tst_form::controlsHaveTheirDesignValues() {
    QFETCH(QString, cls);
    QFETCH(QString, caption);
    QFETCH(qint64, background);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QRect, place);

    Form1 form;  // not shown yet: the places are the design's, before the first layout
    QWidget *w = control(form, QTest::currentDataTag());
    QVERIFY(w);
    // Compares the exact class name, so a subclass with its own meta-object would not pass for its
    // base.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), cls);
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), bold);

    // Stays empty for the canvas and the scroll bar, which matches the empty caption in their
    // rows. The check box is read through QAbstractButton just like the push buttons.
    QString text;
    if (auto *b = qobject_cast<QAbstractButton *>(w)) text = b->text();
    if (auto *l = qobject_cast<QLabel *>(w)) text = l->text();
    QCOMPARE(text, caption);

    // Push buttons keep their face colour in the Button role, while the other controls use their
    // own background role, hence the separate branches. A system-coloured button is compared with
    // the application's palette for its class, not with a fixed colour.
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        const QColor face = b->palette().color(QPalette::Button);
        if (background == kSystem)
            QCOMPARE(face, QApplication::palette(b).color(QPalette::Button));
        else
            QCOMPARE(face, bgr(quint32(background)));
    } else if (background != kSystem) {
        // The palette colour alone is not enough: a child widget fills its own background only
        // when autoFillBackground is set, so both are checked.
        QCOMPARE(w->palette().color(w->backgroundRole()), bgr(quint32(background)));
        QVERIFY(w->autoFillBackground());
    } else if (cls == QLatin1String("QLabel") && !caption.isEmpty()) {
        // Labels keep the system's colours, not the window's grey.
        QCOMPARE(w->palette().color(QPalette::Window),
                 QApplication::palette(w).color(QPalette::Window));
    }
}

void tst_form::fontsDrawTheDesignFamilysFace_data() {
    QTest::addColumn<QString>("text");
    // One control of each design font, with texts of its kind.
    QTest::newRow("Command1") << QString::fromUtf8(Text::Array1Button);
    QTest::newRow("Command4") << QString::fromUtf8(Text::SearchMin);
    QTest::newRow("Check1") << QString::fromUtf8(Text::Lines);
    QTest::newRow("Label1") << QString::fromUtf8(Text::Label1Start);
    QTest::newRow("Picture1") << QStringLiteral("-120 0 199");
}

// The controls name the installed family outright; what they draw must be what the design
// family draws through its substitution, glyph for glyph.
void tst_form::fontsDrawTheDesignFamilysFace() {
    QFETCH(QString, text);
    Form1 form;
    const QFont used = control(form, QTest::currentDataTag())->font();
    QFont design(QString::fromLatin1(kDesignFontFamily));
    design.setPointSizeF(used.pointSizeF());
    design.setBold(used.bold());
    // QFontInfo reports the family actually chosen after matching, whereas QFont::family would
    // only return the name asked for, and the two names differ here by design.
    QCOMPARE(QFontInfo(used).family(), QFontInfo(design).family());

    // Draws the text on a fixed white image, so two results can be compared pixel by pixel. A null
    // font skips the drawing and gives the blank sheet. The painter ends with the inner block,
    // before the image is returned.
    auto draw = [&text](const QFont *font) {
        QImage image(320, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        if (font) {
            QPainter p(&image);
            p.setFont(*font);
            p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        return image;
    };
    const QImage drawn = draw(&used);
    // Guards the comparison that follows: if neither font drew anything, two blank images would be
    // equal and the test would prove nothing.
    QVERIFY(drawn != draw(nullptr));
    QCOMPARE(drawn, draw(&design));
}

// Expected tints are signs, not exact colours, since a style may shade the face. Light cyan has
// red 192 against green 255, a difference of -63, hence -1, and blue equal to green, hence 0.
// Light green is -63 on both sides.
void tst_form::graphicalButtonsPaintTheirColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("redMinusGreen");  // the face's tint, as a sign
    QTest::addColumn<int>("blueMinusGreen");
    QTest::newRow("light cyan") << "Command1" << -1 << 0;
    QTest::newRow("light green") << "Command6" << -1 << -1;
    QTest::newRow("system") << "Command2" << 0 << 0;
}

void tst_form::graphicalButtonsPaintTheirColour() {
    QFETCH(QString, name);
    QFETCH(int, redMinusGreen);
    QFETCH(int, blueMinusGreen);
    Form1 form;
    QVERIFY(showAndWait(form));
    auto *button = form.findChild<QPushButton *>(name);
    // A spot of the face left of the caption.
    const QColor c = button->grab().toImage().pixelColor(5, button->height() / 2);
    // Differences of up to 12 either way count as no tint, which leaves room for shading by the
    // style yet stays far below the 63 of the design colours.
    auto sign = [](int d) { return d > 12 ? 1 : d < -12 ? -1 : 0; };
    QCOMPARE(sign(c.red() - c.green()), redMinusGreen);
    QCOMPARE(sign(c.blue() - c.green()), blueMinusGreen);
}

// Creating the controls sets the members directly: each member holds the child of its own
// name, and no control is left out or held twice.
void tst_form::membersHoldTheirNamedControls() {
    Form1 form;
    const std::pair<QWidget *, const char *> members[] = {
        {form.Command1, "Command1"},   {form.Command2, "Command2"},   {form.Command3, "Command3"},
        {form.Command4, "Command4"},   {form.Command5, "Command5"},   {form.Command6, "Command6"},
        {form.Command7, "Command7"},   {form.Command8, "Command8"},   {form.Command9, "Command9"},
        {form.Command10, "Command10"}, {form.Command11, "Command11"}, {form.Command12, "Command12"},
        {form.Command13, "Command13"}, {form.Command14, "Command14"}, {form.Command15, "Command15"},
        {form.Command16, "Command16"}, {form.Check1, "Check1"},       {form.HScroll1, "HScroll1"},
        {form.Label1, "Label1"},       {form.Label2, "Label2"},       {form.Image1, "Image1"},
        {form.Image2, "Image2"},       {form.Image3, "Image3"},       {form.Image4, "Image4"},
        {form.Picture1, "Picture1"},
    };
    // A set drops duplicates, so it ends up as large as the table only if every member points to a
    // different widget.
    QSet<QWidget *> held;
    for (const auto &[widget, name] : members) {
        QVERIFY2(widget, name);
        QCOMPARE(widget->objectName(), QString::fromLatin1(name));
        QCOMPARE(widget, control(form, name));
        held.insert(widget);
    }
    // Two checks close the gap from both sides: the first shows that no widget is held twice, the
    // second that the table covers as many controls as the form counts. A control added to the
    // form needs a row here too.
    QCOMPARE(held.size(), int(std::size(members)));
    QCOMPARE(kControlCount, int(std::size(members)));
}

void tst_form::windowStartsAsDesigned() {
    Form1 form;
    // Read before the window is shown: 15180 by 8220 twips is 1012 by 548 pixels.
    QCOMPARE(form.size(), QSize(twipsToPixels(15180), twipsToPixels(8220)));
    QCOMPARE(form.font().pointSizeF(), 9.75);
    QVERIFY(form.font().bold());
    QVERIFY(showAndWait(form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    // The empty text surface shows the window's light grey.
    const QImage shot = form.grab().toImage();
    // This spot lies inside the rectangles of Image3 and Image4, so it shows the window's grey
    // only while those views are hidden.
    QCOMPARE(shot.pixelColor(20, 300), bgr(0xE0E0E0));
    // The status line's empty corner shows the system's colour, not the window's.
    const QPoint corner = form.Label1->geometry().bottomRight() - QPoint(2, 2);
    // QRect's bottomRight is the last pixel inside the rectangle, and two pixels further in still
    // belongs to the label, beyond the end of its text.
    QCOMPARE(shot.pixelColor(corner), QApplication::palette(form.Label1).color(QPalette::Window));

    QCOMPARE(form.Label1->text(), QString::fromUtf8(Text::Label1Start));
    QCOMPARE(form.Label2->text(), QString::fromUtf8(Text::Label2Start));
    QCOMPARE(form.Command2->text(), QString::fromUtf8(Text::Question1));
    for (QLabel *image : {form.Image1, form.Image2, form.Image3, form.Image4})
        QVERIFY2(!image->isVisible(), qPrintable(image->objectName()));
    QVERIFY(!form.Check1->isChecked());
    QCOMPARE(form.HScroll1->minimum(), 0);
    QCOMPARE(form.HScroll1->maximum(), 4);
    QCOMPARE(form.HScroll1->value(), 0);
    QCOMPARE(form.HScroll1->singleStep(), 1);
    // Qt's default page step is 10, which would jump across the whole range of 0 to 4; with 1,
    // paging visits each of the five positions.
    QCOMPARE(form.HScroll1->pageStep(), 1);
    QCOMPARE(form.consoleText(), QString());
}

void tst_form::tabKeyFollowsTheTabOrder() {
    // The controls that take focus, by rising tab order; the labels hold their places (17,
    // 19) without taking focus.
    const QStringList order = {
        "Command1",  "Command3",  "Command4",  "Command5",  "Command6",  "Command7",  "Command8",
        "Command9",  "Command10", "Command11", "Command12", "Command13", "Command14", "Picture1",
        "Command15", "Command16", "Check1",    "Command2",  "HScroll1",
    };
    Form1 form;
    QVERIFY(showAndWait(form));
    // Only an active window has a focus widget. Without this wait QApplication::focusWidget could
    // return null and be dereferenced below.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Command1->setFocus();
    QStringList visited = {QApplication::focusWidget()->objectName()};
    // One key press per entry: 19 presses from Command1 pass the other 18 controls and come back,
    // so visited ends with 20 names. Each press goes to the widget that has the focus at that
    // moment.
    for (int n = 0; n < order.size(); ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order + QStringList{"Command1"});  // and round again
}

void tst_form::loadRaisesNoControlEvent() {
    Form1 form;
    // Had the load raised the check box's or the scroll bar's event, their handlers would
    // have written a hint into Label1 or emptied Label2.
    QCOMPARE(form.Label1->text(), QString::fromUtf8(Text::Label1Start));
    QCOMPARE(form.Label2->text(), QString::fromUtf8(Text::Label2Start));

    // The spies are attached after construction, so they count only what the explicit calls below
    // cause.
    QSignalSpy toggled(form.Check1, &QCheckBox::toggled);
    QSignalSpy moved(form.HScroll1, &QScrollBar::valueChanged);
    // The controls already hold the start values here, and Qt's setters emit these signals only on
    // a real change, so a second load must stay silent.
    form.on_Form1_load();
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(moved.count(), 0);

    // When the values do differ, setting them back raises each event once.
    form.Check1->setChecked(true);
    form.HScroll1->setValue(3);
    // The two setters above have emitted signals themselves; without clearing, the counts after
    // the load would include them.
    toggled.clear();
    moved.clear();
    form.on_Form1_load();
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(moved.count(), 1);
    QVERIFY(!form.Check1->isChecked());
    QCOMPARE(form.HScroll1->value(), 0);
    QVERIFY(!form.Image3->isVisible());
}

void tst_form::workbenchStartsEmpty() {
    Form1 form;
    const Workbench &wb = form.wb;
    // Both arrays are used from index 1, so the loops run over 1 to 100 and 1 to 10 and leave
    // index 0 unchecked.
    for (int k = 1; k <= 100; ++k) QCOMPARE(wb.Array1[k], 0.0f);
    for (int j = 1; j <= 10; ++j)
        for (int i = 1; i <= 10; ++i) QCOMPARE(wb.Array2[i][j], 0.0f);
    for (float v :
         {wb.MinValue, wb.MaxValue, wb.SwapTemp, wb.PlotX, wb.PlotY, wb.NextX, wb.NextY,
          wb.SortPresses, wb.FoundIndex, wb.Span, wb.MinIndex, wb.MaxIndex, wb.CorrectCount})
        QCOMPARE(v, 0.0f);
    // These fields are checked apart from the floats because QCOMPARE wants both sides of one
    // type: int16_t for the two counters, double for the colour.
    QCOMPARE(wb.Shift, std::int16_t(0));
    QCOMPARE(wb.ErrorCount, std::int16_t(0));
    QCOMPARE(wb.SeriesColour, 0.0);
    for (bool flag : {wb.Array1Active, wb.Array2Active, wb.MarkMin, wb.MarkMax, wb.Question1Shown})
        QVERIFY(!flag);
}

void tst_form::designSizeLayout() {
    // At the design size the first layout shifts the controls a little from their design
    // places: twips from the inner area's top-left corner, 15 to the pixel.
    Form1 form;
    QVERIFY(showAndWait(form));
    QCOMPARE(form.size(), QSize(1012, 548));
    // The place is the window size less a fixed offset: 15180 - 1600 = 13580 across and 8220 -
    // 1500 = 6720 down. The design left was 13560, so the first layout moves the button 20 twips
    // to the right.
    QCOMPARE(form.Command1->pos(), QPoint(twipsToPixels(13580), twipsToPixels(6720)));
    QCOMPARE(form.Picture1->geometry(), QRect(twipsToPixels(4180), twipsToPixels(70),
                                              twipsToPixels(7335), twipsToPixels(7335)));
    QCOMPARE(form.Label2->pos(), QPoint(twipsToPixels(11580), twipsToPixels(120)));
    QCOMPARE(form.console.font().pointSizeF(), 10.0);
}

// The exact limits in twips, which no whole pixel size reaches.
void tst_form::sizeClassThresholds_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<bool>("large");
    QTest::newRow("design") << 15180 << 8220 << false;
    // The limit itself already counts as large, and one dimension is enough: the height here is
    // still the design's 8220.
    QTest::newRow("W=20000") << 20000 << 8220 << true;
    // One twip short in both dimensions, so this row fails if either comparison is loosened.
    QTest::newRow("W=19999 H=9999") << 19999 << 9999 << false;
    QTest::newRow("H=10000") << 15180 << 10000 << true;
    QTest::newRow("zero") << 0 << 0 << false;
}

void tst_form::sizeClassThresholds() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(bool, large);
    QCOMPARE(isLargeWindow(W, H), large);
}

void tst_form::anchoringAndSizeClass_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("large");
    // W and H are 15 twips to the pixel, so the limits 20000 and 10000 fall between two
    // pixel sizes; these rows stand on either side of each.
    QTest::newRow("design") << QSize(1012, 548) << false;
    QTest::newRow("W=19995 H=9990") << QSize(1333, 666) << false;
    QTest::newRow("W=20010") << QSize(1334, 548) << true;
    QTest::newRow("H=10005") << QSize(1012, 667) << true;
    QTest::newRow("both large") << QSize(1600, 900) << true;
    // At 10500 by 6000 twips the canvas's offsets exceed the window: its corner lands at -500 and
    // -2150 twips, so negative places are covered too.
    QTest::newRow("narrow") << QSize(700, 400) << false;
}

void tst_form::anchoringAndSizeClass() {
    QFETCH(QSize, size);
    QFETCH(bool, large);
    Form1 form;
    QVERIFY(showAndWait(form));
    // The window is already visible, so Qt delivers the resize event within this call and the
    // layout can be checked straight away.
    form.resize(size);
    // The expected places below are worked out from the requested size, so they hold only if the
    // window really took it.
    QCOMPARE(form.size(), size);
    const int W = size.width() * 15, H = size.height() * 15;

    for (const Anchor &row : kAnchors) {
        QWidget *w = control(form, row.name);
        // The offsets are taken from the right and bottom edges, and the subtraction is done in
        // twips before converting. Converting both parts first could round differently by a pixel.
        QCOMPARE(w->pos(), QPoint(twipsToPixels(W - row.a), twipsToPixels(H - row.b)));
    }
    // Sizes stay as designed; the image views do not move.
    QCOMPARE(form.Command4->size(), QSize(twipsToPixels(1575), twipsToPixels(615)));
    QCOMPARE(form.Label1->size(), QSize(twipsToPixels(5775), twipsToPixels(735)));
    QCOMPARE(form.Image4->geometry(), designRect(240, 360, 4125, 5205));

    // In the large class the canvas grows by 1000 twips and moves up and left by the same 1000.
    // Its right edge therefore stays put: W - 11000 + 7335 and W - 12000 + 8335 are both W - 3665.
    // Likewise the bottom edge stays at H - 815.
    const int side = large ? 8335 : 7335;
    const int shift = large ? 1000 : 0;
    QCOMPARE(form.Picture1->geometry(),
             QRect(twipsToPixels(W - 11000 - shift), twipsToPixels(H - 8150 - shift),
                   twipsToPixels(side), twipsToPixels(side)));
    // The canvas's lower right corner keeps its distance in both classes (to the pixel).
    const QRect c = form.Picture1->geometry();
    // Position and size are turned into pixels separately, so the gap may be off by a fraction of
    // a pixel. At the design width, 4180 twips is 278.67 pixels; a left of 279 leaves 244 pixels,
    // or 3660 twips, and 278 leaves 3675.
    QVERIFY(qAbs((size.width() - c.x() - c.width()) * 15 - 3665) <= 15);
    QVERIFY(qAbs((size.height() - c.y() - c.height()) * 15 - 815) <= 15);
    QCOMPARE(form.console.font().pointSizeF(), large ? 20.0 : 10.0);
}

void tst_form::resizeRedrawsOnlyTheCanvas() {
    Form1 form;
    QVERIFY(showAndWait(form));
    form.console.write(QStringLiteral("kept"));
    form.console.endLine();
    form.Label1->setText(QStringLiteral("status"));
    // Moving the bar to 2 sets up what is checked after the resize: the help text in Label2 and
    // the visible Image2.
    form.HScroll1->setValue(2);
    form.wb.MinValue = 7;
    // A horizontal line at height 50 that crosses the vertical axis at (0, 50), the point probed
    // before and after the resize.
    form.Picture1->PlotLine(-50, 50, 50, 50, Qt::red);
    // Proves that the line was there at first; otherwise finding no red after the resize would say
    // nothing.
    QVERIFY(anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, 0, 50), 1, isRed));

    // 21000 by 10500 twips is past both limits, so the canvas changes its size as well as its
    // place.
    form.resize(1400, 700);
    QCOMPARE(form.consoleText(), QStringLiteral("kept"));
    QCOMPARE(form.Label1->text(), QStringLiteral("status"));
    QCOMPARE(form.Label2->text(), QString::fromUtf8(Text::HelpMax));
    QVERIFY(form.Image2->isVisible());
    QCOMPARE(form.wb.MinValue, 7.0f);
    // The canvas shows the empty axes again, in its new size.
    QVERIFY(!anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, 0, 50), 2, isRed));
    // The point (30, 50) was on the red line but lies off both axes, so it must now be blank. The
    // next check at (50, 0) finds the horizontal axis, which shows that the canvas was redrawn and
    // not merely cleared.
    QVERIFY(isWhite(canvasPicture(form.Picture1).pixelColor(pixelOf(form.Picture1, 30, 50))));
    QVERIFY(anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, 50, 0), 1, isDark));
    // The backing image is measured in device pixels, so the widget's size has to be scaled by the
    // pixel ratio to match on high-density screens.
    QCOMPARE(form.Picture1->image().size(),
             form.Picture1->size() * form.Picture1->devicePixelRatioF());
}

void tst_form::zeroSizeAndBack() {
    Form1 form;
    QVERIFY(showAndWait(form));
    // Works only while the form sets no minimum size; the next line confirms that the window
    // really shrank to nothing.
    form.resize(0, 0);
    QCOMPARE(form.size(), QSize(0, 0));
    // Nothing is clamped: every control sits at minus its offsets.
    QCOMPARE(form.Command1->pos(), QPoint(twipsToPixels(-1600), twipsToPixels(-1500)));
    QCOMPARE(form.Label2->pos(), QPoint(twipsToPixels(-3600), twipsToPixels(-8100)));
    // Zero falls in the small class, so the canvas keeps its side of 7335 twips even though no
    // part of the window is left to show it.
    QCOMPARE(form.Picture1->geometry(), QRect(twipsToPixels(-11000), twipsToPixels(-8150),
                                              twipsToPixels(7335), twipsToPixels(7335)));
    QCOMPARE(form.console.font().pointSizeF(), 10.0);

    // Goes straight from nothing to the large class. Places are computed from the new size alone,
    // so nothing carries over from the negative ones: Command1 lands at 21000 - 1600 = 19400 and
    // 10500 - 1500 = 9000 twips.
    form.resize(1400, 700);
    QCOMPARE(form.Command1->pos(),
             QPoint(twipsToPixels(1400 * 15 - 1600), twipsToPixels(700 * 15 - 1500)));
    QCOMPARE(form.Picture1->width(), twipsToPixels(8335));
    // The vertical axis passes through (0, 50), so a dark pixel there shows that the axes were
    // drawn again after the window had no area.
    QVERIFY(anyNear(canvasPicture(form.Picture1), pixelOf(form.Picture1, 0, 50), 1, isDark));
}

// Supplies main with the application object that widgets need before they can be built. The moc
// output is included after it because a Q_OBJECT class defined in a .cpp file has its meta-object
// code compiled in the same file.
QTEST_MAIN(tst_form)
#include "tst_form.moc"
