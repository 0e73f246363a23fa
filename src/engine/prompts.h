#pragma once

#include <string_view>

#include "engine/house_rules.h"

namespace trumbello {

// Questions the user answers. The window shows a Yes/No box; tests answer.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual bool AskYesNo(std::string_view question, int helpTopic) = 0;
    // The house-rules dialog of a game start: returns the rules confirmed.
    virtual HouseRules ChooseHouseRules(const HouseRules& last) { return last; }
};

}  // namespace trumbello
