#include "table/play_feedback.h"

#include <algorithm>
#include <array>

#include "engine/game_state.h"
#include "engine/trick_play.h"

namespace trumbello {
namespace {

std::string SuitWord(Suit suit) {
    switch (suit) {
        case Suit::Club:
            return "club";
        case Suit::Spade:
            return "spade";
        case Suit::Diamond:
            return "diamond";
        case Suit::Heart:
            return "heart";
        case Suit::None:
            break;
    }
    return {};
}

std::string RankWord(int rank) {
    static constexpr std::array<const char*, 4> kCourt{"jack", "queen", "king", "ace"};
    if (rank >= 10) return kCourt[static_cast<std::size_t>(rank - 10)];
    return std::to_string(rank + 1);
}

}  // namespace

std::string CardName(Card card) {
    if (card == kLowJoker) return "little joker";
    if (card == kHighJoker) return "big joker";
    if (card < 1 || card > kDeckSize) return {};
    return RankWord(RankOf(card)) + " of " + SuitWord(SuitOf(card)) + "s";
}

std::string CardRefusal(const GameState& state, int slot) {
    if (!state.LocalTurn || !state.Stage.InPlay() || slot < 0 || slot >= kHandSize) return {};
    const HandArray& hand = state.Hands[state.MySeat];
    const Card card = hand[static_cast<std::size_t>(slot)];
    if (card <= 0 || IsLegalCard(state, card) == 1) return {};
    if (LeadsTrick(state)) return "Spades have not been broken";
    return "Follow suit: you hold a " + SuitWord(SuitOf(state.TrickCards[state.TrickLeader]));
}

std::string PassRefusal(const GameState& state, int chosen) {
    const int wanted = state.Rules.PassCount;
    if (state.ReceivedShown || chosen == wanted) return {};
    return "Choose " + std::to_string(wanted) + (wanted == 1 ? " card" : " cards") + " to pass";
}

int TurnSeat(const GameState& state) {
    const bool seat = state.CurrentSeat >= 1 && state.CurrentSeat <= kPlayerSeats;
    if (!seat || state.GameOver || state.Stage.HandOver()) return 0;
    if (state.Hosting) return state.RunState == RunState::Running ? state.CurrentSeat : 0;
    return state.ClientConnected && state.Client.TurnHeard ? state.CurrentSeat : 0;
}

}  // namespace trumbello
