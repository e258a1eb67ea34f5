/*
 * Gathers into one Scene everything a view needs for the step under the cursor: values copied from
 * the cursor, marks worked out from the step's line and variables, and texts built from the trace.
 * The cursor must walk the same trace, because its index is used to read that trace.
 */
#include "trace/Scene.h"

#include "text/CoreTexts.h"
#include "trace/Narration.h"

namespace trace {

Scene sceneOf(const Trace &t, const Cursor &c) {
    using listings::Line;
    Scene scene;
    const listings::Listing &listing = listings::listing(t.listing());
    const int k = c.index();
    const Step &s = c.step();
    scene.listing = t.listing();
    scene.count = t.count();
    scene.sort = listing.isSort();
    scene.minimum = listing.algorithm == listings::Algorithm::SearchMin;
    scene.values.assign(c.values(), c.values() + t.count() + 1);
    scene.marks.assign(size_t(t.count()) + 1, 0);
    if (scene.sort) {
        scene.passes = s.passes;
        const bool pair = s.line == Line::If || s.line == Line::Keep || s.line == Line::MoveDown ||
                          s.line == Line::MoveUp;
        // The upper bound keeps i + 1 inside marks: with 10 positions, i = 9 marks 9 and 10, while
        // i = 10 marks nothing.
        if (pair && s.i >= 1 && s.i < t.count()) {
            scene.marks[s.i] |= kMarkI;
            scene.marks[size_t(s.i) + 1] |= kMarkNext;
        }
    } else {
        if (s.n >= 1) scene.marks[s.n] |= kMarkCandidate;
        if (s.first >= 1 && s.line != Line::TakeFirst)
            scene.marks[s.first] |= s.n >= 1 && !scene.minimum ? kMarkReadBelow : kMarkReadAbove;
    }
    scene.line = listing.indexOf(s.line);
    scene.status = QString::fromUtf8(Text::TraceStatus).arg(k + 1).arg(t.size()) +
                   QStringLiteral("   ") + counts(t, k);
    scene.variables = variables(t, k);
    scene.narration = narrate(t, k, c.values());
    if (k == t.size() - 1) scene.narration += QLatin1Char(' ') + summary(t);
    return scene;
}

}  // namespace trace
