#pragma once

#include <string_view>

#include "protocol/decode.h"

namespace trumbello::protocol {

// "STARTINFO": the house rules of the game, sent at its start and to a joiner
// during it. The yes/no rules are 0 or 1. `CountBagsWonByNil` is not sent.
struct StartInfo {
    static constexpr std::string_view kCommand = "STARTINFO";
    int AllowBlind6 = 0;
    int AllowBlindNil = 0;
    int AllowBlindMoon = 0;
    int AllowShootMoon = 0;
    int AllowTenFor200 = 0;
    int MinimumTeamBidOn = 0;
    int AllowOneBids = 0;
    int SandbaggingOn = 0;
    int PlayWithPartners = 0;
    int AllowBlind5 = 0;
    int MinimumTeamBid = 0;  // 0..13
    int PassingOn = 0;
    int PassCount = 0;         // 0..6
    int OvertrickValue = 0;    // 0..1,000,000
    int BagLimit = 1;          // 1..1,000,000
    int BagPenaltyPoints = 0;  // 0..1,000,000
    int UseJokers = 0;
    int AllowZeroBids = 0;
    int HighBidderLeads = 0;
    int TargetScore = 1;  // 1..1,000,000, in the text
    bool operator==(const StartInfo&) const = default;
};

GamePacket Encode(const StartInfo& message);
template <>
std::optional<StartInfo> Decode(const GamePacket& packet);

}  // namespace trumbello::protocol
