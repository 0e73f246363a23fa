// The client's handling of the hand being dealt and bid: a new hand, the own
// hand, a spectator's view, the bids and the cards received by passing.

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

#include "engine/bid_display.h"
#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/hand_record.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "net/client_handlers.h"

namespace trumbello {
namespace {

constexpr int kMostPassed = protocol::kHighestPassCount;

// A hand as the host sends it is the hand as the table holds it.
static_assert(std::is_same_v<HandArray, protocol::HandEntries>);

}  // namespace

bool OnResetHand(Table& table, const protocol::ResetHand&) {
    GameState& state = table.State;
    state.LocalTurn = false;
    state.Client.Open = ClientDecision::None;
    state.Client.PlayedCards.reset();
    state.Client.TurnHeard = false;
    ResetHand(table);
    StartHeardHand(state);
    table.View.EnableCardInput();
    return true;
}

bool OnOwnHand(Table& table, const protocol::OwnHand& hand) {
    GameState& state = table.State;
    // A hand given in the middle of a hand lists played cards as gone: the
    // row holds the rest without gaps, as if they had been played here.
    HandArray& own = state.Hands[state.MySeat];
    own = hand.Cards;
    std::stable_partition(own.begin(), own.end(), [](Card c) { return c > 0; });
    if (!hand.AfterExchange) table.View.SetHandFaceDown();
    table.View.ShowHand();
    return true;
}

bool OnWatchedHand(Table& table, const protocol::WatchedHand& hand) {
    table.View.ShowWatchedHand(hand.Cards);
    return true;
}

bool OnBidLabels(Table& table, const protocol::BidLabels& labels) {
    int taken = 0;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const protocol::BidLabelParts& label = labels.Labels[static_cast<std::size_t>(seat - 1)];
        SeatTally& tally = table.State.Tally[seat];
        tally.Bid = protocol::LabelledBid(label);
        tally.Caught = label.Caught;
        taken += tally.Caught;
        table.View.SetBidLabel(seat, protocol::LabelText(label));
    }
    // Labels given in the middle of a hand tell how many tricks are done.
    if (taken > 0) table.State.Stage = HandStage::Tricks(taken);
    return true;
}

bool OnBid(Table& table, const protocol::BidInfo& info) {
    GameState& state = table.State;
    const std::string& bid = info.Bid;
    state.Tally[info.Seat].Bid = bid;
    KeepBid(state, info.Seat);
    ShowBidMarker(table, info.Seat, bid);
    table.View.ShowTrickPicture(info.Seat, 0);
    table.View.SetBidLabel(info.Seat, protocol::LabelText(info.Label));
    if (info.Seat == state.MySeat) table.View.SetHandFaceUp();
    return true;
}

bool OnReceivedCards(Table& table, const protocol::ReceivedCards& cards) {
    GameState& state = table.State;
    const int count = std::clamp(state.Rules.PassCount, 0, kMostPassed);
    if (static_cast<int>(cards.Cards.size()) < count) return false;
    std::array<Card, kMostPassed + 1> received{};
    for (int k = 1; k <= count; ++k)
        received[static_cast<std::size_t>(k)] = cards.Cards[static_cast<std::size_t>(k - 1)];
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
