// The reading of typed and pasted arrays: exact verdicts and messages on a table, the console
// listing read back, and a fuzz against a second reading written another way. No widgets.

#include <QRegularExpression>
#include <QTest>
#include <random>

#include "arrays/Listing.h"
#include "input/ArrayText.h"

using arraytext::Verdict;

namespace {
// Reads up to the first NUL, so a text that holds one must be built with an explicit length or
// from a QChar.
QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// Joins with single blanks and adds none at the end: numbers(-50, 100) runs from -50 to 49.
QString numbers(int from, int count) {
    QStringList parts;
    for (int n = 0; n < count; ++n) parts << QString::number(from + n);
    return parts.join(QLatin1Char(' '));
}

// A text with every character outside printable ASCII as \uXXXX, for failure messages.
QString escaped(const QString &text) {
    QString out;
    // Goes by UTF-16 units, so an emoji comes out as two escapes and a lone surrogate still
    // prints.
    for (QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F
                   ? QString(c)
                   : u("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

// The second reading: split on a pattern of separators, then judge every piece by a pattern
// and by its digits' length, without the parser's own loop.
struct Expected {
    Verdict verdict;
    // For a bad piece this is its number, counted from 1; for the other verdicts it is how many
    // pieces there were. The values are filled only with Ok.
    qsizetype count;
    std::vector<float> values;
};
Expected readAnotherWay(const QString &text, int expected) {
    static const QString separators = u(" \t\n\r,;\u00A0");
    static const QString signsAndDigits = u("+-−0123456789");
    // The zeros after the sign stay out of the second group: "-099" gives "-" and "99", while
    // "000" gives an empty group. Every part is optional, so a bare sign or an empty text matches
    // too, and the digit test below has to refuse those.
    static const QRegularExpression whole(u("^([+\\-\\x{2212}]?)0*([0-9]*)$"));
    QString spaced = text;
    // With all separators turned into one character a single split is enough, and skipping empty
    // parts makes a run such as " ,; " count as one gap.
    for (QChar &c : spaced)
        if (separators.contains(c)) c = QLatin1Char('\n');
    const QStringList pieces = spaced.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<float> values;
    for (qsizetype n = 0; n < pieces.size(); ++n) {
        const QString &piece = pieces[n];
        // Only signs and ASCII digits reach the pattern. Any other piece, a lone surrogate
        // included, is matched as an empty string and refused by `plain`, whatever the match says.
        const bool plain = std::all_of(piece.begin(), piece.end(),
                                       [](QChar c) { return signsAndDigits.contains(c); });
        const QRegularExpressionMatch m = whole.match(plain ? piece : QString());
        const bool hasDigit =
            std::any_of(piece.begin(), piece.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        // Returning at once makes the first bad piece decide, before the number of pieces is
        // looked at.
        if (!plain || !m.hasMatch() || !hasDigit) return {Verdict::NotWhole, n + 1, {}};
        const bool minus = !m.captured(1).isEmpty() && m.captured(1) != u("+");
        const QString digits = m.captured(2);
        // With leading zeros gone, more than three digits mean at least 1000, so 1000 stands for
        // them all. Thirty digits would overflow toInt, which then returns 0 and would pass as a
        // good value. An empty group also gives 0, which is right for "000".
        const int magnitude = digits.size() > 3 ? 1000 : digits.toInt();
        if (magnitude > 100) return {minus ? Verdict::BelowRange : Verdict::AboveRange, n + 1, {}};
        // The sign is applied while the number is still an int, so "-0" becomes plus zero.
        values.push_back(float(minus ? -magnitude : magnitude));
    }
    const qsizetype count = pieces.size();
    if (count == 0) return {Verdict::Empty, 0, {}};
    if (count != expected)
        return {count < expected ? Verdict::TooFew : Verdict::TooMany, count, {}};
    return {Verdict::Ok, count, values};
}
}  // namespace

class TestArrayText : public QObject {
    Q_OBJECT
private slots:
    void readsValidTexts_data();
    void readsValidTexts();
    void namesWhatIsWrong_data();
    void namesWhatIsWrong();
    void readsTheConsoleListingBack();
    void agreesWithAnotherReadingOnHostileTexts();
};

void TestArrayText::readsValidTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<std::vector<float>>("values");
    QTest::newRow("blanks") << numbers(1, 10) << 10
                            << std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("every separator") << u("1,2;3\t4\n5  6 ,; 7\r\n8\u00A09 ;10\n") << 10
                                     << std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("signs, bounds, zeros")
        << u("+100 -100 −100 −0 -0 +0 007 -099 0 1") << 10
        << std::vector<float>{100, -100, -100, 0, 0, 0, 7, -99, 0, 1};
    QTest::newRow("repeated minimum") << u(" 5 -7  3 -7  0  9 -7  2  4  1 ") << 10
                                      << std::vector<float>{5, -7, 3, -7, 0, 9, -7, 2, 4, 1};
    std::vector<float> grid;
    for (int n = -50; n < 50; ++n) grid.push_back(float(n));
    QTest::newRow("grid") << numbers(-50, 100) << 100 << grid;
}

void TestArrayText::readsValidTexts() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(std::vector<float>, values);
    const arraytext::Reading r = arraytext::read(text, expected);
    QCOMPARE(r.verdict, Verdict::Ok);
    // Comparing floats takes -0 and +0 as equal, so this cannot see a wrong sign on a zero; the
    // loop below does.
    QCOMPARE(r.values, values);
    QCOMPARE(arraytext::message(r, expected), QString());
    // Every zero reads as plus zero, which the console prints without a sign.
    for (float v : r.values)
        if (v == 0) QVERIFY(!std::signbit(v));
}

void TestArrayText::namesWhatIsWrong_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");
    // The blank at the end makes whatever is appended the tenth value; alone it adds nothing, so
    // the text still counts as nine.
    const QString nine = numbers(1, 9) + u(" ");
    QTest::newRow("nothing") << QString() << 10 << u("Введите 10 целых чисел от -100 до 100");
    QTest::newRow("only separators")
        << u(" ,;\t\r\n ,") << 100 << u("Введите 100 целых чисел от -100 до 100");
    QTest::newRow("fraction") << nine + u("2.5") << 10 << u("10-е значение «2.5» — не целое число");
    QTest::newRow("word") << u("abc") << 10 << u("1-е значение «abc» — не целое число");
    QTest::newRow("two signs") << u("1 +-5") << 10 << u("2-е значение «+-5» — не целое число");
    QTest::newRow("bare sign") << u("1 2 −") << 10 << u("3-е значение «−» — не целое число");
    QTest::newRow("unicode digit")
        << u("1 \u0663") << 10 << u("2-е значение «\u0663» — не целое число");
    QTest::newRow("direction mark shown as ?")
        << u("4\u200F 5") << 10 << u("1-е значение «4?» — не целое число");
    // The length is given because a NUL would otherwise end the text. The octal escape stops after
    // three digits, leaving 8 as the third character.
    QTest::newRow("NUL shown as ?")
        << QString::fromUtf16(u"7\0008", 3) << 10 << u("1-е значение «7?8» — не целое число");
    QTest::newRow("above") << u("1 2 101") << 10 << u("3-е число «101» больше 100");
    QTest::newRow("below") << u("-101") << 10 << u("1-е число «-101» меньше -100");
    // The message quotes the minus as it was typed, while the limit keeps the plain one.
    QTest::newRow("below, typographic minus")
        << u("5 −150") << 10 << u("2-е число «−150» меньше -100");
    // This row and the next pin the cut: twenty characters are shown whole, and a longer piece
    // keeps its first twenty and gets an ellipsis.
    QTest::newRow("thirty digits, cut") << u("123456789012345678901234567890") << 10
                                        << u("1-е число «12345678901234567890…» больше 100");
    QTest::newRow("twenty digits, whole")
        << u("12345678901234567890") << 10 << u("1-е число «12345678901234567890» больше 100");
    QTest::newRow("too few") << nine << 10 << u("Не хватает чисел: введено 9, нужно 10");
    QTest::newRow("too many") << numbers(1, 11) << 10 << u("Лишние числа: введено 11, нужно 10");
    QTest::newRow("a grid's worth for the line")
        << numbers(-50, 100) << 10 << u("Лишние числа: введено 100, нужно 10");
    QTest::newRow("a line's worth for the grid")
        << numbers(1, 10) << 100 << u("Не хватает чисел: введено 10, нужно 100");
    // The first bad value decides, even past the tenth.
    QTest::newRow("bad value after too many")
        << numbers(1, 12) + u(" x") << 10 << u("13-е значение «x» — не целое число");
}

void TestArrayText::namesWhatIsWrong() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(QString, message);
    const arraytext::Reading r = arraytext::read(text, expected);
    QVERIFY(r.verdict != Verdict::Ok);
    // Good values read before the bad one must not leak out: "1 2 101" leaves nothing.
    QVERIFY(r.values.empty());
    QCOMPARE(arraytext::message(r, expected), message);
}

