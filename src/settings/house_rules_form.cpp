/*
 * Holds the state behind the house-rules dialog and turns it into HouseRules and back from the
 * defaults. Tables of member pointers tie each box and list to one rule, so the constructor and
 * Rules() walk the same tables in opposite directions. List texts are checked against the offered
 * values when set, which lets Rules() convert them to numbers without further checks.
 */
#include "settings/house_rules_form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/house_rule_fields.h"
#include "settings/settings_store.h"

namespace trumbello {
namespace {

using Member = int HouseRules::*;

// The rule each `Check3` box sets, by box number.
constexpr std::array<std::pair<int, Member>, 12> kCheck3Rules{{
    {0, &HouseRules::AllowBlindNil},
    {1, &HouseRules::AllowBlind6},
    {2, &HouseRules::AllowBlind5},
    {3, &HouseRules::AllowOneBids},
    {4, &HouseRules::PlayWithPartners},
    {5, &HouseRules::AllowBlindMoon},
    {6, &HouseRules::AllowShootMoon},
    {7, &HouseRules::AllowTenFor200},
    {8, &HouseRules::HighBidderLeads},
    {9, &HouseRules::CountBagsWonByNil},
    {11, &HouseRules::UseJokers},
    {12, &HouseRules::AllowZeroBids},
}};

constexpr std::array<Member, 2> kCheck1Rules{&HouseRules::SandbaggingOn,
                                             &HouseRules::MinimumTeamBidOn};
constexpr Member kCheck2Rule = &HouseRules::PassingOn;

// The rule each list sets, in the order of RulesList.
constexpr std::array<Member, 6> kListRules{
    &HouseRules::OvertrickValue,   &HouseRules::TargetScore,    &HouseRules::BagLimit,
    &HouseRules::BagPenaltyPoints, &HouseRules::MinimumTeamBid, &HouseRules::PassCount,
};

// Each member in kListRules needs an entry in HouseRuleFields, because the entry found is used
// directly.
std::vector<std::string> OfferedTexts(Member member) {
    const auto fields = HouseRuleFields();
    const auto field =
        std::find_if(fields.begin(), fields.end(),
                     [member](const HouseRuleField& f) { return f.Member == member; });
    std::vector<std::string> texts;
    for (const int value : field->Offered) texts.push_back(std::to_string(value));
    return texts;
}

// Built once, on the first call, and kept until the program ends, so the spans that Items() hands
// out stay valid.
const std::array<std::vector<std::string>, 6>& AllItems() {
    static const std::array<std::vector<std::string>, 6> items = [] {
        std::array<std::vector<std::string>, 6> lists;
        for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = OfferedTexts(kListRules[i]);
        return lists;
    }();
    return items;
}

}  // namespace

HouseRulesForm::HouseRulesForm() {
    const HouseRules defaults;
    for (const auto& [n, member] : kCheck3Rules) check3_.at(n) = defaults.*member == 1;
    for (std::size_t i = 0; i < check1_.size(); ++i) check1_[i] = defaults.*kCheck1Rules[i] == 1;
    check2_ = defaults.*kCheck2Rule == 1;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        texts_[i] = std::to_string(defaults.*kListRules[i]);
    }
}

bool HouseRulesForm::HasCheck3(int n) {
    return std::find(kCheck3Numbers.begin(), kCheck3Numbers.end(), n) != kCheck3Numbers.end();
}

std::span<const std::string> HouseRulesForm::Items(RulesList list) {
    return AllItems().at(Index(list));
}

void HouseRulesForm::SetCheck3(int n, bool checked) {
    check3_.at(n) = checked;
    // Checking the box again does not bring the passing box back; it stays unchecked until
    // SetCheck2 is called.
    if (n == kPlayWithPartners && !checked) check2_ = false;
}

bool HouseRulesForm::SetText(RulesList list, std::string_view text) {
    const auto items = Items(list);
    // The comparison is by exact text, so "05" is refused even where "5" is offered.
    if (std::find(items.begin(), items.end(), text) == items.end()) return false;
    texts_.at(Index(list)) = text;
    return true;
}

int HouseRulesForm::Number(RulesList list) const {
    return ToNumber(Text(list));
}

HouseRules HouseRulesForm::Rules() const {
    HouseRules rules;
    for (const auto& [n, member] : kCheck3Rules) rules.*member = Check3(n) ? 1 : 0;
    for (std::size_t i = 0; i < check1_.size(); ++i) rules.*kCheck1Rules[i] = check1_[i] ? 1 : 0;
    rules.*kCheck2Rule = check2_ ? 1 : 0;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        // The index doubles as the enum value, so RulesList, kListRules and texts_ must keep the
        // same order.
        rules.*kListRules[i] = Number(static_cast<RulesList>(i));
    }
    // SetCheck2 and SetCheck1 do not look at the partners box, so the rules can still carry
    // passing or a team minimum here; this last step settles them.
    return ForcePartnerRules(rules);
}

}  // namespace trumbello
