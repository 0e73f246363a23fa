#include "ai/computer_bid.h"

#include <algorithm>

#include "ai/hand_analysis.h"
#include "engine/bid_text.h"
#include "engine/game_state.h"

namespace trumbello {

namespace {

// The working values of one evaluation.
struct HandStrength {
    int spades = 0;       // S: spades held, jokers included
    int sideTricks = 0;   // T
    int shortSuits = 0;   // H
    int spadePoints = 0;  // P
};

HandStrength Measure(const GameState& state) {
    return {CountInHand(state, Suit::Spade), SideSuitTricks(state), ShortSuitCount(state),
            SpadePoints(state)};
}

const std::string& PartnerBid(const GameState& state) {
    return state.Tally[state.Partner(state.CurrentSeat)].Bid;
}

// What the partner's bid leaves short of the minimum team bid; 0 (or less)
// when nothing is needed or the partner has not bid yet.
int TeamShortfall(const GameState& state) {
    const HouseRules& rules = state.Rules;
    const std::string& partnerBid = PartnerBid(state);
    if (!state.Partners() || rules.MinimumTeamBidOn != 1 || partnerBid.empty()) return 0;
    return rules.MinimumTeamBid - LeadingNumber(partnerBid);
}

bool BidsNil(const GameState& state, const HandStrength& hand) {
    const std::string& partnerBid = PartnerBid(state);
    if (TeamNearTarget(state)) return false;
    if (partnerBid == "1" || partnerBid == "NIL" || partnerBid == "Blind Nil") return false;
    if (hand.spades >= 4 || hand.spadePoints >= 7) return false;
    return (hand.sideTricks == 0 && hand.shortSuits >= 1) ||
           (hand.sideTricks <= 1 && hand.shortSuits >= 2);
}

// The four highest spades held, worth 8, 4, 2 and 1: the ace, king, queen and
// jack, or with jokers the big joker, the little joker, the ace and the king.
int TopSpadeMask(const GameState& state) {
    const bool jokers = state.Rules.UseJokers == 1;
    const Card top[] = {jokers ? kHighJoker : 26, jokers ? kLowJoker : 25, jokers ? 26 : 24,
                        jokers ? 25 : 23};
    int mask = 0;
    int weight = 8;
    for (const Card card : top) {
        if (HoldsCard(state, card)) mask += weight;
        weight /= 2;
    }
    return mask;
}

int TopSpadeBonus(int mask) {
    switch (mask) {
        case 15:
            return 4;
        case 14:
            return 3;
        case 13:
        case 12:
        case 11:
        case 7:
            return 2;
        case 10:
        case 9:
        case 8:
        case 6:
            return 1;
        default:
            return 0;
    }
}

int NumericBid(const GameState& state, const HandStrength& hand) {
    constexpr Card kTenOfSpades = 22;
    int bid = hand.sideTricks;
    if (hand.shortSuits == 1) bid += hand.spades >= 3 ? 2 : 1;
    if (hand.shortSuits > 1 && hand.spades > 4) bid += 2;
    const int mask = TopSpadeMask(state);
    bid += TopSpadeBonus(mask);
    if (HoldsCard(state, kTenOfSpades) && (mask == 3 || mask == 5 || mask == 15)) ++bid;
    if (PartnerBidNil(state) && bid < 4) ++bid;
    if (bid < 1) bid = 1;
    if (hand.spades == 13) bid = 13;
    if (hand.spades > 8 && hand.sideTricks > 1) bid = 8;
    return bid;
}

}  // namespace

std::string ComputerBid(const GameState& state) {
    const std::string& partnerBid = PartnerBid(state);
    if (state.Partners() && IsTeamBid(partnerBid)) return partnerBid;
    const HandStrength hand = Measure(state);
    const int need = TeamShortfall(state);
    if (BidsNil(state, hand)) return need > 0 ? std::to_string(need) : "NIL";
    return std::to_string(std::max(NumericBid(state, hand), need));
}

}  // namespace trumbello
