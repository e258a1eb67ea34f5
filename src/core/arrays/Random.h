#pragma once
// The program's random generator: reseeded from the time of day whenever an array is made,
// next number uniform in [0, 1) as a float.

#include <cstdint>
#include <functional>
#include <random>

class Random {
public:
    Random();

    // Reseeds from the seconds since midnight. The clock value is mixed with the running
    // state, so two presses within the clock's resolution still give different arrays.
    void reseedFromTimeOfDay();

    // A fresh number r with 0 <= r < 1 strictly, built from the top 24 bits of one draw
    // (a float holds 24 bits exactly, so r never rounds up to 1).
    float next();

    // For tests: a fixed start state and a clock of their own make the numbers known.
    void seed(std::uint64_t s) { engine_.seed(s); }
    void setClock(std::function<double()> secondsSinceMidnight) {
        clock_ = std::move(secondsSinceMidnight);
    }

private:
    std::mt19937_64 engine_;
    std::function<double()> clock_;
};
