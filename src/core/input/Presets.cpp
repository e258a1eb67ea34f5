#include "input/Presets.h"

#include <algorithm>

#include "input/ArrayText.h"

namespace presets {
namespace {
using Next = std::function<float()>;

// A whole number from 0 to n - 1.
int below(int n, const Next &next) {
    return std::clamp(static_cast<int>(static_cast<double>(next()) * n), 0, n - 1);
}

// `count` different values of the range, ascending: each value is taken with the chance
// that leaves exactly as many to take as there are places left (selection sampling).
std::vector<float> differentAscending(int count, const Next &next) {
    std::vector<float> values;
    values.reserve(size_t(count));
    const int range = arraytext::kHighest - arraytext::kLowest + 1;
    for (int v = 0; v < range && int(values.size()) < count; ++v) {
        const int left = range - v, wanted = count - int(values.size());
        if (below(left, next) < wanted) values.push_back(float(arraytext::kLowest + v));
    }
    return values;
}

void shuffle(std::vector<float> &values, const Next &next) {
    for (int n = int(values.size()) - 1; n > 0; --n)
        std::swap(values[size_t(n)], values[size_t(below(n + 1, next))]);
}
}  // namespace

std::vector<float> make(Preset preset, int count, const Next &next) {
    if (count < 4) return {};
    switch (preset) {
        case Preset::Sorted:
            return differentAscending(count, next);
        case Preset::Reversed: {
            std::vector<float> values = differentAscending(count, next);
            std::reverse(values.begin(), values.end());
            return values;
        }
        case Preset::AllEqual: {
            const float v = float(arraytext::kLowest +
                                  below(arraytext::kHighest - arraytext::kLowest + 1, next));
            return std::vector<float>(size_t(count), v);
        }
        case Preset::RepeatedExtremes: {
            // One more copy of either extreme in ten values, two more in a hundred.
            const int copies = count >= 100 ? 2 : 1;
            std::vector<float> values = differentAscending(count - 2 * copies, next);
            const float lowest = values.front(), highest = values.back();
            values.insert(values.end(), size_t(copies), lowest);
            values.insert(values.end(), size_t(copies), highest);
            shuffle(values, next);
            return values;
        }
        case Preset::EqualNeighbours: {
            const int pairs = count >= 100 ? 20 : 3;
            std::vector<float> different = differentAscending(count - pairs, next);
            shuffle(different, next);
            // Which of the different values stand twice, side by side: `pairs` of them.
            std::vector<float> values;
            values.reserve(size_t(count));
            int left = int(different.size()), wanted = pairs;
            for (float v : different) {
                values.push_back(v);
                if (below(left--, next) < wanted) {
                    values.push_back(v);
                    --wanted;
                }
            }
            return values;
        }
    }
    return {};
}

}  // namespace presets
