#include "settings/qt/ini_settings_store.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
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

// Moves a settings file too large to read out of the way, keeping it for the
// user; returns the message that says so, or empty when the file is fine.
QString SetAsideIfTooLarge(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= IniSettingsStore::kMostFileBytes) return {};
    const QString aside = path + QStringLiteral(".too-large");
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
        return QStringLiteral(
                   "The settings file %1 is larger than %2 KiB and could not be set "
                   "aside.")
            .arg(path)
            .arg(IniSettingsStore::kMostFileBytes / 1024);
    }
    return QStringLiteral(
               "The settings file %1 is larger than %2 KiB; it was set aside as %3 "
               "and the program starts with its default settings.")
        .arg(path)
        .arg(IniSettingsStore::kMostFileBytes / 1024)
        .arg(aside);
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString& path)
    : problem_(SetAsideIfTooLarge(path)), settings_(path, QSettings::IniFormat) {
    if (!problem_.isEmpty()) qWarning().noquote() << problem_;
}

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
