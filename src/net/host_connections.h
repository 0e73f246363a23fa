#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// The host's side of its connections. `connection` is the index of a client
// socket, 1..20, chosen by the socket layer as the lowest free one; a socket
// accepted beyond those twenty is passed as any other number and refused.

// A new connection was accepted from `peerAddress` (as the socket sees it).
// A connection from an address whose kick holds gets "Sorry, you have been
// kicked from this table." and is closed. Any other gets a seat (before the start the next
// join seat, or once those ran out a seat freed since; during a game the first
// spectator seat 5..20 that is neither human nor reserved), kept for it until
// its "MYSTATUS" for `kNamingSeconds` at least; the doorbell; "TELLME";
// during a game the table as it stands ("STARTINFO", "PTYPE", "NAMES",
// "SCOREUPDATE", "HISTORY", "BIDS"); and the notice that the host allows no
// newcomers when it does not. With no seat left, or past the twentieth
// connection, it gets "Sorry, the table is full." and is closed.
void AcceptConnection(Table& table, int connection, std::string_view peerAddress);

// A newcomer during a game learns the table as it stands: "STARTINFO",
// "PTYPE", "NAMES", "SCOREUPDATE", "HISTORY", "BIDS".
void SendRunningTable(Table& table, int connection);

// The connection closed. Each human seat it served is taken over by a computer
// player: the table is told, the game goes on at once if that seat was to
// act, and the who list, "WHO" and the seat names follow. A seat still waiting
// for its "MYSTATUS" is simply freed.
void HandleDeparture(Table& table, int connection);

// The host dropped the connection because its program stopped reading what
// the table sends (the send cap): the host's own chat says so, then it departs
// as on a close.
void HandleUnreadDeparture(Table& table, int connection);

// Why a computer player takes over a human seat.
enum class SeatLoss { Left, Kicked };

// A computer player takes over human seat `seat` (2..20): the table gets the
// line saying why, the game goes on at once if that seat was to act, and the
// who list, "WHO" and the seat names follow. A kicked person gets that line
// before its connection closes; a player who left during a game is remembered
// by the seat, to be offered it back on returning.
void ComputerTakesOver(Table& table, int seat, SeatLoss loss);

// How long a newcomer's seat stays reserved without its "MYSTATUS": the first
// host tick after that closes it, so a silent newcomer goes 15 to 17 seconds
// after it came.
inline constexpr double kNamingSeconds = 15;

// The host's part of the 2000 ms tick: a newcomer silent for `kNamingSeconds`
// is closed and its seat freed; the connection indicator shows whether
// a remote human sits at the table; the spectator eye appears with "WATCHON"
// to everybody when the first spectator has come and goes with "WATCHOFF"
// when the last has gone, once each.
void HostTick(Table& table);

}  // namespace trumbello
