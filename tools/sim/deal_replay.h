#pragma once

#include <vector>

#include "engine/game_log.h"
#include "engine/game_state.h"

namespace trumbello::sim {

// Duplicate play: remembers the deals of one game, then deals them again in
// the next with every hand moved one seat on in turn order, before anyone
// sees them. Every event goes on to the log behind it.
class DealReplay : public GameLog {
  public:
    DealReplay(GameState& state, GameLog& next) : state_(state), next_(next) {}

    // The coming game's deals are remembered (and earlier ones forgotten).
    void Record();
    // The coming game is dealt the remembered hands, moved on; once they run
    // out its further hands are dealt afresh.
    void Replay();

    void Dealt() override;
    void BidRecorded(int seat, std::string_view bid) override { next_.BidRecorded(seat, bid); }
    void Passed(int seat, std::span<const Card> cards) override { next_.Passed(seat, cards); }
    void Exchanged() override { next_.Exchanged(); }
    void CardPlayed(int seat, Card card) override { next_.CardPlayed(seat, card); }
    void TrickWon(int winner) override { next_.TrickWon(winner); }
    void HandScored(std::string_view lines) override { next_.HandScored(lines); }
    void GameEnded(GameResult result) override { next_.GameEnded(result); }

  private:
    using Deal = std::array<HandArray, kPlayerSeats + 1>;

    GameState& state_;
    GameLog& next_;
    std::vector<Deal> deals_;
    bool replaying_ = false;
    std::size_t next_deal_ = 0;
};

}  // namespace trumbello::sim
