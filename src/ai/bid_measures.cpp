/*
 * Scores the acting seat's hand with three independent measures that only read the game state.
 * Ranks run up to 13 for the ace, so 12 is a king, 11 a queen and 10 a jack.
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
        if (rank >= 12) {
            fifths += 5;
        } else if (rank >= 10) {
            fifths += 1;
        }
    }
    // Ace, king, queen and jack give 5 + 5 + 1 + 1 = 12 fifths, which is 2 tricks.
    return fifths / 5;
}

int ShortSuitCount(const GameState& state) {
    int count = 0;
    for (const Suit suit : kSideSuits) {
        const int held = CountInHand(state, suit);
        if (held < 3) ++count;
        // Takes back the point just added, so a lone king counts as not short. No clubs, a lone
        // diamond king and four hearts give 1 + (1 - 1) + 0 = 1.
        if (held == 1 && RankOf(HighestOfSuitOrTrump(state, suit)) == 12) --count;
    }
    return count;
}

// Each spade scores by itself and length adds nothing: ace and queen give 10 + 4 = 14.
int SpadePoints(const GameState& state) {
    int points = 0;
    for (const Card card : state.Hands[state.CurrentSeat]) {
        if (SuitOf(card) != Suit::Spade) continue;
        switch (RankOf(card)) {
            case 13:
                points += 10;
                break;
            case 12:
                points += 7;
                break;
            case 11:
                points += 4;
                break;
            case 10:
                points += 2;
                break;
            case 9:
                points += 1;
                break;
            default:
                break;
        }
    }
    return points;
}

}  // namespace trumbello
