/*
 * Condenses the acting seat's hand into small integers that the bid can weigh. Each measure scans
 * the hand afresh and changes nothing, so the order of calls is free, but CurrentSeat must already
 * name the bidder.
 */
#include "ai/bid_measures.h"

#include "ai/hand_queries.h"
#include "engine/game_state.h"

namespace trumbello {

namespace {

constexpr Suit kSideSuits[] = {Suit::Club, Suit::Diamond, Suit::Heart};

}  // namespace

int SideSuitTricks(const GameState& state) {
    // Counted in fifths of a trick, so five jacks and queens make exactly one.
    int fifths = 0;
    for (const Card card : state.Hands[state.CurrentSeat]) {
        const Suit suit = SuitOf(card);
        if (suit == Suit::None || suit == Suit::Spade) continue;
        const int rank = RankOf(card);
        if (rank >= kKingRank) {
            fifths += 5;
        } else if (rank >= kJackRank) {
            fifths += 1;
        }
    }
    // King, queen and jack give 5 + 1 + 1 = 7 fifths, which the integer division cuts to 1 trick.
    return fifths / 5;
}

int ShortSuitCount(const GameState& state) {
    int count = 0;
    for (const Suit suit : kSideSuits) {
        const int held = CountInHand(state, suit);
        if (held < 3) ++count;
        // A singleton was just counted as short, so this takes a lone king back to a net 0, while
        // a lone ace keeps its 1.
        if (held == 1 && RankOf(HighestOfSuitOrTrump(state, suit)) == kKingRank) --count;
    }
    return count;
}

int SpadePoints(const GameState& state) {
    int points = 0;
    for (const Card card : state.Hands[state.CurrentSeat]) {
        if (SuitOf(card) != Suit::Spade) continue;
        switch (RankOf(card)) {
            case kAceRank:
                points += 10;
                break;
            case kKingRank:
                points += 7;
                break;
            case kQueenRank:
                points += 4;
                break;
            case kJackRank:
                points += 2;
                break;
            case kTenRank:
                points += 1;
                break;
            default:
                break;
        }
    }
    return points;
}

}  // namespace trumbello
