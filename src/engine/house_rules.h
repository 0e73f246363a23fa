#pragma once

namespace trumbello {

// The host's rules for one game, as the engine reads them. Flags are 1 or 0;
// the defaults are those the house-rules dialog shows on first use.
struct HouseRules {
    int PlayWithPartners = 1;
    int AllowBlindNil = 1;
    int AllowBlind6 = 1;
    int AllowBlind5 = 1;
    int AllowBlindMoon = 1;
    int AllowShootMoon = 1;
    int AllowTenFor200 = 1;
    int AllowOneBids = 1;
    int AllowZeroBids = 0;
    int HighBidderLeads = 0;
    int UseJokers = 0;
    int CountBagsWonByNil = 1;
    int SandbaggingOn = 0;
    int BagLimit = 10;
    int BagPenaltyPoints = 100;
    int MinimumTeamBidOn = 0;
    int MinimumTeamBid = 4;
    int OvertrickValue = 1;
    int TargetScore = 500;
    int PassingOn = 0;
    int PassCount = 1;

    bool operator==(const HouseRules&) const = default;
};

// Without partners there is no passing and no minimum team bid.
constexpr HouseRules ForcePartnerRules(HouseRules rules) {
    if (rules.PlayWithPartners == 0) {
        rules.PassingOn = 0;
        rules.PassCount = 0;
        rules.MinimumTeamBidOn = 0;
        rules.MinimumTeamBid = 0;
    }
    return rules;
}

}  // namespace trumbello
