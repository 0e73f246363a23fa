/*
 * Wraps another Prompts and decides for each question whether to pass it on. The automatic flag
 * governs yes/no questions and house rules, while seating looks only at joinOrder_, so either can
 * be in force without the other.
 */
#include "app/run_prompts.h"

#include <utility>

#include "engine/house_rule_fields.h"
#include "engine/select_players.h"
#include "settings/house_rules_store.h"

namespace trumbello {

RunPrompts::RunPrompts(Prompts& player, SettingsStore& store, std::vector<std::string> rules,
                       bool automatic)
    : player_(player), store_(store), rules_(std::move(rules)), automatic_(automatic) {}

bool RunPrompts::AskYesNo(std::string_view question, int helpTopic) {
    return automatic_ || player_.AskYesNo(question, helpTopic);
}

HouseRules RunPrompts::ChooseHouseRules(const HouseRules& last) {
    HouseRules rules =
        automatic_ ? LoadHouseRulesForm(store_).Rules() : player_.ChooseHouseRules(last);
    // Applied last so that they override the chosen rules. The returned error is ignored because
    // Check has already refused bad assignments.
    for (const std::string& assignment : rules_) ApplyHouseRule(assignment, rules);
    return rules;
}

SelectPlayersChoice RunPrompts::SelectPlayers(const std::vector<std::string>& candidates,
                                              std::string_view hostName) {
    if (joinOrder_ != nullptr) return JoinOrderChoice(*joinOrder_);
    return player_.SelectPlayers(candidates, hostName);
}

}  // namespace trumbello
