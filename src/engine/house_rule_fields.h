#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/house_rules.h"

namespace trumbello {

// One house rule by its field name, with the values the house-rules dialog offers.
struct HouseRuleField {
    std::string_view Name;
    int HouseRules::*Member;
    std::span<const int> Offered;
};

// Every field of HouseRules, in declaration order.
std::span<const HouseRuleField> HouseRuleFields();

// The field of that name, or nullptr.
const HouseRuleField* FindHouseRuleField(std::string_view name);

bool IsOffered(const HouseRuleField& field, int value);

// Applies one "Name=Value" assignment (a field name and a value the dialog
// offers) to `rules`. Returns the message that says what is wrong with it,
// composed for the window (see user_text.h), or an empty text when it was
// applied; refused assignments leave `rules` alone.
std::string ApplyHouseRule(std::string_view assignment, HouseRules& rules);

}  // namespace trumbello
