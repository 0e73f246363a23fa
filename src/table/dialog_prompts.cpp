/*
 * Turns each request for an answer into a box or dialog over parent_ and hands back its result.
 */
#include "table/dialog_prompts.h"

#include <QMessageBox>

#include "settings/qt/house_rules_dialog.h"
#include "table/select_players_window.h"
#include "ui/qt_text.h"

namespace trumbello {

bool DialogPrompts::AskYesNo(std::string_view question, int) {
    // Any result other than Yes counts as a no; the help topic is not used here.
    return QMessageBox::question(parent_, QStringLiteral("Trumbello"),
                                 Translated("Prompts", question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

HouseRules DialogPrompts::ChooseHouseRules(const HouseRules&) {
    // The rules passed in are left unread; the dialog is given store_ instead.
    return HouseRulesDialog::Choose(store_, parent_, showHelp_);
}

SelectPlayersChoice DialogPrompts::SelectPlayers(const std::vector<std::string>& candidates,
                                                 std::string_view hostName) {
    return SelectPlayersWindow::Choose(candidates, hostName, parent_);
}

}  // namespace trumbello
