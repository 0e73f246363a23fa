#include "ai/expert/solved_card_search.h"

#include <array>

#include "engine/bid_text.h"

namespace trumbello::expert {
namespace {

using Tricks = std::array<std::uint8_t, 4>;

bool BidsNil(TableShape shape, int seat) {
    return ((shape.NilSeats >> seat) & 1U) != 0;
}

// Nil seats that have taken no trick yet: the ones a defence may still set.
unsigned LiveNils(const SearchState& state, TableShape shape) {
    unsigned live = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (BidsNil(shape, seat) && state.Tricks[static_cast<std::size_t>(seat)] == 0)
            live |= 1U << seat;
    }
    return live;
}

// A partnership's tricks: one to each set nil seat, the rest to the partner
// that bid a number (the lower seat when both did, or neither).
void ShareWithPartner(Tricks& tricks, int lower, int count, TableShape shape, unsigned setNils) {
    const int upper = lower + 1;
    for (const int seat : {lower, upper}) {
        if (count > 0 && ((setNils >> seat) & 1U) != 0) {
            ++tricks[static_cast<std::size_t>(seat)];
            --count;
        }
    }
    const int taker = BidsNil(shape, lower) && !BidsNil(shape, upper) ? upper : lower;
    tricks[static_cast<std::size_t>(taker)] += static_cast<std::uint8_t>(count);
}

// The other three seats' tricks without partners: set nil seats first, then
// each trick to the seat furthest from its bid (the lowest seat on a tie).
void ShareAmongOthers(Tricks& tricks, int me, int count, const SeatBids& bids, unsigned setNils) {
    for (int seat = 0; seat < 4 && count > 0; ++seat) {
        if (seat != me && ((setNils >> seat) & 1U) != 0) {
            ++tricks[static_cast<std::size_t>(seat)];
            --count;
        }
    }
    for (; count > 0; --count) {
        int taker = -1;
        int most = -100;
        for (int seat = 0; seat < 4; ++seat) {
            const auto s = static_cast<std::size_t>(seat);
            const int missing = LeadingNumber(bids[s]) - tricks[s];
            if (seat != me && missing > most) {
                most = missing;
                taker = seat;
            }
        }
        ++tricks[static_cast<std::size_t>(taker)];
    }
}

// The search seats the defence can make take a trick after `bit`: the live
// nil seats that take the trick it completes or that the solver can set.
unsigned NilsSetAfter(const SearchState& next, unsigned liveNils, bool partners,
                      solver::Solver& solver) {
    unsigned set = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (((liveNils >> seat) & 1U) == 0) continue;
        const bool took = next.Tricks[static_cast<std::size_t>(seat)] > 0;
        if (took || (!next.HandOver() && solver.NilCanBeSet(next, seat, partners)))
            set |= 1U << seat;
    }
    return set;
}

}  // namespace

Tricks OutcomeTricks(const SearchState& state, const SeatBids& bids, TableShape shape,
                     int sideTricks, unsigned setNils) {
    Tricks tricks = state.Tricks;
    const int me = state.ToPlay;
    const int others = solver::TricksLeft(state) - sideTricks;
    if (shape.Partners) {
        const int mine = me & ~1;
        ShareWithPartner(tricks, mine, sideTricks, shape, setNils);
        ShareWithPartner(tricks, mine ^ 2, others, shape, setNils);
    } else {
        tricks[static_cast<std::size_t>(me)] += static_cast<std::uint8_t>(sideTricks);
        ShareAmongOthers(tricks, me, others, bids, setNils);
    }
    return tricks;
}

CardChoice SolveCard(const DealKnowledge& knowledge, const SeatBids& bids, const HandValue& value,
                     TableShape shape, int deals, std::uint64_t seed, solver::Solver& solver,
                     const std::atomic<bool>* stop) {
    const CardSet legal = knowledge.Public.LegalMoves();
    CardChoice choice{LowestBit(legal), 0};
    if ((legal & (legal - 1)) == 0) return choice;
    const unsigned liveNils = LiveNils(knowledge.Public, shape);
    FastRandom random(seed);
    CardTotals totals{};
    int solved = 0;
    do {
        const SearchState deal = SampleDeal(knowledge, random);
        for (const solver::CardValue& card : solver.CardValues(deal, shape.Partners)) {
            SearchState next = deal;
            next.Play(card.Bit);
            const unsigned setNils = NilsSetAfter(next, liveNils, shape.Partners, solver);
            const Tricks tricks = OutcomeTricks(deal, bids, shape, card.Tricks, setNils);
            totals[static_cast<std::size_t>(card.Bit)] += value.Utility(tricks, knowledge.Me);
            ++choice.Playouts;
        }
        ++solved;
    } while (solved < deals && !(stop != nullptr && *stop));
    choice.Bit = BestTotalCard(legal, totals);
    return choice;
}

}  // namespace trumbello::expert
