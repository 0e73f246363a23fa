#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/expert/computer_kind.h"
#include "ai/expert/expert_computer.h"
#include "ai/spades_computer.h"
#include "engine/driver.h"

namespace trumbello {

struct GameState;

// A decision the next pass of the game driver will ask of a computer seat.
struct DueDecision {
    using Kind = TurnDecision;
    Kind What = Kind::Play;
    int Seat = 0;
    std::uint64_t Position = 0;  // the position it is asked in (PositionKey)
};

// The decision the driver will ask a computer seat for in its next pass, if
// any: a bid, a pass or a card of seats 2..4 on the host's running table.
std::optional<DueDecision> DecisionDue(const GameState& state);

// Identifies a seat's position: its cards, the trick so far, the stage and
// the bids, so a decision thought out for it is used only there.
std::uint64_t PositionKey(const GameState& state, int seat);

// A decision thought out ahead, for one position.
struct PreparedDecision {
    DueDecision For;
    std::string Bid;
    Card Played = kNoCard;
    std::vector<Card> Passed;
};

// Thinks out a due decision with the Expert, on any thread: the state is the
// thinker's own copy, and a card search ends when `stop` turns true.
PreparedDecision ThinkAhead(expert::ExpertPlayer& expert, const GameState& state, DueDecision due,
                            const std::atomic<bool>* stop);

// The computer players of the program's table: classic or Expert, as the
// player prefers. An Expert decision prepared ahead for the very position is
// committed as it stands; any other is thought out on the spot.
class TableComputer : public ComputerPlayer {
  public:
    explicit TableComputer(expert::ExpertSettings settings = {}) : expert_(settings) {}

    void SetKind(ComputerKind kind) { kind_ = kind; }
    ComputerKind Kind() const { return kind_; }
    // The Expert that thinks for the seats: while a thread thinks with it,
    // no decision may be asked for.
    expert::ExpertPlayer& Expert() { return expert_.Player(); }

    void Prepare(PreparedDecision decision) { prepared_ = std::move(decision); }
    bool Prepared(const DueDecision& due) const;

    std::string Bid(Table& table) override;
    void PlayCard(Table& table) override;
    void Pass(Table& table) override;

  private:
    // The prepared decision of this kind for the table's position, once.
    std::optional<PreparedDecision> Take(const Table& table, DueDecision::Kind what);

    ComputerKind kind_ = ComputerKind::Classic;
    SpadesComputer classic_;
    ExpertComputer expert_;
    std::optional<PreparedDecision> prepared_;
};

}  // namespace trumbello
