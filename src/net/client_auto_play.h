#pragma once

namespace trumbello {

struct Table;

// A client whose decisions the computer player makes (the program's
// auto-play): the classic computer player (`Table::Computer`) decides on the
// mirrored state, and the decision goes out exactly as the player's own
// input would send it: the bid through the bid panel's path ("MYBID"), the
// pass through the pass button ("MYPASS"), the card through the card play
// ("MYMOVE"), and the "OK" of the received cards is pressed.
//
// Call it whenever a host packet may have opened the own turn (after each one
// handled). It acts only for a seated client with a decision open and returns
// whether it acted.
bool ClientAutoPlay(Table& table);

}  // namespace trumbello
