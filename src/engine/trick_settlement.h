#pragma once

#include <array>

#include "engine/cards.h"
#include "engine/hand_stage.h"
#include "engine/seats.h"

namespace trumbello {

struct GameState;

// Whether all four cards of the trick on the table are down.
bool TrickComplete(const GameState& state);

// Whether a spade (or joker) lies in the trick on the table.
bool SpadeInTrick(const GameState& state);

// What a complete trick settles, worked out from the trick on the table and the
// state around it. The host and a client apply it at their own moments: the
// host names the winner before the trick is swept and clears the table after,
// a client does both after the sweep.
struct TrickSettlement {
    std::array<Card, kPlayerSeats + 1> Trick{};  // the four cards by seat, kept as the last trick
    int Winner = 0;
    Card WinningCard = kNoCard;
    bool SpadesBroken = false;  // once the trick is taken: broken before, or a spade fell in it
    HandStage NextStage;        // the stage once it is taken
    bool HandOver = false;      // it was the hand's last trick
};

// The settlement of the complete trick on the table.
TrickSettlement SettleTrick(const GameState& state);

// The winner's part, as the host applies it before the sweep: the trick kept
// as the last one, the winner's count of tricks, the winner to act next,
// spades broken, the first trick over.
void TakeTrick(GameState& state, const TrickSettlement& settled);

// The table's part, after the sweep: the trick cleared, the winner to lead
// the next one, spades broken, one trick more completed.
void ClearTrick(GameState& state, const TrickSettlement& settled);

}  // namespace trumbello
