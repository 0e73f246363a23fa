/*
 * Judges the partner's card, the opponents' nils and the team's progress from the side of
 * `CurrentSeat`, which has to be set to the deciding seat first. Bids are kept as text and matched
 * exactly, then turned into trick counts for the team total. The queries leave the state alone
 * except NilOpponentWouldWin, which borrows the acting seat's trick slot.
 */
#include "ai/partner_queries.h"

#include "ai/trick_queries.h"
#include "engine/bid_text.h"
#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"

namespace trumbello {

namespace {

int PartnerSeat(const GameState& state) {
    return state.Partner(state.CurrentSeat);
}

Card PartnerCard(const GameState& state) {
    return state.TrickCards[PartnerSeat(state)];
}

// The partner's share of a team's bid: a team bid that both partners carry is
// counted once, through the acting seat.
int PartnerBidPart(std::string_view bid) {
    // With "TEN for 200" on both seats, TeamBidMade adds 10 for the acting seat and 0 here, so the
    // team needs 10 tricks, not 20.
    if (bid == "TEN for 200" || bid == "Shoot Moon" || bid == "Blind Moon") return 0;
    return LeadingNumber(bid);
}

}  // namespace

bool PartnerHasPlayed(const GameState& state) {
    return PartnerCard(state) > 0;
}

int PartnerCardRank(const GameState& state) {
    return RankOf(PartnerCard(state));
}

int PartnerWinning(const GameState& state) {
    if (!PartnerHasPlayed(state)) return -1;
    return CardWouldWin(state, PartnerCard(state));
}

bool PartnerCardSafe(const GameState& state) {
    if (!PartnerHasPlayed(state) || PartnerBidNil(state)) return false;
    const Card card = PartnerCard(state);
    const Suit led = LedSuit(state);
    // Judged by rank alone: a king counts without a look at whether the ace is still out. When
    // spades are led neither test can pass, since the lead itself puts a spade in the trick.
    if (RankOf(card) >= kKingRank && !SpadeInTrick(state) && SuitOf(card) == led) return true;
    if (SuitOf(card) == Suit::Spade && led != Suit::Spade && PartnerWinning(state) == 1)
        return true;
    return false;
}

bool SelfBidNil(const GameState& state) {
    return IsNilBid(state.Tally[state.CurrentSeat].Bid);
}

bool PartnerBidNil(const GameState& state) {
    return IsNilBid(state.Tally[PartnerSeat(state)].Bid);
}

int OpponentSeat(const GameState& state, int n) {
    const bool blueSeat = state.CurrentSeat <= 2;
    if (n == 1) return blueSeat ? 3 : 1;
    return blueSeat ? 4 : 2;
}

bool NilOpponentWouldWin(GameState& state) {
    const int self = state.CurrentSeat;
    for (const int n : {1, 2}) {
        const int opponent = OpponentSeat(state, n);
        if (!IsNilBid(state.Tally[opponent].Bid)) continue;
        // The slot is reset to -1, not to its former value, so this may be asked only before the
        // acting seat has played. The reset precedes the return so that no exit leaves the
        // borrowed card in the trick.
        state.TrickCards[self] = 1;
        const int winner = TrickWinnerSoFar(state);
        state.TrickCards[self] = -1;
        // A nil bidder that has already caught a trick has lost its nil, so giving it another
        // gains nothing.
        if (winner == opponent && state.Tally[opponent].Caught == 0) return true;
    }
    return false;
}

int BidValue(std::string_view bid) {
    if (bid == "TEN for 200") return 10;
    if (bid == "Shoot Moon" || bid == "Blind Moon") return 13;
    if (bid == "Blind 5") return 5;
    if (bid == "Blind 6") return 6;
    return LeadingNumber(bid);
}

bool TeamBidMade(const GameState& state) {
    const int self = state.CurrentSeat;
    const int partner = PartnerSeat(state);
    // Without partners both terms are the seat's own, which doubles each side alike for a plain
    // number: a bid of 4 with 3 caught compares 6 with 8.
    const int tricks = state.Tally[self].Caught + state.Tally[partner].Caught;
    const int bid = BidValue(state.Tally[self].Bid) + PartnerBidPart(state.Tally[partner].Bid);
    return tricks >= bid;
}

bool TeamNearTarget(const GameState& state) {
    const int scoreSeat = state.CurrentSeat >= 3 ? 3 : 1;
    // The limit is strict: with a target of 500, a score of 451 is near and 450 is not.
    return state.Rules.TargetScore - state.Tally[scoreSeat].Score < 50;
}

}  // namespace trumbello
