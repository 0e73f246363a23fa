#pragma once

namespace trumbello {

struct Table;

// "WATCHON" with the names of the human spectators (slot k for seat k + 5,
// empty for a seat without a human) to every human, or "WATCHOFF" when
// `on` is false.
void SendWatchers(Table& table, bool on);

}  // namespace trumbello
