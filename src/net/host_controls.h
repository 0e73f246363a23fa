#pragma once

#include <string_view>

namespace trumbello {

struct GameState;
struct Table;

// The buttons of the host's "Host Options" window, numbered as the window's
// button array; each acts on the person selected in the who list.
enum class HostControl {
    Cancel = 0,
    Kick = 1,
    Info = 2,
    Mute = 3,
    Resynch = 4,
    SeatNorth = 5,
    SeatEast = 6,
    SeatWest = 7,
    WakeUp = 8,
    Ping = 9,
};

// The seat a who-list entry names: the first of seats 2..20 whose name equals
// it without regard to case; 0 when none does.
int SeatOfEntry(const GameState& state, std::string_view entry);

// Whether a button is enabled as the window opens: during a game a seat
// button is not when a person holds that seat.
bool HostControlEnabled(const GameState& state, HostControl control);

// What a button does for the who-list entry `entry`:
// - Kick: the person is told, its connection closes and a computer player
//   takes the seat as on a departure; the kick holds for the person's
//   address (HoldKick); the host and computer players refuse.
// - Info: the person's address, connection, mute state and seat, in the
//   host's own chat window.
// - Mute: toggles whether the host drops the person's chat and sounds, and
//   tells the table.
// - Resynch: the game hands a player its current turn again.
// - Seat North/East/West: a spectator takes that player seat (SeatSpectator).
// - Wake Up!: the "WAKEUP" sound here and at that person's program only.
// - Ping: "PING" to the person, whose "PREP" shows in the host's chat.
// An entry that names no seat changes nothing. Returns whether the window
// closes: always, except for a Resynch that finds no player.
bool ApplyHostControl(Table& table, HostControl control, std::string_view entry);

// A client's gesture on the who list: a spectator asks the host to watch the
// hand of the person `entry` names ("REQUEST", without the host's leading
// "@"); a seated player, or the host, sends nothing. Returns whether it sent.
bool RequestToWatch(Table& table, std::string_view entry);

}  // namespace trumbello
