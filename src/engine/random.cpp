#include "engine/random.h"

#include <chrono>

namespace trumbello {

std::uint64_t Random::ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void Random::Restore(std::uint64_t seed, std::uint64_t draws) {
    seed_ = seed;
    engine_ = MersenneTwister64(seed);
    draws_ = 0;
    while (draws_ < draws) Next();
}

float Random::Uniform() {
    // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.
    return static_cast<float>(Draw24()) * (1.0f / 16777216.0f);
}

int Random::Between(int low, int high) {
    // 53 random bits scaled to the range: the same draws on every platform.
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return low + static_cast<int>(unit * (high - low + 1));
}

}  // namespace trumbello
