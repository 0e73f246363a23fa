#pragma once

namespace trumbello {

struct Table;

// The card turn of a computer playing for itself, for `CurrentSeat`: ruffs
// when void, tries to win with its highest card when it can follow, ducks
// under the trick when it bid nil, and gives the trick to an opponent's nil
// when it plays last. Needs partners off, trick play running and a card in hand.
void ComputerPlayWithoutPartners(Table& table);

}  // namespace trumbello
