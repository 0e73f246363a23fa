#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "ai/expert/computer_kind.h"
#include "engine/game_log.h"

namespace trumbello {
struct GameState;
}

namespace trumbello::sim {

// Writes a game as JSON Lines, one object per event, to a file (or nowhere).
// Counts the hands of the game and stops the game after `maxHands` hands: the
// deal that would start the next one is not written and `Stopped` turns true.
class JsonGameLog : public GameLog {
  public:
    JsonGameLog(const GameState& state, std::FILE* out, int maxHands);

    // The "game" line names each Expert seat's search only when one solves.
    void StartGame(int game, std::uint64_t seed, const SeatKinds& computers,
                   const SeatSearches& searches);
    bool Stopped() const { return stopped_; }
    int Hands() const { return hands_; }
    GameResult Result() const { return result_; }

    void Dealt() override;
    void BidRecorded(int seat, std::string_view bid) override;
    void Passed(int seat, std::span<const Card> cards) override;
    void Exchanged() override;
    void CardPlayed(int seat, Card card) override;
    void TrickWon(int winner) override;
    void HandScored(std::string_view lines) override;
    void GameEnded(GameResult result) override;

  private:
    // Writes the line `build` makes; builds nothing when there is no file.
    template <typename Build>
    void Emit(Build build);

    const GameState& state_;
    std::FILE* out_;
    int maxHands_;
    int hands_ = 0;
    GameResult result_ = GameResult::GoesOn;
    bool stopped_ = false;
};

}  // namespace trumbello::sim
