#pragma once

#include <cstdint>
#include <deque>

namespace engine {

/// The one pseudo-random sequence that the whole game draws from. It starts
/// the same way at every start of the program. Tests can script the next
/// draws.
class Random {
public:
    Random() = default;

    /// A whole number from 0 to n-1: the integer part of n times the next value
    /// of the sequence in [0, 1). A scripted draw is taken first when present.
    int below(int n);

    /// Makes the next draws return these numbers, in order, before the
    /// sequence resumes.
    void script(std::deque<int> draws) { scripted_ = std::move(draws); }
    bool scriptEmpty() const { return scripted_.empty(); }

private:
    double next();

    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
    std::deque<int> scripted_;
};

}  // namespace engine
