/*
 * Seeding fills the whole state from one number and leaves `next_` at `kWords`, so the first draw
 * refills before it reads. Each refill advances the state in place and writes a tempered copy for
 * the draws. The state itself never holds tempered words, because the next refill builds on the
 * plain ones.
 */
#include "engine/mersenne_twister.h"

namespace trumbello {
namespace {

constexpr std::size_t kMiddle = 156;
constexpr std::uint64_t kUpperMask = ~std::uint64_t{0} << 31;
constexpr std::uint64_t kLowerMask = ~kUpperMask;
constexpr std::uint64_t kTwist = 0xB5026F5AA96619E9ULL;

// The next value of a word from its upper bit, its neighbour's lower bits and
// the word `kMiddle` places on.
constexpr std::uint64_t Turned(std::uint64_t word, std::uint64_t neighbour, std::uint64_t far) {
    const std::uint64_t joined = (word & kUpperMask) | (neighbour & kLowerMask);
    // Zero minus the low bit gives all ones or zero, so the constant is mixed in for odd values
    // without a branch.
    return far ^ (joined >> 1) ^ ((std::uint64_t{0} - (joined & 1U)) & kTwist);
}

constexpr std::uint64_t Tempered(std::uint64_t word) {
    word ^= (word >> 29) & 0x5555555555555555ULL;
    word ^= (word << 17) & 0x71D67FFFEDA60000ULL;
    word ^= (word << 37) & 0xFFF7EEE000000000ULL;
    return word ^ (word >> 43);
}

}  // namespace

MersenneTwister64::MersenneTwister64(std::uint64_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < kWords; ++i) {
        const std::uint64_t previous = state_[i - 1];
        state_[i] = 6364136223846793005ULL * (previous ^ (previous >> 62)) + i;
    }
}

void MersenneTwister64::Refill() {
    std::array<std::uint64_t, kWords>& x = state_;
    for (std::size_t i = 0; i < kWords - kMiddle; ++i)
        x[i] = Turned(x[i], x[i + 1], x[i + kMiddle]);
    // From word 156 on, the far word wraps round to x[0] and on, which this pass has already
    // renewed, so the order must stay ascending.
    for (std::size_t i = kWords - kMiddle; i < kWords - 1; ++i)
        x[i] = Turned(x[i], x[i + 1], x[i - (kWords - kMiddle)]);
    x[kWords - 1] = Turned(x[kWords - 1], x[0], x[kMiddle - 1]);
    for (std::size_t i = 0; i < kWords; ++i) tempered_[i] = Tempered(x[i]);
    next_ = 0;
}

}  // namespace trumbello
