#pragma once

namespace trumbello {

struct Table;

// One pass of the game driver on the host. Returns true when the pass did
// something, so the caller schedules another; false when the table waits.
bool DriverPass(Table& table);

void StartHand(Table& table);
void ResetHand(Table& table);

}  // namespace trumbello
