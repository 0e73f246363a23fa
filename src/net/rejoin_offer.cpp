/*
 * Lets a player who left a running game take back the seat that a computer now plays. A newcomer
 * among the spectators is matched by name with the departed players, and the match waits in the
 * spectator's OfferedSeat, where 0 means no offer. Offers are put to the player at this table
 * later, and a yes moves the spectator.
 */
#include "net/rejoin_offer.h"

#include <string>

#include "engine/table.h"
#include "engine/user_text.h"
#include "net/spectator_seating.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

constexpr int kFirstSpectatorSeat = kPlayerSeats + 1;

// Checked both before the question and after it, since either seat or the game itself may have
// changed.
bool StillOffered(const GameState& state, int spectator, int seat) {
    return state.GameStarted && IsHuman(state.Seats[spectator]) && IsComputer(state.Seats[seat]);
}

}  // namespace

void NoteReturningPlayer(GameState& state, int seat) {
    if (!state.GameStarted || seat <= kPlayerSeats) return;
    const std::string name = AsciiUpper(state.Seats[seat].Name);
    // Starts at 2 because seat 1 is the host's own.
    for (int player = 2; player <= kPlayerSeats; ++player) {
        SeatInfo& info = state.Seats[player];
        if (!IsComputer(info) || info.DepartedName.empty()) continue;
        if (AsciiUpper(info.DepartedName) != name) continue;
        // A departed name is good for one offer: a second newcomer with the same name finds no
        // match.
        info.DepartedName.clear();
        state.Seats[seat].OfferedSeat = player;
        return;
    }
}

bool SeatOffersPending(const GameState& state) {
    for (int spectator = kFirstSpectatorSeat; spectator <= kMaxSeats; ++spectator) {
        if (state.Seats[spectator].OfferedSeat > 0) return true;
    }
    return false;
}

bool OfferSeatsBack(Table& table) {
    GameState& state = table.State;
    bool seated = false;
    for (int spectator = kFirstSpectatorSeat; spectator <= kMaxSeats; ++spectator) {
        const int seat = state.Seats[spectator].OfferedSeat;
        if (seat == 0) continue;
        // Cleared before asking, so a refused or outdated offer is not raised again.
        state.Seats[spectator].OfferedSeat = 0;
        if (!StillOffered(state, spectator, seat)) continue;
        // Copied so that, after the question, a different person in this spectator seat is
        // noticed.
        const std::string name = state.Seats[spectator].Name;
        const bool yes = table.Ask.AskYesNo(
            ComposeText("Prompts", USER_TEXT("Prompts", "%1 is back. Give %1 the seat again?"),
                        {name}),
            0);
        // The question may have let the table change meanwhile.
        if (!yes || !StillOffered(state, spectator, seat) || state.Seats[spectator].Name != name) {
            continue;
        }
        MoveSpectatorIntoSeat(table, spectator, seat);
        seated = true;
    }
    return seated;
}

}  // namespace trumbello
