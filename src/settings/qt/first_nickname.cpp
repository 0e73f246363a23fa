#include "settings/qt/first_nickname.h"

#include <QInputDialog>
#include <QLineEdit>

#include "settings/player_preferences.h"
#include "settings/settings_store.h"
#include "settings/text_case.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

constexpr int kNicknameLength = 8;

std::string StoredNickname(const SettingsStore& store) {
    return store.Read(kPreferencesApplication, kInternetSection, "NickName");
}

}  // namespace

bool AskFirstNickname(SettingsStore& store, const QString& loginName, QWidget* parent) {
    if (!StoredNickname(store).empty()) return false;
    QInputDialog question(parent);
    question.setWindowTitle(QStringLiteral("Your Nickname"));
    question.setLabelText(QStringLiteral(
        "The name other players see at the table and in the lobby (up to 8 letters):"));
    const QString proposed = loginName.trimmed();
    if (!proposed.isEmpty()) question.setTextValue(QText(NicknameInUse(proposed.toStdString())));
    if (auto* entry = question.findChild<QLineEdit*>()) entry->setMaxLength(kNicknameLength);
    if (question.exec() != QDialog::Accepted) return false;
    const std::string answer = question.textValue().trimmed().toStdString();
    if (answer.empty()) return false;
    store.Write(kPreferencesApplication, kInternetSection, "NickName", AsciiLower(answer));
    return true;
}

QString LoginName() {
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

}  // namespace trumbello
