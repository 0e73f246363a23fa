#pragma once

#include <string>
#include <vector>

#include "engine/prompts.h"

namespace trumbello {

class SettingsStore;

// The answers of this run. Normally the player's own, through `player`; with
// `automatic` (auto-play) the program answers: every question Yes, and the
// house rules the House Rules dialog would open with are taken as confirmed.
// The house rules named on the command line ("Name=Value") win either way.
class RunPrompts : public Prompts {
  public:
    RunPrompts(Prompts& player, SettingsStore& store, std::vector<std::string> rules,
               bool automatic);

    bool AskYesNo(std::string_view question, int helpTopic) override;
    HouseRules ChooseHouseRules(const HouseRules& last) override;

  private:
    Prompts& player_;
    SettingsStore& store_;
    std::vector<std::string> rules_;
    bool automatic_;
};

}  // namespace trumbello
