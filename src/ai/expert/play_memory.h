#pragma once

#include <array>
#include <cstdint>

#include "ai/expert/card_bits.h"

namespace trumbello {
struct GameState;
}

namespace trumbello::expert {

// What a seat remembers of the hand in play beyond what the table shows: the
// suits each seat has shown it lacks, by failing to follow suit or by leading
// a spade before spades were broken. Brought up to date at each of the seat's
// turns from the trick in progress and the trick last completed.
class PlayMemory {
  public:
    void Observe(const GameState& state, int seat);
    // Suits (bit per suit) each search seat lacks, as `seat` has seen.
    const std::array<std::uint8_t, 4>& Voids(int seat) const { return Of(seat).voids; }

  private:
    struct SeatRecord {
        CardSet hand = 0;
        int stage = -1;
        int leader = 0;
        bool spadesBroken = false;
        std::array<std::uint8_t, 4> voids{};
    };
    const SeatRecord& Of(int seat) const { return records_[static_cast<std::size_t>(seat)]; }

    std::array<SeatRecord, 5> records_{};  // by table seat 1..4
};

}  // namespace trumbello::expert
