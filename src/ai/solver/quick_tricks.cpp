#include "ai/solver/quick_tricks.h"

#include <algorithm>

namespace trumbello::solver {
namespace {

using expert::Count;
using expert::SuitMask;

// How many of the highest cards still held in the suit are the hand's own.
int TopRun(CardSet hand, CardSet held, int suit) {
    CardSet others = (held & ~hand) & SuitMask(suit);
    const CardSet mine = hand & SuitMask(suit);
    if (others == 0) return Count(mine);
    const int highestOther = expert::HighestBit(others);
    return Count(mine & ~((expert::BitSet(highestOther) << 1) - 1));
}

}  // namespace

int QuickTricks(const SearchState& state) {
    const auto leader = static_cast<std::size_t>(state.Leader);
    const CardSet hand = state.Hands[leader];
    CardSet held = 0;
    for (const CardSet cards : state.Hands) held |= cards;

    const bool spadesFirst = state.SpadesBroken || (hand & ~expert::kSpades) == 0;
    const int spadeRun = TopRun(hand, held, expert::kSpadeSuit);
    const int spadeRounds = spadesFirst ? spadeRun : 0;

    int sideTricks = 0;
    int sideCards = 0;
    for (int suit = 1; suit < 4; ++suit) {
        int rounds = TopRun(hand, held, suit);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (seat == leader) continue;
            const CardSet cards = state.Hands[seat];
            if (Count(cards & expert::kSpades) > spadeRounds)
                rounds = std::min(rounds, Count(cards & SuitMask(suit)));
        }
        sideTricks += rounds;
        sideCards += Count(hand & SuitMask(suit));
    }
    const bool spadesLast = !spadesFirst && sideTricks == sideCards;
    return sideTricks + (spadesFirst || spadesLast ? spadeRun : 0);
}

int TopSpadeTricks(const SearchState& state, unsigned side) {
    CardSet others = 0;
    for (std::size_t seat = 0; seat < 4; ++seat)
        others |= ((side >> seat) & 1U) != 0 ? 0 : state.Hands[seat] & expert::kSpades;
    const CardSet above =
        others == 0 ? expert::kSpades : ~((expert::BitSet(expert::HighestBit(others)) << 1) - 1);
    int most = 0;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (((side >> seat) & 1U) != 0)
            most = std::max(most, Count(state.Hands[seat] & expert::kSpades & above));
    }
    return most;
}

}  // namespace trumbello::solver
