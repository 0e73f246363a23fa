/*
 * Holds the file side of saved games: where the file lies, writing, reading and removing it, and
 * moving an unusable one out of the way. The text itself is neither made nor understood here.
 */
#include "table/saved_game_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/saved_game.h"
#include "settings/qt/settings_file_check.h"
#include "ui/qt_text.h"

namespace trumbello {

QString SavedGamePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/trumbello/saved-game.txt";
}

bool WriteSavedGameFile(const QString& path, const std::string& text) {
    // The folder may not exist on a first run, and the save file does not create it.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    // An earlier write error also makes the commit fail, and the old file then stays.
    return file.commit();
}

std::optional<std::string> ReadSavedGameFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    // A file that exists but cannot be opened gives an empty text, which a caller can tell from
    // having no file.
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    return file.read(static_cast<qint64>(kSavedGameMaxBytes) + 1).toStdString();
}

QString SetSavedGameAside(const QString& path, const std::string& problem) {
    const QString opening =
        QCoreApplication::translate(
            "SavedGame", "The saved game %1 could not be read (%2), so a new game starts.")
            .arg(path, ShownText(problem));
    const QString copy = BadCopyName(path);
    // An empty copy name means there is nowhere to move it, and the second notice is given.
    if (!copy.isEmpty() && QFile::rename(path, copy)) {
        return opening + QLatin1Char(' ') +
               QCoreApplication::translate("SavedGame", "The file was kept as %1.").arg(copy);
    }
    return opening + QLatin1Char(' ') +
           QCoreApplication::translate("SavedGame",
                                       "It could not be moved aside and stays where it is.");
}

void RemoveSavedGameFile(const QString& path) {
    QFile::remove(path);
}

}  // namespace trumbello
