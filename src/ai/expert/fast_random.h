#pragma once

#include <cstdint>

namespace trumbello::expert {

// A small generator for the search (splitmix64): the same draws on every
// platform for the same seed, cheap enough for millions of draws a second.
class FastRandom {
  public:
    explicit FastRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound) for bound >= 1 (multiply-shift, no division).
    int Below(int bound) {
        return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(bound)) >> 32);
    }

  private:
    std::uint64_t state_;
};

}  // namespace trumbello::expert
