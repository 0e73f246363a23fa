#include "settings/qt/ini_settings_store.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QVariant>

namespace trumbello {
namespace {

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// One part of an address as it appears in the file: lower case (ASCII letters
// only, as the in-memory store folds them), with every character that QSettings
// would read as a separator or escape percent-encoded.
QByteArray NamePart(std::string_view part) {
    return Bytes(part).toLower().toPercentEncoding();
}

QString SettingName(std::string_view application, std::string_view section, std::string_view key) {
    return QString::fromLatin1(NamePart(application) + '/' + NamePart(section) + '/' +
                               NamePart(key));
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString& path) : settings_(path, QSettings::IniFormat) {}

QString IniSettingsStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/trumbello/trumbello.ini";
}

std::string IniSettingsStore::Read(std::string_view application, std::string_view section,
                                   std::string_view key) const {
    // Values are written as strings. Anything else found in the file (a list
    // split at its commas, a "@Rect" or "@Variant") reads as the empty text.
    // A value longer than the limit is ignored, as a damaged one is.
    std::string value =
        settings_.value(SettingName(application, section, key)).toString().toStdString();
    if (value.size() > kMostValueBytes) return {};
    return value;
}

void IniSettingsStore::Write(std::string_view application, std::string_view section,
                             std::string_view key, std::string_view value) {
    settings_.setValue(SettingName(application, section, key), QString::fromUtf8(Bytes(value)));
    settings_.sync();
}

}  // namespace trumbello
