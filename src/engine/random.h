#pragma once

#include <cstdint>

#include "engine/mersenne_twister.h"

namespace trumbello {

// The program's one random generator: seeded once (from a high-resolution
// clock, or a given seed for reproducible deals) and drawn from ever after.
// Its state is the seed and the number of draws since: a saved game keeps
// both, and the generator restored from them goes on with the same numbers.
class Random {
  public:
    explicit Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}
    static std::uint64_t ClockSeed();

    std::uint64_t Seed() const { return seed_; }
    std::uint64_t Draws() const { return draws_; }
    // The generator of `seed` after `draws` draws.
    void Restore(std::uint64_t seed, std::uint64_t draws);

    // Uniform in [0, 1), single precision: exactly Draw24() / 2^24.
    float Uniform();
    // The next 24 random bits, the ones Uniform() scales.
    std::uint32_t Draw24() { return static_cast<std::uint32_t>(Next() >> 40); }
    // Uniform whole number in [low, high].
    int Between(int low, int high);

  private:
    std::uint64_t Next() {
        ++draws_;
        return engine_();
    }

    std::uint64_t seed_;
    MersenneTwister64 engine_;
    std::uint64_t draws_ = 0;
};

}  // namespace trumbello
