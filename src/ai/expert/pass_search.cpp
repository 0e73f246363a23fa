/*
 * Chooses the cards to pass by playing the hand out many times. SearchPass samples the deals once,
 * with the pass the partner would make in each, then adds one card per step: it swaps every
 * candidate into every sampled deal, plays it out with the rollout policy, and keeps the card with
 * the highest summed utility. Candidates share the deals and the playout seeds, so no candidate
 * gains from a luckier sample.
 */
#include "ai/expert/pass_search.h"

#include <algorithm>
#include <array>

#include "ai/expert/deal_sampler.h"
#include "ai/expert/hand_value.h"
#include "ai/expert/rollout_policy.h"
#include "ai/expert/seat_knowledge.h"
#include "engine/bid_text.h"
#include "engine/game_state.h"

namespace trumbello::expert {
namespace {

constexpr int kMostPassed = 6;

// The cards of a hand in the order the hand is shown: diamonds, clubs,
// hearts, spades, each from the lowest.
std::vector<int> ShownOrder(CardSet hand) {
    std::vector<int> bits;
    for (const int suit : {1, 3, 2, 0}) {
        for (CardSet cards = hand & SuitMask(suit); cards != 0; cards &= cards - 1)
            bits.push_back(LowestBit(cards));
    }
    return bits;
}

// The classic computer passes the cards in slots 1..count of its shown hand.
CardSet ClassicPass(CardSet hand, int count) {
    // The list counts from 0, so the first card shown stays: with count 3 the second, third and
    // fourth go.
    const std::vector<int> bits = ShownOrder(hand);
    CardSet passed = 0;
    for (int slot = 1; slot <= count && slot < static_cast<int>(bits.size()); ++slot)
        passed |= BitSet(bits[static_cast<std::size_t>(slot)]);
    return passed;
}

struct PassDeal {
    SearchState deal;
    CardSet partnerPass = 0;
    std::uint64_t playSeed = 0;
};

}  // namespace

std::vector<Card> SearchPass(const GameState& state, int seat, int deals, std::uint64_t seed) {
    const int count = std::clamp(state.Rules.PassCount, 0, kMostPassed);
    const int me = SearchSeat(seat);
    const int partner = SearchSeat(state.Partner(seat));
    const CardSet mine = SetOfHand(state.Hands[seat]);
    DealKnowledge knowledge;
    knowledge.Me = me;
    knowledge.Public.Hands[static_cast<std::size_t>(me)] = mine;
    knowledge.Public.Leader = knowledge.Public.ToPlay =
        static_cast<std::int8_t>(SearchSeat(state.TrickLeader));
    knowledge.Unseen = DeckOf(state) & ~mine;
    knowledge.Counts.fill(kHandSize);

    FastRandom random(seed);
    std::vector<PassDeal> sampled;
    for (int d = 0; d < deals; ++d) {
        // Braces evaluate left to right, so the deal is drawn before the play seed and a given
        // seed repeats the same samples.
        PassDeal pass{SampleDeal(knowledge, random), 0, random.Next()};
        pass.partnerPass = ClassicPass(pass.deal.Hands[static_cast<std::size_t>(partner)], count);
        sampled.push_back(pass);
    }
    const HandValue value(state.Rules, BidsOf(state));
    TableShape shape{state.Partners(), 0};
    for (int s = 1; s <= kPlayerSeats; ++s) {
        if (IsNilBid(state.Tally[s].Bid))
            shape.NilSeats |= static_cast<std::uint8_t>(1 << SearchSeat(s));
    }

    CardSet chosen = 0;
    std::vector<Card> cards;
    // With 13 cards and a count of 3 this weighs 13 + 12 + 11 = 36 candidates, each over all the
    // deals. Stopping once the whole hand is chosen keeps the options from being empty, which
    // would leave bestBit at kNoBit.
    for (int step = 0; step < count && chosen != mine; ++step) {
        double best = -1e300;
        int bestBit = kNoBit;
        for (CardSet options = mine & ~chosen; options != 0; options &= options - 1) {
            const CardSet given = chosen | BitSet(LowestBit(options));
            double total = 0.0;
            for (const PassDeal& pass : sampled) {
                SearchState play = pass.deal;
                auto& own = play.Hands[static_cast<std::size_t>(me)];
                auto& theirs = play.Hands[static_cast<std::size_t>(partner)];
                own = (own & ~given) | pass.partnerPass;
                theirs = (theirs & ~pass.partnerPass) | given;
                FastRandom playRandom(pass.playSeed);
                PlayOut(play, shape, playRandom);
                total += value.Utility(play.Tricks, me);
            }
            // Strictly greater: on a tie the lowest bit, tried first, stays.
            if (total > best) {
                best = total;
                bestBit = LowestBit(options);
            }
        }
        chosen |= BitSet(bestBit);
        cards.push_back(CardOf(bestBit));
    }
    return cards;
}

}  // namespace trumbello::expert
