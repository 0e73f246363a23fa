/*
 * Builds the turn message for the seat to act from the game state alone. CurrentTurn picks one of
 * three modes by the stage, and the helpers fill in what trick play and bidding need. The state is
 * only read, so the same turn can be built again.
 */
#include "engine/turn_packet.h"

#include "engine/game_state.h"

namespace trumbello {
namespace {

using protocol::TurnMode;

void FillTrickTurn(const GameState& state, protocol::Turn& turn) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        turn.Pictures[static_cast<std::size_t>(seat - 1)] = state.TrickCards[seat];
    turn.SpadesBroken = state.SpadesBroken;
    turn.TrickLeader = state.TrickLeader;
    turn.FirstTrick = state.FirstTrick;
}

void FillBiddingTurn(const GameState& state, protocol::Turn& turn) {
    const bool minimum = state.Partners() && state.Rules.MinimumTeamBidOn == 1;
    // Zero unless the game is in partnerships with MinimumTeamBidOn at 1.
    turn.NeededBid = minimum ? state.NeededBid : 0;
    for (int flag = 1; flag <= 5; ++flag)
        turn.BidPermissions[static_cast<std::size_t>(flag - 1)] = state.BidPermissions[flag];
}

}  // namespace

protocol::Turn CurrentTurn(const GameState& state) {
    protocol::Turn turn;
    turn.Seat = state.CurrentSeat;
    // Outside trick play these card backs stay; FillTrickTurn overwrites the entry of each seat.
    turn.Pictures.fill(state.CardBackImage);
    if (state.Stage.InPlay()) {
        turn.Mode = TurnMode::Play;
        FillTrickTurn(state, turn);
    } else if (state.Stage.IsPassing() && state.Rules.PassingOn == 1) {
        turn.Mode = TurnMode::Pass;
    } else {
        // A passing stage with PassingOn not at 1 also ends here.
        turn.Mode = TurnMode::Bid;
        FillBiddingTurn(state, turn);
    }
    return turn;
}

}  // namespace trumbello
