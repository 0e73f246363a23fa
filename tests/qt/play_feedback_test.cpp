// The words the table gives the player: card names, refusals, whose turn it is.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/game_state.h"
#include "table/play_feedback.h"

namespace trumbello {
namespace {

struct NameCase {
    Card card;
    const char* name;
};

TEST(PlayFeedback, CardsAreNamedAsPlayersSayThem) {
    for (const NameCase& c :
         {NameCase{1, "2 of clubs"}, NameCase{9, "10 of clubs"}, NameCase{10, "jack of clubs"},
          NameCase{26, "ace of spades"}, NameCase{27, "2 of diamonds"},
          NameCase{50, "queen of hearts"}, NameCase{51, "king of hearts"},
          NameCase{53, "little joker"}, NameCase{54, "big joker"}, NameCase{0, ""},
          NameCase{-1, ""}, NameCase{55, ""}, NameCase{58, ""}}) {
        EXPECT_EQ(CardName(c.card), c.name) << c.card;
    }
}

// Clubs 1..13, spades 14..26, diamonds 27..39, hearts 40..52 (deuce to ace).
constexpr Card kTwoOfClubs = 1;
constexpr Card kKingOfSpades = 25;
constexpr Card kFiveOfDiamonds = 30;
constexpr Card kQueenOfHearts = 50;

struct RefusalCase {
    const char* what;
    std::initializer_list<Card> hand;
    int leader;  // the seat that led the trick; 1: the local player leads
    Card led;    // the card the leader played (none when the local player leads)
    int spadesBroken;
    bool localTurn;
    const char* refusal;  // for the first card of the hand
};

TEST(PlayFeedback, ARefusedCardSaysWhy) {
    const RefusalCase cases[] = {
        {"a spade led before spades are broken",
         {kKingOfSpades, kQueenOfHearts},
         1,
         0,
         0,
         true,
         "Spades have not been broken"},
        {"a joker led before spades are broken",
         {kHighJoker, kTwoOfClubs},
         1,
         0,
         0,
         true,
         "Spades have not been broken"},
        {"a spade led once broken", {kKingOfSpades, kQueenOfHearts}, 1, 0, 1, true, ""},
        {"a spade led from spades only", {kKingOfSpades, kHighJoker}, 1, 0, 0, true, ""},
        {"a club on a heart, hearts held",
         {kTwoOfClubs, kQueenOfHearts},
         3,
         41,
         0,
         true,
         "Follow suit: you hold a heart"},
        {"a heart on a joker, spades held",
         {kQueenOfHearts, kKingOfSpades},
         2,
         kLowJoker,
         0,
         true,
         "Follow suit: you hold a spade"},
        {"a heart on a diamond, diamonds held",
         {kQueenOfHearts, kFiveOfDiamonds},
         4,
         28,
         1,
         true,
         "Follow suit: you hold a diamond"},
        {"a spade on a club, no club held", {kKingOfSpades, kQueenOfHearts}, 3, 5, 0, true, ""},
        {"the suit led", {kQueenOfHearts, kTwoOfClubs}, 3, 41, 0, true, ""},
        {"not the local turn", {kTwoOfClubs, kQueenOfHearts}, 3, 41, 0, false, ""},
    };
    for (const RefusalCase& c : cases) {
        GameState state;
        state.MySeat = state.CurrentSeat = 1;
        state.Stage = HandStage::Tricks(2);
        state.LocalTurn = c.localTurn;
        state.TrickLeader = c.leader;
        state.SpadesBroken = c.spadesBroken;
        state.Hands[1].fill(kGoneCard);
        std::copy(c.hand.begin(), c.hand.end(), state.Hands[1].begin());
        if (c.leader != 1) state.TrickCards[c.leader] = c.led;
        EXPECT_EQ(CardRefusal(state, 0), c.refusal) << c.what;
    }
}

TEST(PlayFeedback, ARefusedPassSaysHowManyCards) {
    GameState state;
    state.Rules.PassCount = 3;
    EXPECT_EQ(PassRefusal(state, 2), "Choose 3 cards to pass");
    EXPECT_EQ(PassRefusal(state, 0), "Choose 3 cards to pass");
    EXPECT_EQ(PassRefusal(state, 3), "");
    state.Rules.PassCount = 1;
    EXPECT_EQ(PassRefusal(state, 2), "Choose 1 card to pass");
    state.ReceivedShown = true;  // the button reads "OK": nothing to choose
    EXPECT_EQ(PassRefusal(state, 0), "");
}

TEST(PlayFeedback, TheTurnRunsOnlyWhileAHandIsPlayed) {
    GameState state;
    state.CurrentSeat = 3;
    EXPECT_EQ(TurnSeat(state), 0);  // no table
    state.Hosting = true;
    EXPECT_EQ(TurnSeat(state), 0);  // hosting, not started
    state.RunState = RunState::Running;
    state.Stage = HandStage::Bidding();
    EXPECT_EQ(TurnSeat(state), 3);
    state.Stage = HandStage::Tricks(13);
    EXPECT_EQ(TurnSeat(state), 0);  // the hand is being scored
    state.Stage = HandStage::Tricks(4);
    state.GameOver = true;
    EXPECT_EQ(TurnSeat(state), 0);

    // A joined table, a player's or a spectator's alike, holding no cards.
    GameState client;
    client.Client.Phase = ClientState::Seated;
    client.CurrentSeat = 2;
    EXPECT_EQ(TurnSeat(client), 0);  // no turn given yet
    client.Client.TurnHeard = true;
    EXPECT_EQ(TurnSeat(client), 2);
}

}  // namespace
}  // namespace trumbello
