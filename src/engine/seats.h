#pragma once

#include <string_view>

namespace trumbello {

// Seats 1..4 are the players (1 is the host's own), 5..20 spectators.
// Turns go 1, 3, 2, 4. With partners seats 1+2 are the Blue Team and 3+4 the
// Red Team; without partners each seat plays alone under its own colour.
inline constexpr int kPlayerSeats = 4;
inline constexpr int kMaxSeats = 20;

// The seat after `seat` in turn order; any other value comes back unchanged.
constexpr int NextSeat(int seat) {
    switch (seat) {
        case 1:
            return 3;
        case 3:
            return 2;
        case 2:
            return 4;
        case 4:
            return 1;
        default:
            return seat;
    }
}

constexpr int PartnerOf(int seat, bool withPartners) {
    if (!withPartners) return seat;
    switch (seat) {
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            return 4;
        case 4:
            return 3;
        default:
            return seat;
    }
}

// The seat that holds a team's score, bags and penalty: 1 for Blue, 3 for Red.
constexpr int TeamSeat(int seat) {
    return seat <= 2 ? 1 : 3;
}

constexpr std::string_view TeamName(int seat) {
    switch (seat) {
        case 1:
            return "Blue Team";
        case 2:
            return "Red Team";
        case 3:
            return "Purple Team";
        case 4:
            return "Green Team";
        default:
            return "";
    }
}

}  // namespace trumbello
