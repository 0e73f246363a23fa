#pragma once

#include <optional>

namespace trumbello {

struct GameState;
struct Table;

// What a turn asks of the seat to act.
enum class TurnDecision { Bid, Pass, Play };

// The decision a pass of the driver hands the seat to act once the trick on
// the table is settled and the hand scored: a card while a trick is under
// way, cards to pass while passing, a bid while bidding.
std::optional<TurnDecision> TurnDue(const GameState& state);

// One pass of the game driver on the host. Returns true when the pass did
// something, so the caller schedules another; false when the table waits.
bool DriverPass(Table& table);

void StartHand(Table& table);
void ResetHand(Table& table);

}  // namespace trumbello
