/*
 * Turns an event name into a file and plays it. Play asks ResolveSoundFile, which searches one
 * folder after another, then checks the file and hands it to the single QSoundEffect, so two
 * sounds never overlap. While disabled, Play does nothing, not even beep.
 */
#include "table/sound_player.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <utility>

#include "table/wave_file.h"
#include "ui/data_folders.h"

namespace trumbello {
namespace {

// The limit is inclusive: 4194304 bytes still pass, one more gives the warning.
bool SmallEnough(const QString& path) {
    if (QFileInfo(path).size() <= SoundPlayer::kMostSoundBytes) return true;
    qWarning().noquote() << QStringLiteral(
                                "The sound file %1 is larger than %2 MiB; it is not played.")
                                .arg(path)
                                .arg(SoundPlayer::kMostSoundBytes / (1024 * 1024));
    return false;
}

// The file in `folder` named `fileName` in any letter case and not too large, or empty.
QString FindIgnoringCase(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    // Sorted by name, so the pick is repeatable where several names differ only in case. One that
    // is too large is skipped and the next match tried.
    const QStringList names = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) != 0) continue;
        const QString path = dir.filePath(name);
        if (SmallEnough(path)) return path;
    }
    return {};
}

}  // namespace

QStringList SoundPlayer::DefaultDataFolders() {
    return DataFolders(QStringLiteral("sounds"));
}

SoundPlayer::SoundPlayer(QStringList dataFolders) : dataFolders_(std::move(dataFolders)) {}

void SoundPlayer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) effect_.stop();
}

void SoundPlayer::Play(const QString& event) {
    if (!enabled_) return;
    const QString file = ResolveSoundFile(event);
    if (file.isEmpty() || !IsPlayableWave(file)) {
        QApplication::beep();
        return;
    }
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(file));
    effect_.play();
}

QString SoundPlayer::ResolveSoundFile(const QString& event) const {
    // Without this, an empty event would search for a file called just ".WAV".
    if (event.isEmpty()) return {};
    const QString fileName = event + QStringLiteral(".WAV");
    QString found = FindIgnoringCase(QDir::currentPath(), fileName);
    // Stops at the first hit, so a file in the working directory hides those in the data folders.
    for (auto folder = dataFolders_.cbegin(); found.isEmpty() && folder != dataFolders_.cend();
         ++folder) {
        found = FindIgnoringCase(*folder, fileName);
    }
    return found;
}

}  // namespace trumbello
