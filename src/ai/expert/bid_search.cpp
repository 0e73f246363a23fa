/*
 * Chooses a bid by simulation. Each round deals the unseen cards at random, then for every
 * candidate fills in the bids still open, plays the hand out and adds the score to that
 * candidate's total. Table seats run from 1 to 4 while the search arrays run from 0 to 3, with
 * SearchSeat converting between them. One scratch copy of the game is reused throughout, so the
 * caller's state stays untouched.
 */
#include "ai/expert/bid_search.h"

#include <algorithm>
#include <vector>

#include "ai/computer_bid.h"
#include "ai/expert/deal_sampler.h"
#include "ai/expert/hand_value.h"
#include "ai/expert/rollout_policy.h"
#include "ai/expert/seat_knowledge.h"
#include "engine/bid_options.h"
#include "engine/bid_text.h"
#include "engine/bidding.h"
#include "engine/game_state.h"

namespace trumbello::expert {
namespace {

bool IsBlind(const std::string& bid) {
    return bid.starts_with("Blind");
}

std::vector<std::string> Candidates(const GameState& state, int seat) {
    std::vector<std::string> bids = BidOptionsFor(state, seat).Offered();
    std::erase_if(bids, IsBlind);
    return bids;
}

// Hands ready for the classic evaluation: each seat's cards in slots.
void PutHands(GameState& table, const SearchState& deal) {
    for (int s = 1; s <= kPlayerSeats; ++s) {
        HandArray& hand = table.Hands[s];
        hand.fill(kNoCard);
        std::size_t slot = 0;
        // Cards go in from the lowest bit up, which leaves each suit ascending in the slots, as
        // the classic hand scans expect.
        for (CardSet cards = deal.Hands[static_cast<std::size_t>(SearchSeat(s))];
             cards != 0 && slot < hand.size(); cards &= cards - 1)
            hand[slot++] = CardOf(LowestBit(cards));
    }
}

// The bids of every seat once `seat` bids `bid`: those made stand, the
// seats after it bid as the classic computer would with their dealt cards.
SeatBids BidsAfter(GameState& table, int seat, const std::string& bid) {
    // Noted before any bid is filled in, so that the end of the function clears just the bids made
    // here and the next candidate finds the same seats open.
    std::array<bool, 5> open{};
    for (int s = 1; s <= kPlayerSeats; ++s)
        open[static_cast<std::size_t>(s)] = table.Tally[s].Bid.empty() && s != seat;
    table.Tally[seat].Bid = bid;
    for (int s = NextSeat(seat); s != seat; s = NextSeat(s)) {
        if (!open[static_cast<std::size_t>(s)]) continue;
        // ComputerBid takes the bidder from CurrentSeat.
        table.CurrentSeat = s;
        if (table.Partners() && table.Rules.MinimumTeamBidOn == 1)
            table.NeededBid = NeededBidFor(table, s);
        if (!CopyTeamBid(table)) table.Tally[s].Bid = ComputerBid(table);
    }
    SeatBids bids = BidsOf(table);
    for (int s = 1; s <= kPlayerSeats; ++s) {
        if (open[static_cast<std::size_t>(s)]) table.Tally[s].Bid.clear();
    }
    return bids;
}

TableShape ShapeOf(bool partners, const SeatBids& bids) {
    TableShape shape{partners, 0};
    for (int s = 0; s < 4; ++s) {
        // Nil bids at seats 0 and 2 give 1 + 4 = 5.
        if (IsNilBid(bids[static_cast<std::size_t>(s)]))
            shape.NilSeats |= static_cast<std::uint8_t>(1 << s);
    }
    return shape;
}

DealKnowledge BeforePlay(const GameState& state, int seat) {
    DealKnowledge knowledge;
    knowledge.Me = SearchSeat(seat);
    const CardSet mine = SetOfHand(state.Hands[seat]);
    knowledge.Public.Hands[static_cast<std::size_t>(knowledge.Me)] = mine;
    knowledge.Public.Leader = knowledge.Public.ToPlay =
        static_cast<std::int8_t>(SearchSeat(state.TrickLeader));
    knowledge.Unseen = DeckOf(state) & ~mine;
    knowledge.Counts.fill(kHandSize);
    knowledge.Counts[static_cast<std::size_t>(knowledge.Me)] = Count(mine);
    return knowledge;
}

}  // namespace

std::string SearchBid(const GameState& state, int seat, int deals, std::uint64_t seed) {
    const std::vector<std::string> candidates = Candidates(state, seat);
    if (candidates.empty()) return ComputerBid(state);
    const DealKnowledge knowledge = BeforePlay(state, seat);
    GameState table = state;
    FastRandom random(seed);
    std::vector<double> totals(candidates.size());
    for (int d = 0; d < deals; ++d) {
        const SearchState deal = SampleDeal(knowledge, random);
        PutHands(table, deal);
        // Every candidate replays this deal from the same seed, so totals differ because of the
        // bids and not the luck of the playouts.
        const std::uint64_t playSeed = random.Next();
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const SeatBids bids = BidsAfter(table, seat, candidates[c]);
            SearchState play = deal;
            FastRandom playRandom(playSeed);
            // Of the bids, only the nil seats reach the playout; the numbers first count in
            // OutcomeUtility.
            PlayOut(play, ShapeOf(state.Partners(), bids), playRandom);
            totals[c] += OutcomeUtility(state.Rules, bids, play.Tricks, SearchSeat(seat));
        }
    }
    // max_element keeps the first of equal totals, so a tie goes to the bid offered earlier.
    const auto best = std::max_element(totals.begin(), totals.end());
    return candidates[static_cast<std::size_t>(best - totals.begin())];
}

}  // namespace trumbello::expert
