#include <optional>
#include <vector>

#include "engine/bid_options.h"
#include "engine/packets.h"
#include "engine/passing.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "engine/turn_packet.h"
#include "net/host_handlers.h"

namespace trumbello {
namespace {

// The game driver handed `seat` its turn and waits for its decision.
bool AwaitsSeat(const GameState& state, int seat) {
    return state.RunState == RunState::Running && !state.TurnDone && state.CurrentSeat == seat &&
           seat >= 2 && seat <= kPlayerSeats;
}

bool Take(Table& table, int seat, const protocol::MyBid& bid) {
    return table.State.Stage.IsBidding() && HandleClientBid(table, seat, bid.Bid);
}

bool Take(Table& table, int seat, const protocol::MyPass& pass) {
    const GameState& state = table.State;
    const int count = state.Rules.PassCount;
    if (!state.Stage.IsPassing() || state.Rules.PassingOn != 1 || count < 1) return false;
    if (static_cast<int>(pass.Cards.size()) != count) return false;
    return HandleClientPass(table, seat, pass.Cards);
}

bool Take(Table& table, int seat, const protocol::MyMove& move) {
    const GameState& state = table.State;
    if (!state.Stage.TrickUnderWay()) return false;
    return HandleClientMove(table, seat, move.Card);
}

// A decision out of turn is dropped. One the seat to act may not make is
// dropped too, and that seat gets its "TURN" again, so that a client that
// raced ahead of the table, or got the turn wrong, is asked once more.
template <typename Message>
void Decide(Table& table, int seat, const std::optional<Message>& decision) {
    if (!AwaitsSeat(table.State, seat)) return;
    if (decision && Take(table, seat, *decision)) return;
    SendToHumanSeat(table, seat, protocol::Encode(CurrentTurn(table.State)));
}

}  // namespace

void HandleDecision(Table& table, int seat, const std::optional<protocol::MyBid>& bid) {
    Decide(table, seat, bid);
}

void HandleDecision(Table& table, int seat, const std::optional<protocol::MyPass>& pass) {
    Decide(table, seat, pass);
}

void HandleDecision(Table& table, int seat, const std::optional<protocol::MyMove>& move) {
    Decide(table, seat, move);
}

}  // namespace trumbello
