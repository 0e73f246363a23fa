#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trumbello {

struct GameState;
struct Table;

// What the host picked in "Select Players": the name that joins the host on
// the Blue Team and the Red Team's names in order (only the first two count).
// A missing name, or one that matches no seat, leaves the seat to a computer.
struct SelectPlayersChoice {
    std::optional<std::string> BluePartner;
    std::vector<std::string> Red;

    bool operator==(const SelectPlayersChoice&) const = default;
};

// True when somebody other than the host sits at the table (a human in 2..20):
// the game start then lets the host pick the players.
bool OthersJoined(const GameState& state);

// The names "Select Players" offers: the people in seats 2..20 in seat
// order (which before the start is the order they joined), then the computer
// players in seat order.
std::vector<std::string> SelectCandidates(const GameState& state);

// What "Select Players" proposes from its candidates: the first as the host's
// partner, the next two for the Red Team; people come first, so computer
// players are proposed only for seats no person fills.
SelectPlayersChoice ProposedChoice(const std::vector<std::string>& candidates);

// The choice of a table that starts by itself once enough people joined: the
// first three people, in the order they joined (which is their seat order
// before the start), take seats 2, 3 and 4.
SelectPlayersChoice JoinOrderChoice(const GameState& state);

// Seats 2..20 after the host's choice: the picked seats' records move to
// seats 2..4 (names compared exactly, each seat picked at most once), seats
// nobody fills get a new computer player, and every person not picked
// becomes a spectator three seats higher than before. People for whom that
// seat would lie past 20 take the first free spectator seats instead, in seat
// order, so nobody loses a seat while a spectator seat is free. Computer
// players not picked leave the table.
void ApplySelectPlayers(Table& table, const SelectPlayersChoice& choice);

}  // namespace trumbello
