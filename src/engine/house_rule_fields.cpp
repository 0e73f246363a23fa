/*
 * Ties each house rule's name to its HouseRules member and to the values that may be chosen for
 * it. ApplyHouseRule splits an assignment, finds the rule by name, checks the number against the
 * offered values and writes it through the member pointer, so one path serves flags and numbers
 * alike. The lists bound what can be chosen, not all that HouseRules can hold: ForcePartnerRules
 * sets PassCount to 0, which kPassCounts leaves out.
 */
#include "engine/house_rule_fields.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/user_text.h"

namespace trumbello {
namespace {

// Counts from First by Step without passing Last: Range<1, 20> holds 20 values, and Range<1, 6, 2>
// would hold 5 / 2 + 1 = 3, namely 1, 3 and 5.
template <int First, int Last, int Step = 1>
constexpr auto Range() {
    std::array<int, (Last - First) / Step + 1> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = First + static_cast<int>(i) * Step;
    return values;
}

constexpr std::array<int, 2> kFlag{0, 1};
constexpr auto kBagLimits = Range<1, 20>();
constexpr std::array<int, 11> kBagPenalties{10, 50, 100, 125, 150, 175, 200, 225, 250, 275, 300};
constexpr auto kMinimumBids = Range<1, 8>();
constexpr std::array<int, 5> kOvertrickValues{1, 3, 5, 7, 10};
constexpr std::array<int, 15> kTargetScores{100, 200,  300,  400,  500,  600,  700, 800,
                                            900, 1000, 1500, 2000, 3000, 4000, 5000};
constexpr auto kPassCounts = Range<1, 6>();

// The spans point at the arrays above without copying them, so those arrays must last as long as
// the table. The declared size has to match the rows: a size too large would leave a nameless row
// at the end.
constexpr std::array<HouseRuleField, 21> kFields{{
    {"PlayWithPartners", &HouseRules::PlayWithPartners, kFlag},
    {"AllowBlindNil", &HouseRules::AllowBlindNil, kFlag},
    {"AllowBlind6", &HouseRules::AllowBlind6, kFlag},
    {"AllowBlind5", &HouseRules::AllowBlind5, kFlag},
    {"AllowBlindMoon", &HouseRules::AllowBlindMoon, kFlag},
    {"AllowShootMoon", &HouseRules::AllowShootMoon, kFlag},
    {"AllowTenFor200", &HouseRules::AllowTenFor200, kFlag},
    {"AllowOneBids", &HouseRules::AllowOneBids, kFlag},
    {"AllowZeroBids", &HouseRules::AllowZeroBids, kFlag},
    {"HighBidderLeads", &HouseRules::HighBidderLeads, kFlag},
    {"UseJokers", &HouseRules::UseJokers, kFlag},
    {"CountBagsWonByNil", &HouseRules::CountBagsWonByNil, kFlag},
    {"SandbaggingOn", &HouseRules::SandbaggingOn, kFlag},
    {"BagLimit", &HouseRules::BagLimit, kBagLimits},
    {"BagPenaltyPoints", &HouseRules::BagPenaltyPoints, kBagPenalties},
    {"MinimumTeamBidOn", &HouseRules::MinimumTeamBidOn, kFlag},
    {"MinimumTeamBid", &HouseRules::MinimumTeamBid, kMinimumBids},
    {"OvertrickValue", &HouseRules::OvertrickValue, kOvertrickValues},
    {"TargetScore", &HouseRules::TargetScore, kTargetScores},
    {"PassingOn", &HouseRules::PassingOn, kFlag},
    {"PassCount", &HouseRules::PassCount, kPassCounts},
}};

}  // namespace

std::span<const HouseRuleField> HouseRuleFields() {
    return kFields;
}

// The match is exact, capitals included. The pointer leads into the constant table and stays good
// for the whole run.
const HouseRuleField* FindHouseRuleField(std::string_view name) {
    const auto found = std::find_if(kFields.begin(), kFields.end(),
                                    [name](const HouseRuleField& f) { return f.Name == name; });
    return found == kFields.end() ? nullptr : &*found;
}

bool IsOffered(const HouseRuleField& field, int value) {
    return std::find(field.Offered.begin(), field.Offered.end(), value) != field.Offered.end();
}

std::string ApplyHouseRule(std::string_view assignment, HouseRules& rules) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        return ComposeText("CommandLine",
                           USER_TEXT("CommandLine", "--rule wants Name=Value, not '%1'"),
                           {assignment});
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);
    const HouseRuleField* field = FindHouseRuleField(name);
    if (field == nullptr) {
        return ComposeText("CommandLine", USER_TEXT("CommandLine", "no house rule is called '%1'"),
                           {name});
    }
    // A failed read leaves 0 here, which flags offer, so the error test matters: in "UseJokers="
    // nothing is left unread and only the error refuses it. The end test refuses "BagLimit=10x".
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !IsOffered(*field, value)) {
        return ComposeText("CommandLine", USER_TEXT("CommandLine", "house rule %1 cannot be '%2'"),
                           {name, text});
    }
    rules.*(field->Member) = value;
    return {};
}

}  // namespace trumbello
