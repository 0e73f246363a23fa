#pragma once

#include <string_view>

namespace trumbello {

struct GameState;

// Questions about the acting seat's partner, the opponents and the bids.
// Without partners a seat is its own partner, so every "partner" question is
// then about the acting seat itself.

// Whether the partner has a card in the trick.
bool PartnerHasPlayed(const GameState& state);

// The rank of the partner's trick card, 0 when it has not played.
int PartnerCardRank(const GameState& state);

// -1 if the partner has not played; 1 if its card would win as the trick stands; else 0.
int PartnerWinning(const GameState& state);

// Whether the partner's played card will take the trick: a king, ace or joker of
// the suit led with no spade in the trick, or a winning ruff; never a nil
// bidder's card.
bool PartnerCardSafe(const GameState& state);

// Whether the bid text is exactly "NIL" or "Blind Nil".
bool SelfBidNil(const GameState& state);
bool PartnerBidNil(const GameState& state);

// The other pair's seats: n = 1 gives 3 for seats 1 and 2, 1 for seats 3 and 4;
// n = 2 gives 4 for seats 1 and 2, 2 for seats 3 and 4 (also without partners).
int OpponentSeat(const GameState& state, int n);

// Whether an opponent who bid nil and has taken no trick would win the trick as
// it stands. Tests by putting the two of clubs in the acting seat's trick
// slot; afterwards that slot is -1 (not played).
bool NilOpponentWouldWin(GameState& state);

// Tricks a bid text asks for: "TEN for 200" 10, the moons 13, "Blind 5" 5,
// "Blind 6" 6, any other text its leading number.
int BidValue(std::string_view bid);

// Whether the acting seat's and the partner's tricks reach their bids together;
// a team bid that both carry is counted once.
bool TeamBidMade(const GameState& state);

// Whether the acting seat's team is less than 50 points short of the target.
bool TeamNearTarget(const GameState& state);

}  // namespace trumbello
