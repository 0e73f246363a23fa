#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/bid_options.h"
#include "engine/packets.h"
#include "engine/passing.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "engine/turn_packet.h"
#include "net/host_handlers.h"
#include "wire/game_packet.h"

namespace trumbello {
namespace {

constexpr int kPassSlots = 16;

// The game driver handed `seat` its turn and waits for its decision.
bool AwaitsSeat(const GameState& state, int seat) {
    return state.RunState == RunState::Running && !state.TurnDone && state.CurrentSeat == seat &&
           seat >= 2 && seat <= kPlayerSeats;
}

// A whole decimal number and nothing else.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool TakeBid(Table& table, int seat, const GamePacket& packet) {
    return table.State.Stage == -1 && HandleClientBid(table, seat, packet.Text);
}

// Slots 1..PassCount hold the cards; every other slot is empty.
bool TakePass(Table& table, int seat, const GamePacket& packet) {
    const GameState& state = table.State;
    const int count = state.Rules.PassCount;
    if (state.Stage != -2 || state.Rules.PassingOn != 1 || count < 1) return false;
    std::vector<Card> cards;
    for (int slot = 0; slot < kPassSlots; ++slot) {
        const std::string& field = packet.Params[slot];
        if (slot < 1 || slot > count) {
            if (!field.empty()) return false;
            continue;
        }
        const std::optional<int> card = WholeNumber(field);
        if (!card) return false;
        cards.push_back(*card);
    }
    return HandleClientPass(table, seat, cards);
}

bool TakeMove(Table& table, int seat, const GamePacket& packet) {
    const GameState& state = table.State;
    if (state.Stage < 0 || state.Stage > 12) return false;
    const std::optional<int> card = WholeNumber(packet.Text);
    return card && HandleClientMove(table, seat, *card);
}

bool TakeDecision(Table& table, int seat, const GamePacket& packet) {
    if (packet.Command == "MYBID") return TakeBid(table, seat, packet);
    if (packet.Command == "MYPASS") return TakePass(table, seat, packet);
    return TakeMove(table, seat, packet);
}

}  // namespace

// A decision out of turn is dropped. One the seat to act may not make is
// dropped too, and that seat gets its "TURN" again, so that a client that
// raced ahead of the table, or got the turn wrong, is asked once more.
void HandleDecision(Table& table, int seat, const GamePacket& packet) {
    if (!AwaitsSeat(table.State, seat)) return;
    if (TakeDecision(table, seat, packet)) return;
    BuildTurnPacket(table);
    SendToHumanSeat(table, seat);
}

}  // namespace trumbello
