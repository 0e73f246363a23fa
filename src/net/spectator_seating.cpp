#include "net/spectator_seating.h"

#include <string>

#include "engine/bid_text.h"
#include "engine/game_start.h"
#include "engine/packets.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "net/chat.h"
#include "net/host_who.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr int kFirstSpectatorSeat = kPlayerSeats + 1;

// The bid label a newly seated player sees: "?" for a seat yet to bid.
std::string SeatedBidLabel(const SeatTally& tally) {
    const std::string bid = tally.Bid.empty() ? "?" : tally.Bid;
    return BidLabel(bid, tally.Caught);
}

// The cards of the trick under way, as "MOVE"s in the order they were played.
void SendTrickSoFar(Table& table, int connection) {
    const GameState& state = table.State;
    if (!state.Stage.InPlay()) return;
    int seat = state.TrickLeader;
    for (int played = 0; played < kPlayerSeats && state.TrickCards[seat] > 0; ++played) {
        StartMovePacket(table, seat, state.TrickCards[seat]);
        SendToConnection(table, connection);
        seat = NextSeat(seat);
    }
}

// What a person taking seat `seat` needs to play on from where the hand
// stands: its hand and the trick under way.
void SendSeatToPerson(Table& table, int connection, int seat) {
    const GameState& state = table.State;
    StartPacket(table, "RESET");
    SendToConnection(table, connection);
    StartPacket(table, "YOUJOIN");
    table.Packet.Text = std::to_string(seat);
    SendToConnection(table, connection);
    StartPacket(table, "BIDS");
    for (int player = 1; player <= kPlayerSeats; ++player)
        SetSlot(table, player, SeatedBidLabel(state.Tally[player]));
    SendToConnection(table, connection);
    StartPacket(table, "HERE");
    for (int slot = 0; slot < kHandSize; ++slot) SetSlot(table, slot + 1, state.Hands[seat][slot]);
    SendToConnection(table, connection);
    SendTrickSoFar(table, connection);
}

bool AnyHumanSpectator(const GameState& state) {
    for (int seat = kFirstSpectatorSeat; seat <= kMaxSeats; ++seat) {
        if (IsHuman(state.Seats[seat])) return true;
    }
    return false;
}

}  // namespace

void SeatSpectator(Table& table, int seat, std::string_view name) {
    if (seat < 2 || seat > kPlayerSeats || name.empty()) return;
    GameState& state = table.State;
    const std::string wanted = AsciiUpper(name);
    for (int spectator = kFirstSpectatorSeat; spectator <= kMaxSeats; ++spectator) {
        SeatInfo& info = state.Seats[spectator];
        if (AsciiUpper(info.Name) != wanted) continue;
        info.PlacementMark = seat;
        if (IsHuman(info) && IsComputer(state.Seats[seat]))
            MoveSpectatorIntoSeat(table, spectator, seat);
    }
}

void MoveSpectatorIntoSeat(Table& table, int spectator, int seat) {
    GameState& state = table.State;
    RemoveFromWhoList(state, state.Seats[seat].Name);
    SendSeatToPerson(table, state.Seats[spectator].Connection, seat);
    state.Seats[seat] = state.Seats[spectator];
    state.Seats[spectator] = SeatInfo{};
    state.Seats[seat].PlacementMark = 0;
    state.Seats[seat].Kind = std::string(kHuman);
    SendChatLine(table, "### " + state.Seats[seat].Name + " has been placed into the game.");
    if (AnyHumanSpectator(state)) SendWatchers(table, true);
    SendWho(table);
    SendNames(table);
    state.TurnDone = true;
}

}  // namespace trumbello
