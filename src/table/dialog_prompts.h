#pragma once

#include "engine/prompts.h"

class QWidget;

namespace trumbello {

// The player's answers through the program's own question boxes and dialogs.
class DialogPrompts : public Prompts {
  public:
    explicit DialogPrompts(QWidget* parent) : parent_(parent) {}
    bool AskYesNo(std::string_view question, int helpTopic) override;
    HouseRules ChooseHouseRules(const HouseRules& last) override;

  private:
    QWidget* parent_;
};

}  // namespace trumbello
