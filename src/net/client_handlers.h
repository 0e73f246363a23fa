#pragma once

namespace trumbello {

struct GamePacket;
struct Table;

// The client's handler of each host command. Each checks every value it takes
// from the packet before it changes anything, and returns false (having
// changed nothing) when one is out of range. HandleClientPacket dispatches.

// The table as a whole.
bool OnChatLine(Table& table, const GamePacket& packet);   // PCHAT
bool OnSound(Table& table, const GamePacket& packet);      // SOUND
bool OnNotice(Table& table, const GamePacket& packet);     // MSGBOX
bool OnPing(Table& table, const GamePacket& packet);       // PING
bool OnWhoList(Table& table, const GamePacket& packet);    // WHO
bool OnWatchOn(Table& table, const GamePacket& packet);    // WATCHON
bool OnWatchOff(Table& table, const GamePacket& packet);   // WATCHOFF
bool OnSeatKinds(Table& table, const GamePacket& packet);  // PTYPE
bool OnNames(Table& table, const GamePacket& packet);      // NAMES
bool OnStartInfo(Table& table, const GamePacket& packet);  // STARTINFO
bool OnYouAre(Table& table, const GamePacket& packet);     // YOUARE
bool OnYouJoin(Table& table, const GamePacket& packet);    // YOUJOIN

// Scores and the end of a hand or game.
bool OnHistory(Table& table, const GamePacket& packet);      // HISTORY
bool OnScoreUpdate(Table& table, const GamePacket& packet);  // SCOREUPDATE
bool OnHandSummary(Table& table, const GamePacket& packet);  // AFTER
bool OnWinner(Table& table, const GamePacket& packet);       // THEWINNER

// The running hand.
bool OnResetHand(Table& table, const GamePacket& packet);      // RESET
bool OnOwnHand(Table& table, const GamePacket& packet);        // HERE
bool OnWatchedHand(Table& table, const GamePacket& packet);    // MYHAND
bool OnBidLabels(Table& table, const GamePacket& packet);      // BIDS
bool OnBid(Table& table, const GamePacket& packet);            // BIDINFO
bool OnReceivedCards(Table& table, const GamePacket& packet);  // LOOKIE
bool OnTurn(Table& table, const GamePacket& packet);           // TURN
bool OnMove(Table& table, const GamePacket& packet);           // MOVE
bool OnTrickResult(Table& table, const GamePacket& packet);    // ANI

}  // namespace trumbello
