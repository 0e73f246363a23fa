#include "table/saved_game_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/saved_game.h"
#include "settings/qt/settings_file_check.h"

namespace trumbello {

QString SavedGamePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/trumbello/saved-game.txt";
}

bool WriteSavedGameFile(const QString& path, const std::string& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

std::optional<std::string> ReadSavedGameFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    return file.read(static_cast<qint64>(kSavedGameMaxBytes) + 1).toStdString();
}

QString SetSavedGameAside(const QString& path, const std::string& problem) {
    const QString opening = "The saved game " + path + " could not be read (" +
                            QString::fromStdString(problem) + "), so a new game starts.";
    const QString copy = BadCopyName(path);
    if (!copy.isEmpty() && QFile::rename(path, copy)) {
        return opening + " The file was kept as " + copy + ".";
    }
    return opening + " It could not be moved aside and stays where it is.";
}

void RemoveSavedGameFile(const QString& path) {
    QFile::remove(path);
}

}  // namespace trumbello
