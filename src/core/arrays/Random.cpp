/*
 * Draws floats from a 64-bit Mersenne Twister that the clock can reseed.
 */
#include "arrays/Random.h"

#include <QTime>
#include <cstring>

namespace {
double systemSecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// splitmix64 finaliser: spreads the bits of the clock over the whole seed.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

// The start state is fixed, so the numbers repeat from run to run until a reseed.
Random::Random() : engine_(mix(0)), clock_(systemSecondsSinceMidnight) {}

void Random::reseedFromTimeOfDay() {
    const float seconds = static_cast<float>(clock_());
    std::uint32_t bits = 0;
    // Takes the float's bit pattern, so fractions of a second count too.
    std::memcpy(&bits, &seconds, sizeof bits);
    engine_.seed(mix(bits) ^ engine_());
}

float Random::next() { return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f); }
