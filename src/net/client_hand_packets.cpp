// The client's handling of the hand being dealt and bid: a new hand, the own
// hand, a spectator's view, the bids and the cards received by passing.

#include <algorithm>
#include <array>
#include <optional>

#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "net/client_handlers.h"
#include "net/client_values.h"

namespace trumbello {
namespace {

// The slot of "HERE" that marks the hand after the passing exchange.
constexpr std::string_view kExchangedHand = "9999";
constexpr int kMostPassed = 6;

bool IsPlayerSeat(int seat) {
    return seat >= 1 && seat <= kPlayerSeats;
}

// 13 hand entries from slots first..first+12: cards, or -1 (0) for none.
std::optional<HandArray> ReadHand(const GamePacket& packet, int first) {
    HandArray hand{};
    for (int slot = 0; slot < kHandSize; ++slot) {
        const auto card = SlotNumber(packet, first + slot, kLowestPicture, kHighestCard);
        if (!card) return std::nullopt;
        hand[static_cast<std::size_t>(slot)] = *card;
    }
    return hand;
}

}  // namespace

bool OnResetHand(Table& table, const GamePacket&) {
    GameState& state = table.State;
    state.LocalTurn = false;
    state.Client.Open = ClientDecision::None;
    state.Client.PlayedCards.reset();
    state.Client.TurnHeard = false;
    ResetHand(table);
    table.View.EnableCardInput();
    return true;
}

bool OnOwnHand(Table& table, const GamePacket& packet) {
    GameState& state = table.State;
    const auto hand = ReadHand(packet, 1);
    if (!hand || !IsPlayerSeat(state.MySeat)) return false;
    // A hand given in the middle of a hand lists played cards as gone: the
    // row holds the rest without gaps, as if they had been played here.
    HandArray& own = state.Hands[state.MySeat];
    own = *hand;
    std::stable_partition(own.begin(), own.end(), [](Card c) { return c > 0; });
    if (packet.Params[0] != kExchangedHand) table.View.SetHandFaceDown();
    table.View.ShowHand();
    return true;
}

bool OnWatchedHand(Table& table, const GamePacket& packet) {
    const auto hand = ReadHand(packet, 0);
    if (!hand || IsPlayerSeat(table.State.MySeat)) return false;
    table.View.ShowWatchedHand(*hand);
    return true;
}

bool OnBidLabels(Table& table, const GamePacket& packet) {
    std::array<BidLabelParts, kPlayerSeats + 1> labels{};
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const auto parts = ParseBidLabel(packet.Params[static_cast<std::size_t>(seat)]);
        if (!parts) return false;
        labels[static_cast<std::size_t>(seat)] = *parts;
    }
    int taken = 0;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        SeatTally& tally = table.State.Tally[seat];
        tally.Bid = labels[static_cast<std::size_t>(seat)].Bid;
        tally.Caught = labels[static_cast<std::size_t>(seat)].Caught;
        taken += tally.Caught;
        table.View.SetBidLabel(seat, packet.Params[static_cast<std::size_t>(seat)]);
    }
    // Labels given in the middle of a hand tell how many tricks are done.
    if (taken > 0) table.State.Stage = HandStage::Tricks(taken);
    return true;
}

bool OnBid(Table& table, const GamePacket& packet) {
    const auto seat = SeatSlot(packet, 1);
    const std::string& bid = packet.Params[2];
    if (!seat || !IsBidText(bid) || !ParseBidLabel(packet.Params[0])) return false;
    GameState& state = table.State;
    state.Tally[*seat].Bid = bid;
    table.View.ShowBidMarker(*seat, bid, BidFontSize(bid));
    table.View.ShowTrickPicture(*seat, 0);
    table.View.SetBidLabel(*seat, packet.Params[0]);
    if (*seat == state.MySeat) table.View.SetHandFaceUp();
    return true;
}

bool OnReceivedCards(Table& table, const GamePacket& packet) {
    GameState& state = table.State;
    const int count = std::clamp(state.Rules.PassCount, 0, kMostPassed);
    if (!IsPlayerSeat(state.MySeat)) return false;
    std::array<Card, kMostPassed + 1> received{};
    for (int k = 1; k <= count; ++k) {
        const auto card = CardSlot(packet, k);
        if (!card) return false;
        received[static_cast<std::size_t>(k)] = *card;
    }
    state.ReceivedCards[state.MySeat] = received;
    const HandArray& hand = state.Hands[state.MySeat];
    for (int k = 1; k <= count; ++k) {
        const auto found =
            std::find(hand.begin(), hand.end(), received[static_cast<std::size_t>(k)]);
        if (found != hand.end()) table.View.RaiseCard(static_cast<int>(found - hand.begin()));
    }
    state.ReceivedShown = true;
    table.View.ClearTurnMarkers();
    table.View.ShowPassButton(USER_TEXT("Table", "OK"), true);
    return true;
}

}  // namespace trumbello
