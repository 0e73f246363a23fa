#pragma once

class QDir;

namespace trumbello {

class CardPictures;
class SoundPlayer;

// Pictures of a table with people at it: the host's window with a person in
// seat 2, computer players in seats 3 and 4, a spectator, the who list and the
// spectator eye held open ("people-at-the-table.png"), and that spectator's
// own window watching the host's hand ("spectator.png"); then, the game
// played on by the computer, the spectator watching bob's hand in the middle
// of a hand ("spectator-midhand.png") and bob's window once he dropped out and
// came back to his seat, his turn to play ("returned-player.png"). The three
// programs are three table windows of this process, joined over 127.0.0.1.
bool SavePeopleAtTheTable(CardPictures& pictures, SoundPlayer& sounds, const QDir& folder);

}  // namespace trumbello
