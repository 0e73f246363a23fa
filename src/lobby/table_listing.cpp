/*
 * Turns a host's GameState into its two advertising texts without changing it: a short entry line,
 * and the rule digits followed by scores laid out per partnership or per seat.
 */
#include "lobby/table_listing.h"

#include "engine/game_state.h"

namespace trumbello {
namespace {

// Only 1 counts as on: a flag of 2 also gives '0', so each rule stays one character wide.
char Digit(int flag) {
    return flag == 1 ? '1' : '0';
}

// One score stands for each pair, read at its first seat: Tally[1] for seats 1 and 2, Tally[3] for
// 3 and 4.
std::string PartnersScores(const GameState& state) {
    const auto& seats = state.Seats;
    return "    BLUE(" + seats[1].Name + "," + seats[2].Name +
           ") : " + std::to_string(state.Tally[1].Score) + "   vs. RED(" + seats[3].Name + "," +
           seats[4].Name + ") : " + std::to_string(state.Tally[3].Score);
}

std::string SeatScores(const GameState& state) {
    static constexpr std::string_view kOpenings[] = {"   BLUE(", "    RED(", "    PURPLE(",
                                                     "    GREEN("};
    std::string text;
    for (int seat = 1; seat <= 4; ++seat) {
        text.append(kOpenings[seat - 1]);
        text += state.Seats[seat].Name + ") Score: " + std::to_string(state.Tally[seat].Score);
        text += seat == 2 ? "    " : "   ";
    }
    return text;
}

}  // namespace

std::string ListingEntryText(const GameState& state, std::string_view nickname) {
    std::string names;
    // Starts at seat 2 because the nickname stands for the host; with no other human the brackets
    // stay empty, as in "ann's Table () [Waiting]".
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (!IsHuman(state.Seats[seat])) continue;
        if (!names.empty()) names += ",";
        names += state.Seats[seat].Name;
    }
    return std::string(nickname) + "'s Table (" + names + ") " +
           (state.GameStarted ? "[Playing]" : "[Waiting]");
}

std::string GameInfoText(const GameState& state) {
    const HouseRules& rules = state.Rules;
    std::string text{Digit(rules.SandbaggingOn), Digit(rules.PassingOn), Digit(rules.UseJokers),
                     Digit(rules.PlayWithPartners), ' '};
    if (!state.GameStarted) return text + "     This game has not started.";
    return text + (state.Partners() ? PartnersScores(state) : SeatScores(state));
}

}  // namespace trumbello
