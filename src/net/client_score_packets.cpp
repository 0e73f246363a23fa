// The client's handling of scores: the score history, the scores and bags
// after each hand, the hand summary and the end of the game.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/game_end.h"
#include "engine/score_lines.h"
#include "engine/table.h"
#include "net/client_handlers.h"
#include "net/client_values.h"

namespace trumbello {
namespace {

// Where "SCOREUPDATE" carries one scoring seat's score and bags.
struct ScoreSlots {
    int Seat;
    int Score;
    int Bags;
};

// With partners Red (kept in seat 3) and Blue (seat 1); without, every seat.
constexpr std::array<ScoreSlots, 2> kTeamScoreSlots{{{3, 0, 3}, {1, 1, 4}}};
constexpr std::array<ScoreSlots, 4> kSeatScoreSlots{{{2, 0, 3}, {1, 1, 4}, {3, 5, 7}, {4, 6, 8}}};

struct SeatScore {
    int Seat;
    int Score;
    int Bags;
};

// Every score and bag count the packet carries, or nothing if one is unreadable.
template <std::size_t N>
std::optional<std::array<SeatScore, N>> ReadScores(const GamePacket& packet,
                                                   const std::array<ScoreSlots, N>& layout) {
    std::array<SeatScore, N> scores{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto score = ScoreSlot(packet, layout[i].Score);
        const auto bags = ParseBags(packet.Params[static_cast<std::size_t>(layout[i].Bags)]);
        if (!score || !bags) return std::nullopt;
        scores[i] = {layout[i].Seat, *score, *bags};
    }
    return scores;
}

template <std::size_t N>
void ShowScores(Table& table, const std::array<SeatScore, N>& scores) {
    for (const SeatScore& entry : scores) {
        SeatTally& tally = table.State.Tally[static_cast<std::size_t>(entry.Seat)];
        tally.ScoreChange = entry.Score - tally.Score;
        tally.Score = entry.Score;
        tally.Bags = entry.Bags;
        table.View.SetScoreLabel(entry.Seat, entry.Score);
        table.View.SetBagLabel(entry.Seat, entry.Bags);
    }
}

template <std::size_t N>
bool UpdateScores(Table& table, const GamePacket& packet, const std::array<ScoreSlots, N>& layout) {
    const auto scores = ReadScores(packet, layout);
    if (!scores) return false;
    ShowScores(table, *scores);
    return true;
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
bool OnHistory(Table& table, const GamePacket& packet) {
    GameState& state = table.State;
    std::string history = packet.Text;
    if (!history.empty() && !history.ends_with(kLineEnd)) history += kLineEnd;
    History(state) = history;
    CountPenalties(state, history);
    table.View.HistoryChanged(state.Partners());
    return true;
}

bool OnScoreUpdate(Table& table, const GamePacket& packet) {
    GameState& state = table.State;
    const bool partners = state.Partners();
    const bool read = partners ? UpdateScores(table, packet, kTeamScoreSlots)
                               : UpdateScores(table, packet, kSeatScoreSlots);
    if (!read) return false;
    state.ScoreLine = packet.Params[2];
    History(state) += state.ScoreLine;
    table.View.HistoryChanged(partners);
    table.View.SetSheetTotals(partners);
    if (state.GameOver) table.View.BringScoreSheetToFront(partners);
    return true;
}

bool OnHandSummary(Table& table, const GamePacket& packet) {
    GameState& state = table.State;
    const bool partners = state.Partners();
    std::array<SeatTally, kPlayerSeats + 1> tally = state.Tally;
    std::array<int, kPlayerSeats + 1> points = state.HandPoints;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const std::string& bid = packet.Params[static_cast<std::size_t>(seat - 1)];
        const auto caught = SlotNumber(packet, seat + 3, 0, kHandSize);
        if (!(bid.empty() || IsBidText(bid)) || !caught) return false;
        tally[seat].Bid = bid;
        tally[seat].Caught = *caught;
    }
    const std::span<const int> scored =
        partners ? std::span<const int>(kTeamSeats) : std::span<const int>(kEverySeat);
    for (std::size_t i = 0; i < scored.size(); ++i) {
        const auto handPoints = ScoreSlot(packet, static_cast<int>(8 + i));
        if (!handPoints) return false;
        const auto side = static_cast<std::size_t>(scored[i]);
        points[side] = *handPoints;
        if (partners) {
            const auto penalty = ScoreSlot(packet, static_cast<int>(10 + i));
            if (!penalty) return false;
            tally[side].BagPenalty = *penalty;
        }
        if (PaidPenalty(state, tally[side], *handPoints)) ++tally[side].Penalties;
    }
    state.Tally = tally;
    state.HandPoints = points;
    table.View.ShowHandReport(partners);
    return true;
}

bool OnWinner(Table& table, const GamePacket& packet) {
    const auto result = SlotNumber(packet, 0, static_cast<int>(GameResult::BlueWins),
                                   static_cast<int>(GameResult::IndividualOver));
    if (!result) return false;
    ShowGameOver(table, static_cast<GameResult>(*result));
    return true;
}

}  // namespace trumbello
