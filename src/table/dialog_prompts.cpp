#include "table/dialog_prompts.h"

#include <QMessageBox>

#include "settings/qt/house_rules_dialog.h"

namespace trumbello {

bool DialogPrompts::AskYesNo(std::string_view question, int) {
    const QString text =
        QString::fromUtf8(question.data(), static_cast<qsizetype>(question.size()));
    return QMessageBox::question(parent_, "Trumbello", text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

HouseRules DialogPrompts::ChooseHouseRules(const HouseRules&) {
    return HouseRulesDialog::Choose(store_, parent_, showHelp_);
}

}  // namespace trumbello
