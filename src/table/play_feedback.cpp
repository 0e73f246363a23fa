/*
 * Turns the state of the game into short translated texts and a seat number, without changing the
 * state. The refusals return an empty string when there is nothing to object to, so a caller can
 * test the text itself. Card names are put together from a rank word and a plural suit word, while
 * the "follow suit" text takes the singular one.
 */
#include "table/play_feedback.h"

#include <algorithm>
#include <array>

#include "engine/game_state.h"
#include "engine/trick_play.h"

namespace trumbello {
namespace {

QString SuitWord(Suit suit) {
    switch (suit) {
        case Suit::Club:
            return PlayFeedback::tr("club");
        case Suit::Spade:
            return PlayFeedback::tr("spade");
        case Suit::Diamond:
            return PlayFeedback::tr("diamond");
        case Suit::Heart:
            return PlayFeedback::tr("heart");
        case Suit::None:
            break;
    }
    return {};
}

// The suit's name in a card's name: "hearts" in "queen of hearts".
QString SuitOfCard(Suit suit) {
    switch (suit) {
        case Suit::Club:
            return PlayFeedback::tr("clubs");
        case Suit::Spade:
            return PlayFeedback::tr("spades");
        case Suit::Diamond:
            return PlayFeedback::tr("diamonds");
        case Suit::Heart:
            return PlayFeedback::tr("hearts");
        case Suit::None:
            break;
    }
    return {};
}

QString RankWord(int rank) {
    // The words are only marked for translation here and translated when used, so the context
    // named in the marks must be that of PlayFeedback::tr.
    static constexpr std::array<const char*, 4> kCourt{
        QT_TRANSLATE_NOOP("PlayFeedback", "jack"), QT_TRANSLATE_NOOP("PlayFeedback", "queen"),
        QT_TRANSLATE_NOOP("PlayFeedback", "king"), QT_TRANSLATE_NOOP("PlayFeedback", "ace")};
    // Ranks count from the two as 1: rank 9 gives "10", 10 the jack and 13 the ace. A rank above
    // 13 would read past the array.
    if (rank >= 10) return PlayFeedback::tr(kCourt[static_cast<std::size_t>(rank - 10)]);
    return QString::number(rank + 1);
}

}  // namespace

QString CardName(Card card) {
    // The jokers have names of their own and are answered before a rank or suit is asked for.
    if (card == kLowJoker) return PlayFeedback::tr("little joker");
    if (card == kHighJoker) return PlayFeedback::tr("big joker");
    if (card < 1 || card > kDeckSize) return {};
    //: A card's name for screen readers: %1 the rank, %2 the suit ("queen of hearts").
    return PlayFeedback::tr("%1 of %2").arg(RankWord(RankOf(card)), SuitOfCard(SuitOf(card)));
}

QString CardRefusal(const GameState& state, int slot) {
    // The slot is checked before it is used as an index; outside the local player's turn in play
    // no reason is given.
    if (!state.LocalTurn || !state.Stage.InPlay() || slot < 0 || slot >= kHandSize) return {};
    const HandArray& hand = state.Hands[state.MySeat];
    const Card card = hand[static_cast<std::size_t>(slot)];
    switch (LegalityOf(state, card)) {
        case CardLegality::SpadesNotBroken:
            return PlayFeedback::tr("Spades have not been broken");
        // The suit to follow is read from the card of the seat that led the trick.
        case CardLegality::MustFollowSuit:
            return PlayFeedback::tr("Follow suit: you hold a %1")
                .arg(SuitWord(SuitOf(state.TrickCards[state.TrickLeader])));
        case CardLegality::Legal:
        case CardLegality::NoCard:
            break;
    }
    return {};
}

QString PassRefusal(const GameState& state, int chosen) {
    const int wanted = state.Rules.PassCount;
    // While the received cards are shown nothing is being chosen, so no number is refused.
    if (state.ReceivedShown || chosen == wanted) return {};
    if (wanted == 1) return PlayFeedback::tr("Choose 1 card to pass");
    return PlayFeedback::tr("Choose %1 cards to pass").arg(wanted);
}

int TurnSeat(const GameState& state) {
    const bool seat = state.CurrentSeat >= 1 && state.CurrentSeat <= kPlayerSeats;
    if (!seat || state.GameOver || state.Stage.HandOver()) return 0;
    // A host's turn counts only while the game is running. A client needs a live connection and
    // must have heard of the turn, or a seat number it merely holds would be taken for one.
    if (state.Hosting) return state.RunState == RunState::Running ? state.CurrentSeat : 0;
    return state.ClientConnected() && state.Client.TurnHeard ? state.CurrentSeat : 0;
}

}  // namespace trumbello
