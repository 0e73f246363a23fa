#pragma once

#include <QSoundEffect>
#include <QString>
#include <QStringList>

namespace trumbello {

// Plays the table's sound events. Event "X" is the file "X.WAV", found without
// regard to letter case in the working directory first, then in the data
// folders. A sound starts without waiting and cuts off the one still playing;
// without an audio device nothing is heard. A file larger than kMostSoundBytes
// is passed over with a warning, as if it were not there.
class SoundPlayer {
  public:
    static constexpr qint64 kMostSoundBytes = 4 * 1024 * 1024;

    // The installed sounds folder, then the source tree's for runs from a build.
    static QStringList DefaultDataFolders();

    explicit SoundPlayer(QStringList dataFolders = DefaultDataFolders());

    // The "SoundsOn" preference; off until set.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // Plays the event's file; the system's beep when there is no such file
    // or it is no playable sound (see IsPlayableWave).
    void Play(const QString& event);
    // True from the start of a sound until its end or until it is stopped.
    bool Playing() const { return effect_.isPlaying(); }

    // The path of the event's file, or empty when there is none.
    QString ResolveSoundFile(const QString& event) const;

  private:
    QStringList dataFolders_;
    bool enabled_ = false;
    QSoundEffect effect_;
};

}  // namespace trumbello
