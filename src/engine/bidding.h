#pragma once

#include <string>
#include <string_view>

#include "engine/bid_options.h"
#include "engine/bid_text.h"

namespace trumbello {

struct GameState;
struct Table;

BidPermissionFlags BidPermissionsFor(const GameState& state, int seat);
// Fills BidPermissions for CurrentSeat.
void ComputeBidPermissions(GameState& state);
// The least bid that lets the bidder's team reach the minimum team bid (0 if none).
int NeededBidFor(const GameState& state, int seat);
// With partners, `CurrentSeat` takes on its partner's team bid, if it holds
// one; whether it did.
bool CopyTeamBid(GameState& state);
void RecordBid(Table& table, int seat);
int BidFontSize(std::string_view bid);
void FindHighBidder(GameState& state);
// Whether all four players have a bid recorded.
bool EveryoneHasBid(const GameState& state);

// The local player's bid: `listText` is the bid list's text. Returns false when
// the panel refuses the press or the player does not confirm it (the panel stays open).
bool LocalBid(Table& table, BidButton button, std::string_view listText);
// The same bid without the confirmation question (the player's preference to
// confirm bids does not apply): recorded on the host, sent as "MYBID" by a
// client connected to a host; refused anywhere else.
bool SubmitLocalBid(Table& table, BidButton button, std::string_view listText);

// A bid of `seat` accepted at the host (its own player, or a client's "MYBID").
void AcceptBid(Table& table, int seat, const std::string& bid);

}  // namespace trumbello
