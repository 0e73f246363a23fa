/*
 * Asks for a nickname in a modal one-line dialog when the store holds none, and reads a login name
 * from the environment.
 */
#include "settings/qt/first_nickname.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "settings/player_preferences.h"
#include "ui/qt_text.h"

namespace trumbello {
bool AskFirstNickname(SettingsStore& store, const QString& loginName, QWidget* parent) {
    if (!StoredNickname(store).empty()) return false;
    QInputDialog question(parent);
    question.setWindowTitle(QCoreApplication::translate("FirstNickname", "Your Nickname"));
    question.setLabelText(QCoreApplication::translate(
        "FirstNickname",
        "The name other players see at the table and in the lobby (up to 8 letters):"));
    const QString proposed = loginName.trimmed();
    if (!proposed.isEmpty()) question.setTextValue(QText(NicknameInUse(proposed.toStdString())));
    // QInputDialog has no length setting of its own, so the limit goes on the line edit inside it,
    // when one is found.
    if (auto* entry = question.findChild<QLineEdit*>()) entry->setMaxLength(kNicknameLength);
    if (question.exec() != QDialog::Accepted) return false;
    const std::string answer = question.textValue().trimmed().toStdString();
    // Input of nothing but spaces is trimmed to empty and ends like Cancel, with nothing stored.
    if (answer.empty()) return false;
    StoreNickname(store, answer);
    return true;
}

// LOGNAME stands in when USER is unset or empty.
QString LoginName() {
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

}  // namespace trumbello
