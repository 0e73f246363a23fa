// The client's handling of scores: the score history, the scores and bags
// after each hand, the hand summary and the end of the game.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/game_end.h"
#include "engine/hand_record.h"
#include "engine/score_lines.h"
#include "engine/table.h"
#include "net/client_handlers.h"

namespace trumbello {
namespace {

// The seats whose score "SCOREUPDATE" carries, in its order of sides: with
// partners Red (kept in seat 3) and Blue (seat 1); without, every seat.
constexpr std::array<int, 2> kTeamSides{3, 1};
constexpr std::array<int, 4> kSeatSides{2, 1, 3, 4};

void ShowScores(Table& table, std::span<const int> seats, const protocol::ScoreUpdate& update) {
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const protocol::SideScore& side = update.Sides[i];
        const int seat = seats[i];
        SeatTally& tally = table.State.Tally[static_cast<std::size_t>(seat)];
        tally.ScoreChange = side.Score - tally.Score;
        tally.Score = side.Score;
        tally.Bags = side.Bags;
        table.View.SetScoreLabel(seat, side.Score);
        table.View.SetBagLabel(seat, side.Bags);
    }
}

std::string& History(GameState& state) {
    return state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
}

// The seats whose hand points "AFTER" carries from slot 8 on, and the seats
// of the bag penalties from slot 10 (with partners only).
constexpr std::array<int, 2> kTeamSeats{1, 3};
constexpr std::array<int, 4> kEverySeat{1, 2, 3, 4};

std::string PenaltyLine(const GameState& state, int seat) {
    return state.Partners() ? TeamPenaltyLine(state.Rules, seat)
                            : SeatPenaltyLine(state.Rules, seat);
}

// The history a joiner receives is the host's sheet, with every bag penalty
// of the game so far written as a line of its own.
void CountPenalties(GameState& state, std::string_view history) {
    const std::span<const int> sides =
        state.Partners() ? std::span<const int>(kTeamSeats) : std::span<const int>(kEverySeat);
    for (const int side : sides) state.Tally[static_cast<std::size_t>(side)].Penalties = 0;
    while (!history.empty()) {
        const std::size_t end = history.find(kLineEnd);
        const std::string_view line = history.substr(0, end);
        for (const int side : sides) {
            if (line == PenaltyLine(state, side))
                ++state.Tally[static_cast<std::size_t>(side)].Penalties;
        }
        history.remove_prefix(end == std::string_view::npos ? history.size()
                                                            : end + kLineEnd.size());
    }
}

// With partners "AFTER" names a team's bag penalty; alone a seat's penalty
// shows as a score that moved by less than the hand's points.
bool PaidPenalty(const GameState& state, const SeatTally& tally, int handPoints) {
    if (state.Partners()) return tally.BagPenalty != 0;
    return state.Rules.SandbaggingOn == 1 &&
           tally.ScoreChange == handPoints - state.Rules.BagPenaltyPoints;
}

}  // namespace

// The host's text arrives without its last line end; the history keeps it,
// so that the next hand's line starts a line of its own.
bool OnHistory(Table& table, const protocol::History& sheet) {
    GameState& state = table.State;
    std::string history = sheet.Sheet;
    if (!history.empty() && !history.ends_with(kLineEnd)) history += kLineEnd;
    History(state) = history;
    CountPenalties(state, history);
    table.View.HistoryChanged(state.Partners());
    return true;
}

bool OnScoreUpdate(Table& table, const protocol::ScoreUpdate& update) {
    GameState& state = table.State;
    const bool partners = state.Partners();
    const std::span<const int> seats =
        partners ? std::span<const int>(kTeamSides) : std::span<const int>(kSeatSides);
    if (update.Sides.size() != seats.size()) return false;
    ShowScores(table, seats, update);
    state.ScoreLine = update.Line;
    History(state) += state.ScoreLine;
    table.View.HistoryChanged(partners);
    table.View.SetSheetTotals(partners);
    if (state.GameOver) table.View.BringScoreSheetToFront(partners);
    return true;
}

// With partners the four figures are Blue's and Red's hand points, then
// their bag penalties; without, every seat's hand points.
bool OnHandSummary(Table& table, const protocol::HandSummary& summary) {
    GameState& state = table.State;
    const bool partners = state.Partners();
    std::array<SeatTally, kPlayerSeats + 1> tally = state.Tally;
    std::array<int, kPlayerSeats + 1> points = state.HandPoints;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        tally[seat].Bid = summary.Bids[static_cast<std::size_t>(seat - 1)];
        tally[seat].Caught = summary.Caught[static_cast<std::size_t>(seat - 1)];
    }
    const std::span<const int> scored =
        partners ? std::span<const int>(kTeamSeats) : std::span<const int>(kEverySeat);
    for (std::size_t i = 0; i < scored.size(); ++i) {
        const int handPoints = summary.Figures[i];
        const auto side = static_cast<std::size_t>(scored[i]);
        points[side] = handPoints;
        if (partners) tally[side].BagPenalty = summary.Figures[i + kTeamSeats.size()];
        if (PaidPenalty(state, tally[side], handPoints)) ++tally[side].Penalties;
    }
    state.Tally = tally;
    state.HandPoints = points;
    KeepHeardHand(state);
    table.View.ShowHandReport(partners);
    return true;
}

bool OnWinner(Table& table, const protocol::Winner& winner) {
    ShowGameOver(table, static_cast<GameResult>(winner.Result));
    return true;
}

}  // namespace trumbello
