/*
 * Turns typed or pasted text into array values, or into a sentence about what is wrong with it.
 * read walks the text once, cuts a token at each separator and checks its sign, digits and range
 * before storing it; the token count is compared with the expected one only at the end. message
 * words the resulting Reading, so it needs the same expected count that read was given.
 */
#include "input/ArrayText.h"

#include "text/CoreTexts.h"
#include "text/Utf8.h"

namespace arraytext {
namespace {
constexpr char16_t kMinus = u'\u2212';
// Beyond this a value is out of range whatever its further digits, so the reading stops
// growing it: thirty digits cannot overflow.
constexpr int kSaturated = 1000;

QString shownValue(QStringView token) {
    const bool cut = token.size() > kShownChars;
    QString shown = token.left(kShownChars).toString();
    // A control character, a direction mark or half a surrogate pair would garble the
    // message, so each stands as "?".
    for (QChar &c : shown)
        if (!c.isPrint() || c.category() == QChar::Other_Format) c = QLatin1Char('?');
    if (cut) shown += QChar(u'\u2026');
    return shown;
}
}  // namespace

Reading read(QStringView text, int expected) {
    Reading r;
    r.values.reserve(size_t(expected));
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    qsizetype count = 0;
    while (p != end) {
        if (isSeparator(*p)) {
            ++p;
            continue;
        }
        const char16_t *const start = p;
        while (p != end && !isSeparator(*p)) ++p;
        ++count;
        const char16_t *q = start;
        const bool negative = *q == u'-' || *q == kMinus;
        if (negative || *q == u'+') ++q;
        int value = 0;
        // A lone sign leaves nothing to read, so "-" is not a whole number.
        bool whole = q != p;
        for (; q != p; ++q) {
            if (*q < u'0' || *q > u'9') {
                whole = false;
                break;
            }
            // Tested before multiplying, so value never passes 9999: 123456 stops at 1234, still
            // out of range.
            if (value < kSaturated) value = value * 10 + (*q - u'0');
        }
        // NotWhole is tested first because value is partial after a break: "12a" leaves 12, which
        // would pass as in range. "-101" leaves 101 > 100, so BelowRange.
        const Verdict bad = !whole                          ? Verdict::NotWhole
                            : negative && value > -kLowest  ? Verdict::BelowRange
                            : !negative && value > kHighest ? Verdict::AboveRange
                                                            : Verdict::Ok;
        if (bad != Verdict::Ok) {
            r.verdict = bad;
            r.count = count;
            r.shown = shownValue(QStringView(start, p));
            r.values.clear();
            return r;
        }
        // Values past the expected count are checked but not stored, so a bad one there is
        // reported instead of TooMany.
        if (count <= expected) r.values.push_back(float(negative ? -value : value));
    }
    r.count = count;
    r.verdict = count == 0         ? Verdict::Empty
                : count < expected ? Verdict::TooFew
                : count > expected ? Verdict::TooMany
                                   : Verdict::Ok;
    if (r.verdict != Verdict::Ok) r.values.clear();
    return r;
}

QString message(const Reading &r, int expected) {
    switch (r.verdict) {
        case Verdict::Ok:
            return QString();
        case Verdict::Empty:
            return text(Text::InputEmpty).arg(expected);
        case Verdict::NotWhole:
            // Both arguments go in with one arg call, so a "%1" inside the quoted value is not
            // replaced in turn.
            return text(Text::InputNotWhole).arg(QString::number(r.count), r.shown);
        case Verdict::BelowRange:
            return text(Text::InputBelowRange).arg(QString::number(r.count), r.shown);
        case Verdict::AboveRange:
            return text(Text::InputAboveRange).arg(QString::number(r.count), r.shown);
        case Verdict::TooFew:
            return text(Text::InputTooFew).arg(QString::number(r.count), QString::number(expected));
        case Verdict::TooMany:
            return text(Text::InputTooMany)
                .arg(QString::number(r.count), QString::number(expected));
    }
    return QString();
}

}  // namespace arraytext
