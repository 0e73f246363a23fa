#pragma once

namespace trumbello {

struct Table;

// A saved game (or a decision taken back) just restored into the table's
// state: the table shows it as it stood (seats, bid lines, scores, the score
// sheets, the hand face up, the cards of the trick) and the local seat's turn,
// open when it was saved, is handed out again by the next pass of the driver,
// so that its bid panel, pass button or turn mark show. Nothing of the game
// changes.
void ShowResumedGame(Table& table);

}  // namespace trumbello
