#pragma once
// The listings as the tasks run them: as they read, or changed in one line as an exam prints
// a changed fragment. A Recording is the steps of one run, the recorder's own Step for each
// executed line, so a question reads the listing and its changed forms alike.
//
// record() is the one place that makes a run: the step recorder (trace::Trace) runs the
// listings' one body, as the listing reads or changed as the variant says.

#include <QString>
#include <vector>

#include "trace/Listings.h"
#include "trace/Recorder.h"

namespace trace {

enum class Variant : unsigned char {
    None,       // the listing as it reads
    Strict,     // the comparison without equality: < or > in place of <= or >=
    FromZero,   // a search that starts from min = 0 (max = 0), n = 0
    Shrinking,  // a sort whose inner loop runs For i = 1 To 10 - j
};

// "", "strict", "fromZero", "shrinking".
const char *variantId(Variant v);
// Whether listing 1..4 can be changed so: strict any, fromZero the searches, shrinking the sorts.
bool variantFits(Variant v, int listing);
// The line the variant changes (0-based on the listing), -1 for None.
int changedLine(int listing, Variant v);
// The listing with its changed line as the variant reads: the table's listing, one text
// replaced.
listings::Listing changedListing(int listing, Variant v);

struct Recording {
    int listing = 0;
    int count = 0;
    Variant variant = Variant::None;
    std::vector<float> start;  // the values before the run, [1..count]
    std::vector<Step> steps;

    int size() const { return int(steps.size()); }
    const Step &step(int k) const { return steps[size_t(k)]; }
    // The values after step k, at out[1..count].
    void valuesAt(int k, float *out) const;
};

// How the listings' one body runs listing 1..4 changed as `v` says.
listings::Description describe(int listing, Variant v);
// The run of listing 1..4, changed as `v` says, on values[1..count] (10 or 100).
Recording record(int listing, Variant v, const float *values, int count);

}  // namespace trace
