#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace trumbello {

// The 64-bit Mersenne Twister: the numbers std::mt19937_64 gives for the same
// seed, drawn faster. A whole block of state is turned and tempered at once,
// in loops without branches the compiler can run two words at a time; a draw
// is then one read.
class MersenneTwister64 {
  public:
    explicit MersenneTwister64(std::uint64_t seed);

    std::uint64_t operator()() {
        if (next_ == kWords) Refill();
        return tempered_[next_++];
    }

  private:
    static constexpr std::size_t kWords = 312;

    void Refill();

    std::array<std::uint64_t, kWords> state_{};
    std::array<std::uint64_t, kWords> tempered_{};
    std::size_t next_ = kWords;
};

}  // namespace trumbello
