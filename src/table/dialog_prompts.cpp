#include "table/dialog_prompts.h"

#include <QMessageBox>

#include "engine/house_rule_fields.h"

namespace trumbello {

bool DialogPrompts::AskYesNo(std::string_view question, int) {
    const QString text =
        QString::fromUtf8(question.data(), static_cast<qsizetype>(question.size()));
    return QMessageBox::question(parent_, "Trumbello", text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Shows the rules this game is played by; the full house-rules dialog replaces it.
HouseRules DialogPrompts::ChooseHouseRules(const HouseRules& last) {
    QString text;
    for (const HouseRuleField& field : HouseRuleFields()) {
        text += QString("%1: %2\n")
                    .arg(QString::fromUtf8(field.Name.data(),
                                           static_cast<qsizetype>(field.Name.size())))
                    .arg(last.*(field.Member));
    }
    QMessageBox::information(parent_, " House Rules", text);
    return last;
}

}  // namespace trumbello
