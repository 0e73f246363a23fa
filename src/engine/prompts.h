#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/house_rules.h"
#include "engine/select_players.h"

namespace trumbello {

// Questions the user answers. The window shows a Yes/No box; tests answer.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual bool AskYesNo(std::string_view question, int helpTopic) = 0;
    // The house-rules dialog of a game start: returns the rules confirmed.
    virtual HouseRules ChooseHouseRules(const HouseRules& last) { return last; }
    // "Select Players" of a game start with people at the table: the host
    // (`hostName`, always on the Blue Team) picks a partner and two opponents
    // among `candidates`. Without a way to ask, nobody is picked.
    virtual SelectPlayersChoice SelectPlayers(const std::vector<std::string>& /*candidates*/,
                                              std::string_view /*hostName*/) {
        return {};
    }
};

}  // namespace trumbello
