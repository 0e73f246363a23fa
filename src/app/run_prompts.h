#pragma once

#include <string>
#include <vector>

#include "engine/prompts.h"

namespace trumbello {

class SettingsStore;
struct GameState;

// The answers of this run. Normally the player's own, through `player`; with
// `automatic` (auto-play) the program answers: every question Yes, and the
// house rules the House Rules dialog would open with are taken as confirmed.
// The house rules named on the command line ("Name=Value") win either way.
// A table that starts by itself answers "Select Players" by join order.
class RunPrompts : public Prompts {
  public:
    RunPrompts(Prompts& player, SettingsStore& store, std::vector<std::string> rules,
               bool automatic);

    bool AskYesNo(std::string_view question, int helpTopic) override;
    HouseRules ChooseHouseRules(const HouseRules& last) override;
    SelectPlayersChoice SelectPlayers(const std::vector<std::string>& candidates,
                                      std::string_view hostName) override;

    // From now on "Select Players" seats the first people who joined `state`'s table.
    void AnswerByJoinOrder(const GameState& state) { joinOrder_ = &state; }

  private:
    Prompts& player_;
    SettingsStore& store_;
    std::vector<std::string> rules_;
    bool automatic_;
    const GameState* joinOrder_ = nullptr;
};

}  // namespace trumbello
