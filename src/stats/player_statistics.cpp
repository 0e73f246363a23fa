/*
 * Turns the scoring state into one player's game record and adds finished games to the running
 * statistics. AddHand is meant for each scored hand, FinishGame for the end of the game, and
 * AddGame then merges the result. The records are passed by value and returned changed, so a
 * caller must keep what comes back.
 */
#include "stats/player_statistics.h"

#include <algorithm>

#include "engine/game_state.h"
#include "engine/seats.h"

namespace trumbello {
namespace {

constexpr std::string_view kNil = "NIL";
constexpr std::string_view kBlindNil = "Blind Nil";

std::size_t Index(int seat) {
    return static_cast<std::size_t>(seat);
}

// The tally kept for the player's side: the team's with partners.
const SeatTally& SideTally(const GameState& state, int seat) {
    // With partners the score and bags are read at the team's seat, not at the player's own.
    return state.Tally[Index(state.Partners() ? TeamSeat(seat) : seat)];
}

int SideScore(const GameState& state, int seat) {
    return SideTally(state, seat).Score;
}

// A tie is no win: alone, 310 against another player's 310 returns false. With partners only the
// two team tallies, at seats 1 and 3, are compared.
bool Won(const GameState& state, int seat) {
    const int own = SideScore(state, seat);
    if (state.Partners()) return own > SideScore(state, TeamSeat(seat) == 1 ? 3 : 1);
    for (int other = 1; other <= kPlayerSeats; ++other) {
        if (other != seat && SideScore(state, other) >= own) return false;
    }
    return true;
}

}  // namespace

GameRecord AddHand(GameRecord game, const GameState& state, int seat) {
    // A nil belongs to the player who bid it, so this reads the seat's own tally even with
    // partners.
    const SeatTally& own = state.Tally[Index(seat)];
    const bool made = own.Caught == 0;
    if (own.Bid == kNil) {
        ++game.NilBids;
        if (made) ++game.NilsMade;
    } else if (own.Bid == kBlindNil) {
        ++game.BlindNilBids;
        if (made) ++game.BlindNilsMade;
    }
    return game;
}

GameRecord FinishGame(GameRecord game, const GameState& state, int seat) {
    game.Partners = state.Partners();
    game.Won = Won(state, seat);
    game.FinalScore = SideScore(state, seat);
    const SeatTally& side = SideTally(state, seat);
    // Each penalty stands for BagLimit bags already taken off the count: with a limit of 10, 2
    // penalties and 3 bags left give 23.
    game.Bags = side.Bags + state.Rules.BagLimit * side.Penalties;
    return game;
}

PlayerStatistics AddGame(PlayerStatistics statistics, const GameRecord& game) {
    // Returns before any other figure changes, so an undone game affects neither wins nor best and
    // worst scores.
    if (game.Undone) {
        ++statistics.GamesWithUndo;
        return statistics;
    }
    int& games = game.Partners ? statistics.GamesWithPartners : statistics.GamesAlone;
    int& wins = game.Partners ? statistics.WinsWithPartners : statistics.WinsAlone;
    ++games;
    if (game.Won) ++wins;
    // The first game sets both extremes: a first score of -40 becomes best and worst, where
    // starting from 0 would leave the best at 0.
    statistics.BestScore =
        std::max(statistics.BestScore.value_or(game.FinalScore), game.FinalScore);
    statistics.WorstScore =
        std::min(statistics.WorstScore.value_or(game.FinalScore), game.FinalScore);
    statistics.NilBids += game.NilBids;
    statistics.NilsMade += game.NilsMade;
    statistics.BlindNilBids += game.BlindNilBids;
    statistics.BlindNilsMade += game.BlindNilsMade;
    statistics.BagsTaken += game.Bags;
    return statistics;
}

}  // namespace trumbello
