#pragma once

#include <optional>

#include "protocol/client_messages.h"
#include "protocol/table_messages.h"

namespace trumbello {

struct Table;

// The host's handlers of single client commands, after HandleHostPacket has
// checked that `seat` (2..20) is served by `connection` and sent the packet,
// and decoded it.

// "MYSTATUS" from a seat still waiting to be named.
void HandleJoinStatus(Table& table, int seat, int connection, const protocol::MyStatus& status);
// "MYBID", "MYPASS" and "MYMOVE"; one that did not decode is nothing, and the
// seat to act is asked again as for any decision it may not make.
void HandleDecision(Table& table, int seat, const std::optional<protocol::MyBid>& bid);
void HandleDecision(Table& table, int seat, const std::optional<protocol::MyPass>& pass);
void HandleDecision(Table& table, int seat, const std::optional<protocol::MyMove>& move);
// "PCHAT", "SREQ", "REQUEST" and "PREP".
void HandleTableChat(Table& table, int seat, const protocol::ChatLine& chat);
void HandleSoundRequest(Table& table, int seat, const protocol::SoundRequest& request);
void HandleWatchRequest(Table& table, int seat, const protocol::WatchRequest& request);
void HandlePingReply(Table& table, int seat, const protocol::PingReply& reply);

}  // namespace trumbello
