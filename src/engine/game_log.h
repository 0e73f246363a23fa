#pragma once

#include <span>
#include <string_view>

#include "engine/cards.h"
#include "engine/game_result.h"

namespace trumbello {

// Hears every step of a game on the host, in the order it happens, for tools
// that record games. Each event comes after the state has changed.
class GameLog {
  public:
    virtual ~GameLog() = default;
    virtual void Dealt() {}
    virtual void BidRecorded(int /*seat*/, std::string_view /*bid*/) {}
    virtual void Passed(int /*seat*/, std::span<const Card> /*cards*/) {}
    virtual void Exchanged() {}
    virtual void CardPlayed(int /*seat*/, Card /*card*/) {}
    virtual void TrickWon(int /*winner*/) {}
    // `lines`: what the hand added to the score history, line ends included.
    virtual void HandScored(std::string_view /*lines*/) {}
    virtual void GameEnded(GameResult /*result*/) {}
};

}  // namespace trumbello
