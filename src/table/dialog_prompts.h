#pragma once

#include <functional>

#include "engine/prompts.h"

class QWidget;

namespace trumbello {

class SettingsStore;

// The player's answers through the program's own question boxes and dialogs.
class DialogPrompts : public Prompts {
  public:
    DialogPrompts(QWidget* parent, SettingsStore& store) : parent_(parent), store_(store) {}

    // Where the dialogs' Help buttons lead.
    void SetHelp(std::function<void(int)> showHelp) { showHelp_ = std::move(showHelp); }

    bool AskYesNo(std::string_view question, int helpTopic) override;
    HouseRules ChooseHouseRules(const HouseRules& last) override;
    SelectPlayersChoice SelectPlayers(const std::vector<std::string>& candidates,
                                      std::string_view hostName) override;

  private:
    QWidget* parent_;
    SettingsStore& store_;
    std::function<void(int)> showHelp_;
};

}  // namespace trumbello
