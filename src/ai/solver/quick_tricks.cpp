#include "ai/solver/quick_tricks.h"

#include <algorithm>
#include <array>

namespace trumbello::solver {
namespace {

using expert::Count;
using expert::SuitMask;

// The highest cards still held in the suit that are the hand's own.
CardSet TopRun(CardSet hand, CardSet held, int suit) {
    const CardSet others = (held & ~hand) & SuitMask(suit);
    const CardSet mine = hand & SuitMask(suit);
    if (others == 0) return mine;
    return mine & ~((expert::BitSet(expert::HighestBit(others)) << 1) - 1);
}

}  // namespace

SureTricks QuickTricks(const SearchState& state) {
    const auto leader = static_cast<std::size_t>(state.Leader);
    const CardSet hand = state.Hands[leader];
    const CardSet held = HeldCards(state);

    const bool spadesFirst = state.SpadesBroken || (hand & ~expert::kSpades) == 0;
    const CardSet spadeRun = TopRun(hand, held, expert::kSpadeSuit);
    const int spadeRounds = spadesFirst ? Count(spadeRun) : 0;

    SureTricks sure;
    int sideCards = 0;
    for (int suit = 1; suit < 4; ++suit) {
        const CardSet run = TopRun(hand, held, suit);
        int rounds = Count(run);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (seat == leader) continue;
            const CardSet cards = state.Hands[seat];
            if (Count(cards & expert::kSpades) > spadeRounds &&
                Count(cards & SuitMask(suit)) < rounds)
                rounds = Count(cards & SuitMask(suit));
        }
        sure.Tricks += rounds;
        sure.Cards |= rounds > 0 ? run : 0;
        sideCards += Count(hand & SuitMask(suit));
    }
    if (spadesFirst || sure.Tricks == sideCards) {
        sure.Tricks += Count(spadeRun);
        sure.Cards |= spadeRun;
    }
    return sure;
}

SureTricks PartnerTricks(const SearchState& state, unsigned side) {
    const auto leader = static_cast<std::size_t>(state.Leader);
    const auto partner = static_cast<std::size_t>(expert::PartnerSearchSeat(state.Leader));
    SureTricks best;
    if (((side >> partner) & 1U) == 0) return best;
    const CardSet held = HeldCards(state);
    for (int suit = 1; suit < 4; ++suit) {
        const CardSet leads = state.Hands[leader] & SuitMask(suit);
        if (leads == 0) continue;
        const CardSet run = TopRun(state.Hands[partner], held, suit);
        int rounds = Count(run);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (seat == partner) continue;
            const CardSet cards = state.Hands[seat];
            if ((cards & expert::kSpades) != 0 && Count(cards & SuitMask(suit)) < rounds)
                rounds = Count(cards & SuitMask(suit));
        }
        if (rounds > best.Tricks) best = {rounds, run};
    }
    return best;
}

SureTricks TopSpadeTricks(const SearchState& state, unsigned side) {
    CardSet others = 0;
    for (std::size_t seat = 0; seat < 4; ++seat)
        others |= ((side >> seat) & 1U) != 0 ? 0 : state.Hands[seat] & expert::kSpades;
    const CardSet above =
        others == 0 ? expert::kSpades : ~((expert::BitSet(expert::HighestBit(others)) << 1) - 1);
    SureTricks most;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const CardSet top = state.Hands[seat] & expert::kSpades & above;
        if (((side >> seat) & 1U) != 0 && Count(top) > most.Tricks) most = {Count(top), top};
    }
    return most;
}

SureTricks MatchedSpadeTricks(const SearchState& state, unsigned side) {
    CardSet others = 0;
    for (std::size_t seat = 0; seat < 4; ++seat)
        others |= ((side >> seat) & 1U) != 0 ? 0 : state.Hands[seat] & expert::kSpades;
    SureTricks most;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const CardSet mine = state.Hands[seat] & expert::kSpades;
        if (((side >> seat) & 1U) == 0 || mine == 0) continue;
        // From the seat's lowest spade up, each is matched with the lowest
        // higher spade of the other side not matched yet.
        CardSet higher = others;
        int beaten = 0;
        for (CardSet left = mine; left != 0 && higher != 0; left &= left - 1) {
            higher &= ~((expert::BitSet(expert::LowestBit(left)) << 1) - 1);
            if (higher == 0) break;
            higher &= higher - 1;
            ++beaten;
        }
        const CardSet fromLowest = ~(expert::BitSet(expert::LowestBit(mine)) - 1);
        if (Count(mine) - beaten > most.Tricks)
            most = {Count(mine) - beaten, (mine | others) & fromLowest};
    }
    return most;
}

SureTricks SecondSpadeTrick(const SearchState& state, unsigned side) {
    std::array<int, 3> holders{-1, -1, -1};
    std::array<int, 3> tops{};
    CardSet spades = 0;
    for (const CardSet hand : state.Hands) spades |= hand & expert::kSpades;
    for (std::size_t i = 0; i < holders.size() && spades != 0; ++i) {
        tops[i] = expert::HighestBit(spades);
        spades &= ~expert::BitSet(tops[i]);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if ((state.Hands[seat] & expert::BitSet(tops[i])) != 0)
                holders[i] = static_cast<int>(seat);
        }
    }
    const auto ours = [&](int seat) { return seat >= 0 && ((side >> seat) & 1U) != 0; };
    const auto spadesOf = [&](int seat) {
        return Count(state.Hands[static_cast<std::size_t>(seat)] & expert::kSpades);
    };
    if (ours(holders[0]) || !ours(holders[1]) || !ours(holders[2])) return {};
    if (std::max(spadesOf(holders[1]), spadesOf(holders[2])) < 2) return {};
    return {1, expert::BitSet(tops[2])};
}

bool SecondHandWins(const SearchState& state, CardSet& cards) {
    cards = 0;
    const int second = state.ToPlay;
    const auto third = static_cast<std::size_t>(expert::NextSearchSeat(second));
    const CardSet led = SuitMask(state.Led);
    const CardSet ours = state.Hands[static_cast<std::size_t>(second)] |
                         state.Hands[static_cast<std::size_t>(expert::PartnerSearchSeat(second))];
    const CardSet theirs = state.Hands[third];
    const bool theyTrump =
        state.Led != expert::kSpadeSuit && (theirs & led) == 0 && (theirs & expert::kSpades) != 0;
    if (theyTrump) return false;
    if (state.Led != expert::kSpadeSuit) {
        for (const int seat : {second, expert::PartnerSearchSeat(second)}) {
            const CardSet hand = state.Hands[static_cast<std::size_t>(seat)];
            if ((hand & led) == 0 && (hand & expert::kSpades) != 0) return true;
        }
    }
    if ((ours & led) == 0) return false;
    const int top = expert::HighestBit(ours & led);
    if (top < state.BestBit || ((theirs & led) != 0 && top < expert::HighestBit(theirs & led)))
        return false;
    cards = expert::BitSet(top);
    return true;
}

}  // namespace trumbello::solver
