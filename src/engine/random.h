#pragma once

#include <cstdint>

#include "engine/mersenne_twister.h"

namespace trumbello {

// The program's one random generator: seeded once (from a high-resolution
// clock, or a given seed for reproducible deals) and drawn from ever after.
class Random {
  public:
    explicit Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}
    static std::uint64_t ClockSeed();

    std::uint64_t Seed() const { return seed_; }

    // Uniform in [0, 1), single precision: exactly Draw24() / 2^24.
    float Uniform();
    // The next 24 random bits, the ones Uniform() scales.
    std::uint32_t Draw24() { return static_cast<std::uint32_t>(engine_() >> 40); }
    // Uniform whole number in [low, high].
    int Between(int low, int high);

  private:
    std::uint64_t seed_;
    MersenneTwister64 engine_;
};

}  // namespace trumbello
