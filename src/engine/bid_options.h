#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trumbello {

struct GameState;
struct Table;

// Every bid text the bid panel would accept from `seat` at this moment: the
// house rules, the bid permissions and the minimum team bid all applied.
std::vector<std::string> PanelBids(const GameState& state, int seat);

// A "MYBID" from a client at the host: recorded only during bidding, from the
// seat to act, and only a bid its panel would accept. Returns whether recorded.
bool HandleClientBid(Table& table, int seat, const std::string& bid);

}  // namespace trumbello
