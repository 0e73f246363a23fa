/*
 * Gives a spectator the seat of a computer player while a game runs. SeatSpectator finds the
 * spectators by name, marks them and hands a fitting one to MoveSpectatorIntoSeat. That first
 * sends the person the hand as it stands, then changes the seat table, then tells everybody. The
 * steps share the table's state, and several of them read a seat entry that a later step
 * overwrites, so their order must be kept.
 */
#include "net/spectator_seating.h"

#include <string>

#include "engine/bid_text.h"
#include "engine/game_start.h"
#include "engine/packets.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "net/chat.h"
#include "net/host_who.h"
#include "protocol/hand_messages.h"
#include "protocol/table_messages.h"
#include "protocol/trick_messages.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

// Spectator seats follow the player seats directly and run up to kMaxSeats.
constexpr int kFirstSpectatorSeat = kPlayerSeats + 1;

// The bid label a newly seated player sees: "?" for a seat yet to bid.
protocol::BidLabelParts SeatedBidLabel(const SeatTally& tally) {
    return {tally.Bid.empty() ? std::string(protocol::kBidToCome) : tally.Bid, tally.Caught};
}

// The cards of the trick under way, as "MOVE"s in the order they were played.
void SendTrickSoFar(Table& table, int connection) {
    // Starts at the leader and follows the order of play, stopping at the first seat without a
    // card. With leader 3 and two cards played, it sends seat 3's card and then the next seat's;
    // the count ends the loop when all have played.
    const GameState& state = table.State;
    if (!state.Stage.InPlay()) return;
    int seat = state.TrickLeader;
    for (int played = 0; played < kPlayerSeats && state.TrickCards[seat] > 0; ++played) {
        SendToConnection(table, connection,
                         protocol::Encode(protocol::Move{seat, state.TrickCards[seat]}));
        seat = NextSeat(seat);
    }
}

// What a person taking seat `seat` needs to play on from where the hand
// stands: its hand and the trick under way.
void SendSeatToPerson(Table& table, int connection, int seat) {
    // Hands and tallies are kept by seat number, so they can be read for `seat` before the person
    // is entered there.
    const GameState& state = table.State;
    SendToConnection(table, connection, protocol::Encode(protocol::ResetHand{}));
    SendToConnection(table, connection, protocol::Encode(protocol::YouJoin{seat}));
    protocol::BidLabels labels;
    for (int player = 1; player <= kPlayerSeats; ++player)
        labels.Labels[static_cast<std::size_t>(player - 1)] = SeatedBidLabel(state.Tally[player]);
    SendToConnection(table, connection, protocol::Encode(labels));
    SendToConnection(table, connection,
                     protocol::Encode(protocol::OwnHand{false, state.Hands[seat]}));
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
    // Seat 1 is left out as well as the spectator seats.
    if (seat < 2 || seat > kPlayerSeats || name.empty()) return;
    GameState& state = table.State;
    const std::string wanted = AsciiUpper(name);
    for (int spectator = kFirstSpectatorSeat; spectator <= kMaxSeats; ++spectator) {
        SeatInfo& info = state.Seats[spectator];
        if (AsciiUpper(info.Name) != wanted) continue;
        // The mark is set even if no move follows, for instance when the spectator is no human or
        // a human holds the seat.
        info.PlacementMark = seat;
        // The seat is tested anew for each match: once the first namesake has moved in, a second
        // is only marked.
        if (IsHuman(info) && IsComputer(state.Seats[seat]))
            MoveSpectatorIntoSeat(table, spectator, seat);
    }
}

void MoveSpectatorIntoSeat(Table& table, int spectator, int seat) {
    GameState& state = table.State;
    // The computer player's name must leave the who list before its seat entry is overwritten
    // below.
    RemoveFromWhoList(state, state.Seats[seat].Name);
    // The connection is read from the spectator's entry, which is cleared two steps later.
    SendSeatToPerson(table, state.Seats[spectator].Connection, seat);
    // Only the seat entry moves; hand and tally stay with the seat, so the person inherits them.
    state.Seats[seat] = state.Seats[spectator];
    state.Seats[spectator] = SeatInfo{};
    // The copied entry still carries the mark SeatSpectator set, which is settled now.
    state.Seats[seat].PlacementMark = 0;
    state.Seats[seat].Kind = SeatKind::Human;
    SendChatLine(table, "### " + state.Seats[seat].Name + " has been placed into the game.");
    // Asked after the old seat is emptied, so the person who moved no longer counts as a watcher.
    if (AnyHumanSpectator(state)) SendWatchers(table, true);
    SendWho(table);
    SendNames(table);
    state.TurnDone = true;
}

}  // namespace trumbello
