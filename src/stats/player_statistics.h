#pragma once

#include <optional>

namespace trumbello {

struct GameState;

// What one game the local player finished at a player seat adds to its
// record. `FinalScore` is the player's side's score at the end: its team's
// with partners, its own without. A game is won with partners when the own
// team ends ahead of the other, without partners when no other player ends
// level with the player or ahead. Nil bids count the player's own bids, in
// the hands it played; bags are those the game's hands gave the player's
// side, as the scoring counts them (before bag penalties), whoever sat there.
struct GameRecord {
    bool Partners = true;
    bool Won = false;
    int FinalScore = 0;
    int NilBids = 0;
    int NilsMade = 0;
    int BlindNilBids = 0;
    int BlindNilsMade = 0;
    int Bags = 0;
    bool Undone = false;  // the player took a decision back during the game

    bool operator==(const GameRecord&) const = default;
};

// The local player's record over every game it has finished. Counts are never
// negative and wins never exceed the games of their kind; the best and worst
// final scores exist once a game has been counted.
struct PlayerStatistics {
    int GamesWithPartners = 0;
    int WinsWithPartners = 0;
    int GamesAlone = 0;
    int WinsAlone = 0;
    std::optional<int> BestScore;
    std::optional<int> WorstScore;
    int NilBids = 0;
    int NilsMade = 0;
    int BlindNilBids = 0;
    int BlindNilsMade = 0;
    int BagsTaken = 0;
    int GamesWithUndo = 0;  // counted apart: such a game adds to none of the above

    bool operator==(const PlayerStatistics&) const = default;
};

// Adds the player's bid in the hand just scored (every seat's bid and tricks
// in `state`) to the game gathered so far for the player at `seat` (1..4).
GameRecord AddHand(GameRecord game, const GameState& state, int seat);

// The game's outcome for the player at `seat`, from the final scores, bags
// and bag penalties in `state`, set on the hands gathered in `game`.
GameRecord FinishGame(GameRecord game, const GameState& state, int seat);

PlayerStatistics AddGame(PlayerStatistics statistics, const GameRecord& game);

}  // namespace trumbello
