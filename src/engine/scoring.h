#pragma once

#include "engine/contract_score.h"

namespace trumbello {

struct GameState;
struct HouseRules;
struct SeatTally;
struct Table;

// Scores the hand just played on the host: hand points, bags, bag penalties,
// score history, the table's score labels, game end. With partners Blue is
// kept in seat 1 and Red in seat 3; without partners every seat scores alone.
void ScorePartnership(Table& table);
void ScoreIndividual(Table& table);

// What the hand just played earns a team (1 Blue, 3 Red) with partners, or
// one seat without, before any bag penalty: the points and the bags.
ContractScore ScoreTeamHand(const GameState& state, int team);
ContractScore ScoreSeatHand(const SeatTally& seat, const HouseRules& rules);

// "SCOREUPDATE": the scores, bags and `ScoreLine`, in the partnership or the
// four-seat form. `target` 0 sends it to every human, else to that connection.
void SendScoreUpdate(Table& table, int target);

// "AFTER" (bids, tricks and points of the hand) to every human, then the hand report.
void SendHandSummary(Table& table);

}  // namespace trumbello
