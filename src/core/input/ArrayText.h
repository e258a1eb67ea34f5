#pragma once
// The teacher's own arrays as text: reading typed or pasted values, with a precise verdict.
// Pure code on Qt Core strings. The text an array is listed in: arrays/Listing.h.
//
// The text: whole numbers from -100 to 100, each an optional sign ("+", "-" or the
// typographic minus "−") and ASCII digits, separated by any run of blanks, commas,
// semicolons, tabs and line ends. Values count in storage order.

#include <QString>
#include <QStringView>
#include <vector>

namespace arraytext {

constexpr int kLowest = -100;
constexpr int kHighest = 100;
// The longest bad value a message quotes; longer ones are cut and end in "…".
constexpr int kShownChars = 20;

enum class Verdict { Ok, Empty, NotWhole, BelowRange, AboveRange, TooFew, TooMany };

struct Reading {
    Verdict verdict = Verdict::Empty;
    std::vector<float> values;  // the values in order, when the verdict is Ok
    // NotWhole, BelowRange, AboveRange: the place of the bad value, counting from 1;
    // TooFew, TooMany: how many values the text holds.
    qsizetype count = 0;
    QString shown;  // the bad value as written, cut to kShownChars, unprintables as "?"
};

// True for the characters that separate values.
constexpr bool isSeparator(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u',' || c == u';' ||
           c == u'\u00A0';
}

// Reads the text as an array of `expected` values. The first bad value decides, in reading
// order; the count decides only when every value is good. One pass, no allocation beyond
// the values, so a megabyte reads in a few milliseconds.
Reading read(QStringView text, int expected);

// What is wrong, in the pupil's words; empty when the verdict is Ok.
QString message(const Reading &reading, int expected);

}  // namespace arraytext
