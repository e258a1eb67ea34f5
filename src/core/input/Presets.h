#pragma once
// Ready-made arrays for the teacher: the shapes whose edge cases teach, each drawn afresh
// from the program's generator. Pure code, no Qt beyond what the core uses.
//
// Every array holds `count` whole numbers from -100 to 100 in storage order:
// - Sorted: all different, ascending (as a sort leaves them).
// - Reversed: all different, descending.
// - AllEqual: one value throughout.
// - RepeatedExtremes: the minimum and the maximum each stand at two places or more, every
//   other value different and strictly between them, in no order.
// - EqualNeighbours: some neighbours equal (three pairs in ten values, twenty in a hundred),
//   every other value different, in no order.

#include <functional>
#include <vector>

namespace presets {

enum class Preset { Sorted, Reversed, AllEqual, RepeatedExtremes, EqualNeighbours };
inline constexpr Preset kPresets[] = {Preset::Sorted, Preset::Reversed, Preset::AllEqual,
                                      Preset::RepeatedExtremes, Preset::EqualNeighbours};

// `next` gives numbers r with 0 <= r < 1, as the program's generator does.
std::vector<float> make(Preset preset, int count, const std::function<float()> &next);

}  // namespace presets
