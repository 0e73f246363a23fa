/*
 * Copies the house rules into the start packet and back through one table of field pairs, so both
 * directions carry exactly the same rules.
 */
#include "engine/start_info_rules.h"

#include <array>

namespace trumbello {
namespace {

// Pointers to members name a field without an object. Both sides are int, so a rule of another
// type does not fit the table.
struct SentRule {
    int HouseRules::*Rule;
    int protocol::StartInfo::*Field;
};

// A new rule needs a row here and a higher count. Too many rows do not compile, but too few leave
// null member pointers at the end, which the loops below would follow. The order of the rows has
// no effect.
constexpr std::array<SentRule, 20> kSentRules{{
    {&HouseRules::AllowBlind6, &protocol::StartInfo::AllowBlind6},
    {&HouseRules::AllowBlindNil, &protocol::StartInfo::AllowBlindNil},
    {&HouseRules::AllowBlindMoon, &protocol::StartInfo::AllowBlindMoon},
    {&HouseRules::AllowShootMoon, &protocol::StartInfo::AllowShootMoon},
    {&HouseRules::AllowTenFor200, &protocol::StartInfo::AllowTenFor200},
    {&HouseRules::MinimumTeamBidOn, &protocol::StartInfo::MinimumTeamBidOn},
    {&HouseRules::AllowOneBids, &protocol::StartInfo::AllowOneBids},
    {&HouseRules::SandbaggingOn, &protocol::StartInfo::SandbaggingOn},
    {&HouseRules::PlayWithPartners, &protocol::StartInfo::PlayWithPartners},
    {&HouseRules::AllowBlind5, &protocol::StartInfo::AllowBlind5},
    {&HouseRules::MinimumTeamBid, &protocol::StartInfo::MinimumTeamBid},
    {&HouseRules::PassingOn, &protocol::StartInfo::PassingOn},
    {&HouseRules::PassCount, &protocol::StartInfo::PassCount},
    {&HouseRules::OvertrickValue, &protocol::StartInfo::OvertrickValue},
    {&HouseRules::BagLimit, &protocol::StartInfo::BagLimit},
    {&HouseRules::BagPenaltyPoints, &protocol::StartInfo::BagPenaltyPoints},
    {&HouseRules::UseJokers, &protocol::StartInfo::UseJokers},
    {&HouseRules::AllowZeroBids, &protocol::StartInfo::AllowZeroBids},
    {&HouseRules::HighBidderLeads, &protocol::StartInfo::HighBidderLeads},
    {&HouseRules::TargetScore, &protocol::StartInfo::TargetScore},
}};

}  // namespace

protocol::StartInfo StartInfoOf(const HouseRules& rules) {
    protocol::StartInfo info;
    for (const SentRule& sent : kSentRules) info.*sent.Field = rules.*sent.Rule;
    return info;
}

// `rules` is a copy, so the caller's own object stays unchanged until it stores the result.
HouseRules RulesWith(HouseRules rules, const protocol::StartInfo& info) {
    for (const SentRule& sent : kSentRules) rules.*sent.Rule = info.*sent.Field;
    return rules;
}

}  // namespace trumbello
