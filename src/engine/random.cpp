/*
 * Draws whole numbers for the game: scripted draws come first, each checked against the bound, and
 * then the splitmix64 sequence is scaled to 0..n-1.
 */
#include "engine/random.h"

#include <stdexcept>

namespace engine {

double Random::next()
{
    // splitmix64: small, fast and the same on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits times 2^-53 fit a double exactly, so the value stays below 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

int Random::below(int n)
{
    if (!scripted_.empty()) {
        const int draw = scripted_.front();
        scripted_.pop_front();
        if (draw < 0 || draw >= n)
            throw std::logic_error("scripted draw out of range");
        return draw;
    }
    return static_cast<int>(n * next());
}

}  // namespace engine
