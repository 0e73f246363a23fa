/*
 * Formats points, bids and penalties as column text, reading the state or the rules without
 * changing them. Hand lines get their columns by padding each part to a width, while penalty lines
 * start with a fixed run of spaces.
 */
#include "engine/score_lines.h"

#include <array>

#include "engine/game_state.h"

namespace trumbello {
namespace {

constexpr std::size_t kRedColumn = 37;
// Index 0 is unused. Each indent lies one space right of the columns 0, 19, 37 and 53 that the
// widths in `IndividualHandLine` make.
constexpr std::array<std::size_t, kPlayerSeats + 1> kSeatPenaltyIndent{0, 1, 20, 38, 54};

std::string PadRight(std::string text, std::size_t width) {
    // The test also keeps the unsigned subtraction from wrapping.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string TeamBids(const GameState& state, int team) {
    return " (" + state.Tally[team].Bid + "/" + state.Tally[team + 1].Bid + ")";
}

std::string SeatResult(const GameState& state, int seat) {
    return std::to_string(state.HandPoints[seat]) + "(" + state.Tally[seat].Bid + ")";
}

}  // namespace

std::string PartnershipHandLine(const GameState& state) {
    // For 61 points and bids 4 and 2, five spaces and the number make 7 characters, padded to 9;
    // the bids add 6, and the 15 are then padded to 37.
    const std::string blue =
        PadRight("     " + std::to_string(state.HandPoints[1]), 9) + TeamBids(state, 1);
    return PadRight(blue, kRedColumn) + PadRight(std::to_string(state.HandPoints[3]), 4) +
           TeamBids(state, 3);
}

// The penalty stands where the team's hand points stand in the hand lines.
std::string TeamPenaltyLine(const HouseRules& rules, int team) {
    const std::string penalty = "-" + std::to_string(rules.BagPenaltyPoints) + " (" +
                                std::to_string(rules.BagLimit) + " bag penalty)";
    return std::string(team == 1 ? 5 : kRedColumn, ' ') + penalty;
}

std::string IndividualHandLine(const GameState& state) {
    return PadRight("  " + SeatResult(state, 1), 19) + PadRight(SeatResult(state, 2), 18) +
           PadRight(SeatResult(state, 3), 16) + SeatResult(state, 4);
}

std::string SeatPenaltyLine(const HouseRules& rules, int seat) {
    return std::string(kSeatPenaltyIndent[seat], ' ') + "-" +
           std::to_string(rules.BagPenaltyPoints) + " (" + std::to_string(rules.BagLimit) +
           " bags)";
}

}  // namespace trumbello
