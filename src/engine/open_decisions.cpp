/*
 * Answers from the game state alone whether the local seat owes a bid, a pass or a card. For bids
 * and passes a seated client goes by `Client.Open`, a host by stage, seat and turn; CardOpen
 * relies on LocalTurn for both.
 */
#include "engine/open_decisions.h"

#include "engine/game_state.h"

namespace trumbello {
namespace {

// The host's own seat is to act in the stage and has not.
bool HostSeatActs(const GameState& state, Phase phase) {
    return state.Hosting && state.RunState == RunState::Running && state.Stage.Now() == phase &&
           state.CurrentSeat == state.MySeat && state.MySeat >= 1 && state.MySeat <= kPlayerSeats &&
           !state.TurnDone;
}

}  // namespace

bool ClientSeated(const GameState& state) {
    return !state.Hosting && state.ClientConnected() && state.Client.Phase == ClientState::Seated;
}

bool BidOpen(const GameState& state) {
    if (ClientSeated(state)) return state.Client.Open == ClientDecision::Bid;
    // HostSeatActs goes first: it proves MySeat is 1 to 4 before it indexes Tally.
    return HostSeatActs(state, Phase::Bidding) && state.Tally[state.MySeat].Bid.empty();
}

bool PassOpen(const GameState& state) {
    if (ClientSeated(state)) return state.Client.Open == ClientDecision::Pass;
    return HostSeatActs(state, Phase::Passing);
}

bool CardOpen(const GameState& state) {
    return state.LocalTurn && state.Stage.InPlay() && state.CurrentSeat == state.MySeat;
}

}  // namespace trumbello
