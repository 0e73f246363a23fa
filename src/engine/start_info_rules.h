#pragma once

#include "engine/house_rules.h"
#include "protocol/start_info.h"

namespace trumbello {

// The house rules as "STARTINFO" carries them, and back: a client takes every
// rule the packet carries into its own rules and keeps the others.
protocol::StartInfo StartInfoOf(const HouseRules& rules);
HouseRules RulesWith(HouseRules rules, const protocol::StartInfo& info);

}  // namespace trumbello
