/*
 * Carries out the pass of cards between partners, from the choice of cards to the refilled hands.
 * A pass enters through PressPassButton for the local seat or HandleClientPass for a remote one;
 * on the host both end in CommitPass, which records the cards in the partner's ReceivedCards and
 * leaves kGoneCard holes in the giver's hand. A client sends its choice to the host instead.
 * ExchangePassedCards later fills the holes and sorts the hands, and ShowReceivedCards has to
 * follow it, because it looks the received cards up in the local hand.
 */
#include "engine/passing.h"

#include <algorithm>
#include <string>

#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/hand_packets.h"
#include "engine/packets.h"
#include "engine/spectators.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "protocol/client_messages.h"
#include "protocol/hand_messages.h"

namespace trumbello {
namespace {

// ReceivedCards is read from index 1, and each card takes the first hole still open: with holes in
// slots 2, 5 and 9, cards 1, 2 and 3 land there in that order.
void GiveReceivedCards(GameState& state, int seat) {
    HandArray& hand = state.Hands[seat];
    for (int k = 1; k <= state.Rules.PassCount; ++k) {
        const auto hole = std::find(hand.begin(), hand.end(), kGoneCard);
        if (hole != hand.end()) *hole = state.ReceivedCards[seat][k];
    }
}

std::string PassCaption(const GameState& state) {
    return "Pass " + std::to_string(state.Rules.PassCount) + " Across";
}

void CloseReceivedCards(Table& table) {
    table.State.ReceivedShown = false;
    table.View.HidePassButton(PassCaption(table.State));
    table.View.LowerAllCards();
}

// The local hand keeps its cards here: the pass is noted for the partner and the chosen slots
// merely turn to card backs. The turn closes at once, without waiting for an answer from the host.
void SendPassToHost(Table& table, const std::vector<int>& slots) {
    GameState& state = table.State;
    auto& given = state.ReceivedCards[state.Partner(state.MySeat)];  // as the host records it
    protocol::MyPass pass;
    int k = 1;
    for (const int slot : slots) {
        given[static_cast<std::size_t>(k++)] = state.Hands[state.MySeat][slot];
        pass.Cards.push_back(state.Hands[state.MySeat][slot]);
        table.View.ShowCardBackInPlace(slot);
    }
    SendToHost(table, protocol::Encode(pass));
    state.LocalTurn = false;
    state.Client.Open = ClientDecision::None;
}

// The cards are copied out of the hand first, because CommitPass overwrites their slots with
// kGoneCard while it goes through the list.
void PassOnHost(Table& table, const std::vector<int>& slots) {
    std::vector<Card> cards;
    for (const int slot : slots) {
        table.View.ShowCardBackInPlace(slot);
        cards.push_back(table.State.Hands[table.State.MySeat][slot]);
    }
    CommitPass(table, table.State.MySeat, cards);
}

// The range test comes before the hand is read, so a slot outside 0..kHandSize-1 never indexes it.
// A slot whose card is gone fails the test for a value above 0.
bool ValidSlots(const GameState& state, const std::vector<int>& slots) {
    return std::all_of(slots.begin(), slots.end(), [&](int slot) {
        return slot >= 0 && slot < kHandSize && state.Hands[state.MySeat][slot] > 0;
    });
}

}  // namespace

void CommitPass(Table& table, int seat, std::span<const Card> cards) {
    GameState& state = table.State;
    const int partner = state.Partner(seat);
    HandArray& hand = state.Hands[seat];
    int k = 1;
    for (const Card card : cards) {
        // Entry 0 is left alone, so an array of N entries takes at most N - 1 cards.
        if (k >= static_cast<int>(state.ReceivedCards[partner].size())) break;
        state.ReceivedCards[partner][k++] = card;
        const auto held = std::find(hand.begin(), hand.end(), card);
        if (held != hand.end()) *held = kGoneCard;
    }
    KeepPass(state, seat, cards);
    if (table.Log) table.Log->Passed(seat, cards);
    state.CurrentSeat = NextSeat(state.CurrentSeat);
    state.TurnDone = true;
}

bool HandleClientPass(Table& table, int seat, std::span<const Card> cards) {
    const GameState& state = table.State;
    if (!state.Stage.IsPassing() || seat != state.CurrentSeat) return false;
    if (static_cast<int>(cards.size()) != state.Rules.PassCount) return false;
    const HandArray& hand = state.Hands[seat];
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool held =
            cards[i] > 0 && std::find(hand.begin(), hand.end(), cards[i]) != hand.end();
        // Searches the cards before this one: in 5, 9, 5 the third finds the first, and the whole
        // pass is refused before anything has changed.
        const bool repeated = std::find(cards.begin(), cards.begin() + static_cast<long>(i),
                                        cards[i]) != cards.begin() + static_cast<long>(i);
        if (!held || repeated) return false;
    }
    CommitPass(table, seat, cards);
    return true;
}

void PressPassButton(Table& table, const std::vector<int>& selectedSlots) {
    GameState& state = table.State;
    // One button serves two purposes, and ReceivedShown tells which: while it is set, a press
    // closes the received cards and passes nothing.
    if (state.ReceivedShown) {
        CloseReceivedCards(table);
        return;
    }
    if (static_cast<int>(selectedSlots.size()) != state.Rules.PassCount) return;
    if (!ValidSlots(state, selectedSlots)) return;
    table.View.HidePassButton(PassCaption(state));
    if (state.Hosting) {
        PassOnHost(table, selectedSlots);
    } else {
        SendPassToHost(table, selectedSlots);
    }
    table.View.LowerAllCards();
}

void ExchangePassedCards(Table& table) {
    GameState& state = table.State;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) GiveReceivedCards(state, seat);
    // Sorting precedes sending, so the hands go out in their final order.
    SortHands(state);
    SendHands(table, true);
    table.View.ShowHand();
    SendViewedHands(table, 0);
    state.Stage = HandStage::Tricks(0);
    if (table.Log) table.Log->Exchanged();
}

void ShowReceivedCards(Table& table) {
    GameState& state = table.State;
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        if (!SeatHears(table, seat)) continue;
        protocol::ReceivedCards received;
        for (int k = 1; k <= state.Rules.PassCount; ++k)
            received.Cards.push_back(state.ReceivedCards[seat][k]);
        SendToHumanSeat(table, seat, protocol::Encode(received));
    }
    const HandArray& own = state.Hands[state.MySeat];
    for (int k = 1; k <= state.Rules.PassCount; ++k) {
        // Sorting has moved the cards since they filled the holes, so their slots are found again
        // by value.
        const auto found = std::find(own.begin(), own.end(), state.ReceivedCards[state.MySeat][k]);
        if (found != own.end()) table.View.RaiseCard(static_cast<int>(found - own.begin()));
    }
    state.ReceivedShown = true;
    table.View.ClearTurnMarkers();
    table.View.ShowPassButton(USER_TEXT("Table", "OK"), true);
    if (state.Rules.HighBidderLeads == 1) FindHighBidder(state);
    state.TurnDone = true;
}

std::string PassButtonCaption(int passCount) {
    return ComposeText("Table", USER_TEXT("Table", "Pass %1 Across"), {std::to_string(passCount)});
}

}  // namespace trumbello
