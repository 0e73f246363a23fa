#pragma once

#include <string>

namespace trumbello {

struct GameState;
struct HouseRules;

// The texts of the score-history lines, without their line end. Columns are
// made by padding with spaces on the right; a text wider than its column is
// written in full and shifts what follows.

// Blue's points and bids in the first column, Red's from column 37:
// "     61   (4/2)                      -80  (4/4)".
std::string PartnershipHandLine(const GameState& state);

// The bag penalty of team 1 (Blue), "     -100 (10 bag penalty)", or of team 3
// (Red), the same text behind 37 spaces.
std::string TeamPenaltyLine(const HouseRules& rules, int team);

// Every seat's points and bid in its column:
// "  40(4)            -70(7)            21(2)           100(NIL)".
std::string IndividualHandLine(const GameState& state);

// The bag penalty of one seat 1..4 in that seat's column: " -100 (10 bags)" for seat 1.
std::string SeatPenaltyLine(const HouseRules& rules, int seat);

}  // namespace trumbello