void TestArrayText::readsTheConsoleListingBack() {
    const float line[] = {5, -7, 100, -100, 0, 9, -7, 2, 40, 1};
    QCOMPARE(listingText(line, 10), u(" 5 -7  100 -100  0  9 -7  2  40  1 "));
    std::vector<float> grid;
    // 37 and 201 share no factor, so the hundred values all differ and a misplaced one cannot
    // hide. They stay within -100 to 100, the range the reader accepts.
    for (int n = 0; n < 100; ++n) grid.push_back(float((n * 37) % 201 - 100));
    const QString text = listingText(grid.data(), 100);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Ten parts, not eleven: newlines stand between the rows, with none after the last.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[1], listingText(grid.data() + 10, 10));
    const arraytext::Reading r = arraytext::read(text, 100);
    QCOMPARE(r.verdict, Verdict::Ok);
    QCOMPARE(r.values, grid);
}

void TestArrayText::agreesWithAnotherReadingOnHostileTexts() {
    // Pieces a hostile or careless text is made of, drawn at random.
    const QString pieces[] = {
        u("0"),
        u("7"),
        u("-"),
        u("+"),
        u("−"),
        u("1"),
        u("100"),
        u("101"),
        u("-100"),
        u("−0"),
        u("+-5"),
        u("."),
        u(","),
        u(";"),
        u(" "),
        u("\t"),
        u("\n"),
        u("\r"),
        u("\u00A0"),
        u("a"),
        u("е"),
        u("\u0663"),
        u("\uFF13"),
        u("\u200F"),
        u("\u202E"),
        u("😀"),
        u("e"),
        u("123456789012345678901234567890"),
        QString(QChar(0)),
        QString(QChar(0xD800)),
        u("000000000000000000000000000042"),
    };
    constexpr int kPieces = int(sizeof pieces / sizeof pieces[0]);
    // The seed is fixed, so a rerun of the same build draws the same texts and a reported round
    // can be repeated.
    std::mt19937 gen(20261224);
    // n must be above zero, as it is the divisor; the result is 0 to n - 1.
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    const QString separators[] = {u(" "), u(","), u(";"), u("\t"), u("\n"), u(" , "), u("\r\n")};
    int accepted = 0;
    for (int round = 0; round < 100000; ++round) {
        const int expected = round % 3 ? 10 : 100;
        QString text;
        if (round % 4 == 0) {
            // A nearly right text: around the expected count of good values, sometimes one
            // spoilt piece among them.
            const int count = expected - 1 + pick(3);
            for (int n = 0; n < count; ++n) {
                // The separator comes before the value, so neighbours never run together. The 7
                // must match the length of `separators`.
                text += separators[pick(7)];
                // Draws -110 to 110, so 20 of 221 values are out of range. About 39 in 100 texts
                // of ten stay wholly in range, but hardly any of a hundred, so the accepted texts
                // come almost entirely from rounds that expect ten.
                text += QString::number(pick(221) - 110);
            }
            // The + 1 lets the piece land at the very end and keeps the divisor above zero for an
            // empty text. Inside a number it may change the value or split it in two.
            if (pick(3) == 0) text.insert(pick(int(text.size()) + 1), pieces[pick(kPieces)]);
        } else {
            // Mostly short texts, possibly empty, with one in four drawn from lengths up to 399.
            const int length = pick(4) == 0 ? pick(400) : pick(12);
            for (int n = 0; n < length; ++n) text += pieces[pick(kPieces)];
        }
        // A few rounds swap in huge texts after the draws, so later rounds are unaffected. Here a
        // million blanks precede ten good values, and the verdict is Ok.
        if (round == 1) text = QString(1 << 20, QLatin1Char(' ')) + numbers(1, 10);
        if (round == 2) text = QString(1 << 20, QLatin1Char(','));
        // A single piece of half a million digits: above the range at value 1.
        if (round == 3) text = QString(1 << 19, QLatin1Char('7'));
        // 200000 good values where ten are expected: too many, with the full count reported.
        if (round == 5) text = QString(200000, QLatin1Char('5')).replace(QLatin1Char('5'), u("5 "));
        const arraytext::Reading r = arraytext::read(text, expected);
        const Expected e = readAnotherWay(text, expected);
        if (r.verdict != e.verdict || r.count != e.count || r.values != e.values)
            QFAIL(qPrintable(u("round %1: \"%2\" read as %3 at %4, expected %5 at %6")
                                 .arg(QString::number(round), escaped(text.left(300)),
                                      QString::number(int(r.verdict)), QString::number(r.count),
                                      QString::number(int(e.verdict)), QString::number(e.count))));
        QCOMPARE(arraytext::message(r, expected).isEmpty(), r.verdict == Verdict::Ok);
        // The one character over the limit leaves room for the ellipsis.
        QVERIFY(r.shown.size() <= arraytext::kShownChars + 1);
        accepted += r.verdict == Verdict::Ok;
    }
    // The stream must exercise both sides of the verdict.
    QVERIFY2(accepted > 1000, qPrintable(QString::number(accepted)));
}

QTEST_APPLESS_MAIN(TestArrayText)
#include "tst_arraytext.moc"
