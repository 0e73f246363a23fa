#include "ai/solver/quick_tricks.h"

#include <algorithm>
#include <array>

namespace trumbello::solver {
namespace {

using expert::Count;
using expert::SuitMask;

// More rounds than a suit has.
constexpr int kAnyRounds = 16;

// The rounds of the suit, at most `limit`, the seat wins by leading it from
// the top, each other seat following low and playing its highest card only
// when it has no other: a round is won when the seat's card beats the
// highest card of every seat still holding as many cards of the suit as
// rounds played. With the winning cards whose ranks count: those played
// while another seat still holds the suit.
SureTricks CashedRounds(const SearchState& state, std::size_t seat, int suit, int limit) {
    std::array<int, 4> lengths{};
    std::array<int, 4> tops{};
    int longest = 0;
    for (std::size_t other = 0; other < 4; ++other) {
        const CardSet cards = state.Hands[other] & SuitMask(suit);
        lengths[other] = other == seat ? 0 : Count(cards);
        tops[other] = cards != 0 ? expert::HighestBit(cards) : expert::kNoBit;
        longest = std::max(longest, lengths[other]);
    }
    SureTricks won;
    for (CardSet mine = state.Hands[seat] & SuitMask(suit); mine != 0 && won.Tricks < limit;
         ++won.Tricks) {
        const int card = expert::HighestBit(mine);
        for (std::size_t other = 0; other < 4; ++other) {
            if (lengths[other] > won.Tricks && tops[other] > card) return won;
        }
        won.Cards |= longest > won.Tricks ? expert::BitSet(card) : 0;
        mine &= ~expert::BitSet(card);
    }
    return won;
}

// Whether the hand holds the highest card of the suit still held: without
// it, cashing the suit wins nothing.
bool HoldsTop(CardSet hand, CardSet held, int suit) {
    const CardSet cards = held & SuitMask(suit);
    return cards != 0 && (hand & expert::BitSet(expert::HighestBit(cards))) != 0;
}

// The fewest cards of the suit among the other seats that could trump it
// while holding more than `spadeRounds` spades (none can trump spades).
int RuffLimit(const SearchState& state, std::size_t seat, int suit, int spadeRounds) {
    int limit = kAnyRounds;
    if (suit == expert::kSpadeSuit) return limit;
    for (std::size_t other = 0; other < 4; ++other) {
        const CardSet cards = state.Hands[other];
        if (other != seat && Count(cards & expert::kSpades) > spadeRounds)
            limit = std::min(limit, Count(cards & SuitMask(suit)));
    }
    return limit;
}

}  // namespace

SureTricks QuickTricks(const SearchState& state, int enough) {
    const auto leader = static_cast<std::size_t>(state.Leader);
    const CardSet hand = state.Hands[leader];
    const CardSet held = HeldCards(state);
    SureTricks sure;
    int spadeRounds = 0;
    const auto take = [&](int suit) {
        if (!HoldsTop(hand, held, suit)) return 0;
        const int limit =
            std::min(RuffLimit(state, leader, suit, spadeRounds), enough - sure.Tricks);
        const SureTricks run = CashedRounds(state, leader, suit, limit);
        sure = {sure.Tricks + run.Tricks, sure.Cards | run.Cards};
        return run.Tricks;
    };

    const bool spadesFirst = state.SpadesBroken || (hand & ~expert::kSpades) == 0;
    if (spadesFirst) spadeRounds = take(expert::kSpadeSuit);
    int sideCards = 0;
    for (int suit = 1; suit < 4 && sure.Tricks < enough; ++suit) {
        take(suit);
        sideCards += Count(hand & SuitMask(suit));
    }
    // Cashing left the leader only spades, which it may lead then.
    if (!spadesFirst && sure.Tricks == sideCards) take(expert::kSpadeSuit);
    return sure;
}

SureTricks PartnerTricks(const SearchState& state, unsigned side, int enough) {
    const auto leader = static_cast<std::size_t>(state.Leader);
    const auto partner = static_cast<std::size_t>(expert::PartnerSearchSeat(state.Leader));
    SureTricks best;
    if (!OnSide(side, static_cast<int>(partner))) return best;
    const CardSet held = HeldCards(state);
    const CardSet hand = state.Hands[partner];
    for (int suit = 1; suit < 4; ++suit) {
        if ((state.Hands[leader] & SuitMask(suit)) == 0 || !HoldsTop(hand, held, suit)) continue;
        const int limit = std::min(enough, RuffLimit(state, partner, suit, 0));
        const SureTricks run = CashedRounds(state, partner, suit, limit);
        if (run.Tricks > best.Tricks) best = run;
    }
    // Once in, the partner goes on with its spades.
    if (best.Tricks > 0 && best.Tricks < enough && state.SpadesBroken &&
        HoldsTop(hand, held, expert::kSpadeSuit)) {
        const SureTricks spades =
            CashedRounds(state, partner, expert::kSpadeSuit, enough - best.Tricks);
        best = {best.Tricks + spades.Tricks, best.Cards | spades.Cards};
    }
    return best;
}

SureTricks TopSpadeTricks(const SearchState& state, unsigned side, int enough) {
    const CardSet others = SideCards(state, ~side & 0xFU) & expert::kSpades;
    const CardSet above =
        others == 0 ? expert::kSpades : ~((expert::BitSet(expert::HighestBit(others)) << 1) - 1);
    CardSet most = 0;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const CardSet top = state.Hands[seat] & expert::kSpades & above;
        if (OnSide(side, static_cast<int>(seat)) && Count(top) > Count(most)) most = top;
    }
    // Against no spades at all, no rank counts; else the highest the
    // count needs.
    SureTricks sure{std::min(Count(most), enough), 0};
    for (int n = 0; others != 0 && n < sure.Tricks; ++n)
        sure.Cards |= expert::BitSet(expert::HighestBit(most & ~sure.Cards));
    return sure;
}

SureTricks MatchedSpadeTricks(const SearchState& state, unsigned side) {
    const CardSet others = SideCards(state, ~side & 0xFU) & expert::kSpades;
    SureTricks most;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const CardSet mine = state.Hands[seat] & expert::kSpades;
        if (!OnSide(side, static_cast<int>(seat)) || mine == 0) continue;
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
    CardSet spades = HeldCards(state) & expert::kSpades;
    for (std::size_t i = 0; i < holders.size() && spades != 0; ++i) {
        tops[i] = expert::HighestBit(spades);
        spades &= ~expert::BitSet(tops[i]);
        holders[i] = HolderOf(state, tops[i]);
    }
    const auto ours = [&](int seat) { return seat >= 0 && OnSide(side, seat); };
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
