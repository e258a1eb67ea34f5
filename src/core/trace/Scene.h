#pragma once
// What one step of a trace shows, with no widget: the trace's copy of the array, what each
// position carries (the compared pair, the running min or max, the element read), the part
// of a sort already in place, the line of the listing, and the panel's texts. The canvas
// view, the band on the listing and the panel are each pushed the scene and only draw it.

#include <QString>
#include <cstdint>
#include <vector>

#include "trace/Recorder.h"

namespace trace {

// What a position carries besides its dot.
enum Mark : std::uint8_t {
    kMarkI = 1,           // the sorts' a(i), letter above
    kMarkNext = 2,        // the sorts' a(i + 1), letter below
    kMarkCandidate = 4,   // the searches' min (letter below) or max (letter above)
    kMarkReadAbove = 8,   // the searches' a(i), letter above
    kMarkReadBelow = 16,  // the same, below, when the candidate's letter is above
};

struct Scene {
    int listing = 0;  // 1..4; 0: no trace
    int count = 0;    // 10 or 100 positions
    bool sort = false, minimum = false;
    int passes = 0;                   // the sorts: the last `passes` positions are in place
    std::vector<float> values;        // [1..count] after the step
    std::vector<std::uint8_t> marks;  // [1..count]
    int line = -1;                    // the executed line, 0-based on the listing
    QString status, variables, narration;

    // What the canvas view draws: everything but the line and the texts.
    bool samePicture(const Scene &o) const {
        return count == o.count && sort == o.sort && minimum == o.minimum && passes == o.passes &&
               values == o.values && marks == o.marks;
    }
};

// The scene of the step the cursor stands on.
Scene sceneOf(const Trace &trace, const Cursor &cursor);

}  // namespace trace
