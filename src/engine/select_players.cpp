/*
 * Seats the table anew from the host's choice of names. ApplySelectPlayers builds the records of
 * seats 2..20 in a separate array, first the three picks and then the people left over, and copies
 * them back at the end, so the old seating stays readable throughout. `PlacementMark` in the old
 * records links the two steps: 1 is still to be placed, 0 is already picked. Seat 1 is left as it
 * is.
 */
#include "engine/select_players.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/table.h"

namespace trumbello {
namespace {

constexpr int kFirstOtherSeat = 2;
constexpr int kSeatsMovedUp = 3;

using SeatRecords = std::array<SeatInfo, kMaxSeats + 1>;

bool IsCandidate(const SeatInfo& info) {
    return IsHuman(info) || IsComputer(info);
}

SeatInfo NewComputer(Table& table) {
    SeatInfo info;
    info.Name = table.Names.Draw(table.Rng);
    info.Kind = SeatKind::Computer;
    return info;
}

// The record of the first seat not yet picked that offered `name`; a new
// computer player when there is none.
SeatInfo Picked(Table& table, const std::optional<std::string>& name) {
    if (name) {
        for (int seat = kFirstOtherSeat; seat <= kMaxSeats; ++seat) {
            SeatInfo& info = table.State.Seats[seat];
            // The mark lets equal names stand for different seats: with one name in seats 3 and 6,
            // the first pick of it takes 3 and the second takes 6.
            if (info.PlacementMark != 1 || !IsCandidate(info) || info.Name != *name) continue;
            info.PlacementMark = 0;
            return info;
        }
    }
    return NewComputer(table);
}

std::optional<std::string> RedName(const SelectPlayersChoice& choice, std::size_t index) {
    if (index < choice.Red.size()) return choice.Red[index];
    return std::nullopt;
}

// Returns 0 when seats 5..20 are all taken; the caller then leaves the record out.
int FirstFreeSpectatorSeat(const SeatRecords& records) {
    for (int seat = kPlayerSeats + 1; seat <= kMaxSeats; ++seat) {
        if (IsFreeSeat(records[seat])) return seat;
    }
    return 0;
}

// People not picked, and newcomers that have not named themselves yet, go
// three seats up; those it would take past the last seat fill the free
// spectator seats afterwards.
void SeatThoseNotPicked(const SeatRecords& old, SeatRecords& next) {
    std::vector<int> pastTheEnd;
    for (int seat = kFirstOtherSeat; seat <= kMaxSeats; ++seat) {
        const bool person = IsHuman(old[seat]) || IsReservedSeat(old[seat]);
        if (!person || old[seat].PlacementMark != 1) continue;
        // Seat 2 goes to 5 and seat 17 to 20; seats 18, 19 and 20 have to wait. Since all move
        // equally far, no two meet, and none lands on the picks in 2..4.
        if (seat + kSeatsMovedUp <= kMaxSeats) {
            next[seat + kSeatsMovedUp] = old[seat];
        } else {
            pastTheEnd.push_back(seat);
        }
    }
    for (const int seat : pastTheEnd) {
        const int free = FirstFreeSpectatorSeat(next);
        if (free > 0) next[free] = old[seat];
    }
}

// The names in seats 2..20 whose kind is `kind`, in seat order.
std::vector<std::string> NamesOfKind(const GameState& state, SeatKind kind) {
    std::vector<std::string> names;
    for (int seat = kFirstOtherSeat; seat <= kMaxSeats; ++seat) {
        if (state.Seats[seat].Kind == kind) names.push_back(state.Seats[seat].Name);
    }
    return names;
}

}  // namespace

bool OthersJoined(const GameState& state) {
    for (int seat = kFirstOtherSeat; seat <= kMaxSeats; ++seat) {
        if (IsHuman(state.Seats[seat])) return true;
    }
    return false;
}

std::vector<std::string> SelectCandidates(const GameState& state) {
    std::vector<std::string> names = NamesOfKind(state, SeatKind::Human);
    const std::vector<std::string> computers = NamesOfKind(state, SeatKind::Computer);
    names.insert(names.end(), computers.begin(), computers.end());
    return names;
}

SelectPlayersChoice ProposedChoice(const std::vector<std::string>& candidates) {
    SelectPlayersChoice choice;
    if (!candidates.empty()) choice.BluePartner = candidates[0];
    // The bound stops at index 2 or at the end of a shorter list: five candidates give Red numbers
    // 1 and 2, a single one leaves Red empty.
    for (std::size_t index = 1; index < std::min<std::size_t>(candidates.size(), 3); ++index) {
        choice.Red.push_back(candidates[index]);
    }
    return choice;
}

SelectPlayersChoice JoinOrderChoice(const GameState& state) {
    return ProposedChoice(NamesOfKind(state, SeatKind::Human));
}

void ApplySelectPlayers(Table& table, const SelectPlayersChoice& choice) {
    SeatRecords& seats = table.State.Seats;
    // Picked passes over every record whose mark is not 1, so all marks are set before the first
    // pick.
    for (int seat = kFirstOtherSeat; seat <= kMaxSeats; ++seat) seats[seat].PlacementMark = 1;
    SeatRecords next{};
    next[2] = Picked(table, choice.BluePartner);
    next[3] = Picked(table, RedName(choice, 0));
    next[4] = Picked(table, RedName(choice, 1));
    // Runs after the three picks, because it tells the people left over by the marks the picks
    // have cleared.
    SeatThoseNotPicked(seats, next);
    for (int seat = kFirstOtherSeat; seat <= kMaxSeats; ++seat) seats[seat] = next[seat];
}

}  // namespace trumbello
