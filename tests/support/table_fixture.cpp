/*
 * Supplies the packet queries, the simple computer player and the table setup that tests build on.
 * The sink stores raw text and parses it only when asked. The computer takes the seat to act for
 * from the table's state and commits its choice through the engine. The fixture starts as a host's
 * table, which a test may then alter before play.
 */
#include "support/table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/passing.h"
#include "engine/trick_play.h"
#include "wire/packet_codec.h"

namespace trumbello::testing_support {

std::vector<GamePacket> RecordingSink::PacketsTo(int connection) const {
    std::vector<GamePacket> packets;
    for (const auto& [to, text] : sent) {
        if (to != connection) continue;
        GamePacket packet;
        // Text that does not parse is left out, so the result can be shorter than what was sent.
        if (ParsePacket(text, packet).Ok) packets.push_back(packet);
    }
    return packets;
}

std::vector<std::string> RecordingSink::CommandsTo(int connection) const {
    std::vector<std::string> commands;
    for (const GamePacket& packet : PacketsTo(connection)) commands.push_back(packet.Command);
    return commands;
}

std::string StandInComputer::Bid(Table&) {
    return "3";
}

void StandInComputer::PlayCard(Table& table) {
    GameState& state = table.State;
    const HandArray& hand = state.Hands[state.CurrentSeat];
    const auto card =
        std::find_if(hand.begin(), hand.end(), [&](Card c) { return IsLegalCard(state, c); });
    // Reports the failure and returns without playing, since there is no card to dereference.
    if (card == hand.end()) {
        ADD_FAILURE() << "seat " << state.CurrentSeat << " holds no legal card";
        return;
    }
    RecordPlayedCard(table, state.CurrentSeat, *card);
}

void StandInComputer::Pass(Table& table) {
    GameState& state = table.State;
    std::vector<Card> cards;
    for (const Card card : state.Hands[state.CurrentSeat]) {
        if (card > 0 && static_cast<int>(cards.size()) < state.Rules.PassCount)
            cards.push_back(card);
    }
    CommitPass(table, state.CurrentSeat, cards);
}

// Members are initialised in the order the header declares them: `table` takes the parts before it
// and `state` refers into `table`.
TableFixture::TableFixture(std::uint64_t seed)
    : rng(seed), table{view, sink, prompts, rng, computer}, state(table.State) {
    state.Hosting = true;
    state.Seats[1].Kind = SeatKind::Human;
    state.Seats[1].Name = "host";
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        state.Seats[seat].Kind = SeatKind::Computer;
        state.Seats[seat].Name = "computer" + std::to_string(seat);
    }
}

void TableFixture::MakeRemoteHuman(int seat) {
    state.Seats[seat].Kind = SeatKind::Human;
    // The connection has the seat's number, so PacketsTo(2) gives what seat 2 received.
    state.Seats[seat].Connection = seat;
}

void TableFixture::BecomeClient(int seat) {
    state.Hosting = false;
    // A seat above kPlayerSeats makes this client a spectator instead of a player.
    state.Client.Phase = seat <= kPlayerSeats ? ClientState::Seated : ClientState::Watching;
    state.MySeat = seat;
}

void TableFixture::GiveHand(int seat, std::vector<Card> cards) {
    HandArray hand;
    hand.fill(kGoneCard);
    // `cards` may hold no more than the hand has slots, as the copy runs to its end.
    std::copy(cards.begin(), cards.end(), hand.begin());
    state.Hands[seat] = hand;
}

}  // namespace trumbello::testing_support
