#pragma once

#include "protocol/hand_messages.h"
#include "protocol/score_messages.h"
#include "protocol/start_info.h"
#include "protocol/table_messages.h"
#include "protocol/trick_messages.h"

namespace trumbello {

struct Table;

// The client's handler of each host command, given the decoded value (its
// ranges already checked). Each checks the value against the client's own
// state before it changes anything, and returns false (having changed
// nothing) when it does not fit. HandleClientPacket dispatches.

// The table as a whole.
bool OnChatLine(Table& table, const protocol::ChatLine& chat);
bool OnSound(Table& table, const protocol::Sound& sound);
bool OnNotice(Table& table, const protocol::Notice& notice);
bool OnPing(Table& table, const protocol::Ping& ping);
bool OnWhoList(Table& table, const protocol::WhoList& who);
bool OnWatchOn(Table& table, const protocol::WatchOn& watchers);
bool OnWatchOff(Table& table, const protocol::WatchOff& none);
bool OnSeatKinds(Table& table, const protocol::PlayerKinds& kinds);
bool OnNames(Table& table, const protocol::SeatNames& names);
bool OnStartInfo(Table& table, const protocol::StartInfo& info);
bool OnYouAre(Table& table, const protocol::YouAre& seat);
bool OnYouJoin(Table& table, const protocol::YouJoin& seat);

// Scores and the end of a hand or game.
bool OnHistory(Table& table, const protocol::History& history);
bool OnScoreUpdate(Table& table, const protocol::ScoreUpdate& update);
bool OnHandSummary(Table& table, const protocol::HandSummary& summary);
bool OnWinner(Table& table, const protocol::Winner& winner);

// The running hand.
bool OnResetHand(Table& table, const protocol::ResetHand& reset);
bool OnOwnHand(Table& table, const protocol::OwnHand& hand);
bool OnWatchedHand(Table& table, const protocol::WatchedHand& hand);
bool OnBidLabels(Table& table, const protocol::BidLabels& labels);
bool OnBid(Table& table, const protocol::BidInfo& info);
bool OnReceivedCards(Table& table, const protocol::ReceivedCards& cards);
bool OnTurn(Table& table, const protocol::Turn& turn);
bool OnMove(Table& table, const protocol::Move& move);
bool OnTrickResult(Table& table, const protocol::TrickResult& result);

}  // namespace trumbello
