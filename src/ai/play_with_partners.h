#pragma once

namespace trumbello {

struct Table;

// The partnership computer's card turn for `CurrentSeat`: chooses a card
// (protecting a partner's nil, making the team's bid, not wasting high cards),
// makes sure it is held and legal, and plays it with CommitComputerCard.
// Needs partners on, trick play running and a card in the acting seat's hand.
void ComputerPlayWithPartners(Table& table);

}  // namespace trumbello
