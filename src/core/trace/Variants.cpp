/*
 * Serves a variant in two forms that must agree: describe sets the flags the recorder runs by,
 * while changedListing edits the one printed line that changedLine finds. A new variant therefore
 * needs a case on both sides, or the text shown and the steps recorded drift apart. record keeps
 * the starting values beside the steps, and valuesAt rebuilds the array at a chosen step from the
 * two.
 */
#include "trace/Variants.h"

#include <algorithm>

namespace trace {
using listings::Line;

// Does not consult variantFits: FromZero or Shrinking sets its flag for whichever listing is
// given, so the caller chooses a pair that fits.
listings::Description describe(int listing, Variant v) {
    listings::Description d = listings::listing(listing).description();
    if (v == Variant::Strict) d.compare = listings::strict(d.compare);
    d.fromZero = v == Variant::FromZero;
    d.shrinking = v == Variant::Shrinking;
    return d;
}

const char *variantId(Variant v) {
    switch (v) {
        case Variant::Strict:
            return "strict";
        case Variant::FromZero:
            return "fromZero";
        case Variant::Shrinking:
            return "shrinking";
        case Variant::None:
            break;
    }
    return "";
}

bool variantFits(Variant v, int listing) {
    const bool sorts = listings::listing(listing).isSort();
    switch (v) {
        case Variant::FromZero:
            return !sorts;
        case Variant::Shrinking:
            return sorts;
        default:
            return true;
    }
}

int changedLine(int listing, Variant v) {
    const listings::Listing &l = listings::listing(listing);
    switch (v) {
        case Variant::Strict:
            return l.indexOf(Line::If);
        case Variant::FromZero:
            return l.isSort() ? -1 : l.indexOf(Line::TakeFirst);
        case Variant::Shrinking:
            return l.isSort() ? l.indexOf(Line::ForI) : -1;
        case Variant::None:
            break;
    }
    return -1;
}

listings::Listing changedListing(int listing, Variant v) {
    listings::Listing l = listings::listing(listing);
    const int at = changedLine(listing, v);
    // A variant that does not fit, like None, gives -1 here, and the listing comes back as it
    // reads. The edit is made on a copy, so the shared table keeps its text.
    if (at < 0) return l;
    QString &text = l.lines[size_t(at)].text;
    switch (v) {
        case Variant::Strict:
            // The comparison is the one "<=" or ">=" of the If line.
            text.replace(QStringLiteral("<="), QStringLiteral("<"));
            text.replace(QStringLiteral(">="), QStringLiteral(">"));
            break;
        case Variant::FromZero:
            text.replace(QStringLiteral("a(1)"), QStringLiteral("0"));
            break;
        case Variant::Shrinking:
            text = QStringLiteral("For i = 1 To 10 - j");
            break;
        case Variant::None:
            break;
    }
    return l;
}

// Replays the writes of steps 0..k over the starting values. A negative k gives the start and a k
// past the end gives the final array; out[0] is left alone, because written is a 1-based index and
// 0 means the step wrote nothing.
void Recording::valuesAt(int k, float *out) const {
    std::copy(start.begin() + 1, start.end(), out + 1);
    for (int m = 0; m <= k && m < size(); ++m)
        if (const Step &s = steps[size_t(m)]; s.written) out[s.written] = s.value;
}

Recording record(int listing, Variant v, const float *values, int count) {
    Recording r;
    r.listing = listing;
    r.count = count;
    r.variant = v;
    // Reads count + 1 floats, so values needs a slot 0 as well; its content does not matter, since
    // the next line zeroes it.
    r.start.assign(values, values + count + 1);
    r.start[0] = 0;
    // The recorder runs the listing's one body, changed as the variant reads.
    const Trace t(listing, values, count, describe(listing, v));
    r.steps.reserve(size_t(t.size()));
    for (int k = 0; k < t.size(); ++k) r.steps.push_back(t.step(k));
    return r;
}

}  // namespace trace
