#pragma once

#include <span>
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

}  // namespace trumbello
