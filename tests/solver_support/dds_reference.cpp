#include "dds_reference.h"

#include <dds/dll.h>

#include <array>
#include <mutex>
#include <stdexcept>
#include <string>

namespace trumbello::solver {
namespace {

// DDS hands go N, E, S, W clockwise, our turns 1, 3, 2, 4: seat 1 is North.
constexpr std::array<int, 4> kDdsHand{0, 2, 1, 3};  // by search seat
// DDS suits are S, H, D, C; ours spade, diamond, heart, club.
constexpr std::array<int, 4> kDdsSuit{0, 2, 1, 3};

void UseOneThread() {
    static std::once_flag once;
    std::call_once(once, [] { SetMaxThreads(1); });
}

}  // namespace

int DdsSideTricks(const SearchState& state) {
    UseOneThread();
    deal position{};
    position.trump = 0;
    position.first = kDdsHand[static_cast<std::size_t>(state.Leader)];
    int seat = state.Leader;
    for (int i = 0; i < 3; ++i) {
        const int bit = i < state.InTrick ? state.TrickBits[static_cast<std::size_t>(seat)] : -1;
        position.currentTrickSuit[i] = bit < 0 ? 0 : kDdsSuit[static_cast<std::size_t>(bit >> 4)];
        position.currentTrickRank[i] = bit < 0 ? 0 : (bit & 15) + 1;
        seat = expert::NextSearchSeat(seat);
    }
    for (std::size_t s = 0; s < 4; ++s) {
        for (std::size_t suit = 0; suit < 4; ++suit) {
            const auto cards = static_cast<unsigned>((state.Hands[s] >> (16 * suit)) & 0x3FFE);
            position.remainCards[kDdsHand[s]][kDdsSuit[suit]] = cards << 1;
        }
    }
    futureTricks result{};
    const int status = SolveBoard(position, -1, 1, 1, &result, 0);
    if (status != RETURN_NO_FAULT) throw std::runtime_error("DDS: error " + std::to_string(status));
    return result.score[0];
}

}  // namespace trumbello::solver
