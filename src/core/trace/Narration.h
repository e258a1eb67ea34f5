#pragma once
// What the player says of a step: one line of narration in the pupil's words, the variables
// and the counts, and at the end what the counts mean. Pure text from a trace.

#include <QString>

#include "trace/Recorder.h"

namespace trace {

// The word for n things from its three forms "1|2|5" (шаг|шага|шагов).
QString pluralWord(int n, const char *forms);

// What step k did; `values` holds the values after it, at [1..count].
QString narrate(const Trace &trace, int k, const float *values);
// The variables as step k leaves them: "i = 3   min = 17   n = 2".
QString variables(const Trace &trace, int k);
// "Сравнений: 5   Обменов: 2" or "Сравнений: 5   min = a(i): 2 раза".
QString counts(const Trace &trace, int k);
// What the counts of the whole trace mean.
QString summary(const Trace &trace);

}  // namespace trace
