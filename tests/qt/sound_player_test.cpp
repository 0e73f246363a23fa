#include "table/sound_player.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace trumbello {
namespace {

// Runs each test in an empty working directory, with a second empty folder as
// the data folder; the old working directory comes back afterwards.
class SoundPlayerTest : public testing::Test {
  protected:
    SoundPlayerTest() { QDir::setCurrent(work_.path()); }
    ~SoundPlayerTest() override { QDir::setCurrent(previous_); }

    static void Touch(const QTemporaryDir& folder, const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    const QString previous_ = QDir::currentPath();
    const QTemporaryDir work_;
    const QTemporaryDir data_;
    SoundPlayer player_{{data_.path()}};
};

TEST_F(SoundPlayerTest, LetterCaseOfEventAndFileDoesNotMatter) {
    Touch(work_, "pop.wav");
    const QString expected = work_.filePath("pop.wav");
    for (const char* event : {"Pop", "pop", "POP"}) {
        EXPECT_EQ(player_.ResolveSoundFile(event), expected) << event;
    }
}

TEST_F(SoundPlayerTest, TheWorkingDirectoryComesBeforeTheDataFolder) {
    Touch(work_, "OHNO.WAV");
    Touch(data_, "OHNO.WAV");
    Touch(data_, "Thanku.Wav");
    EXPECT_EQ(player_.ResolveSoundFile("OHNO"), work_.filePath("OHNO.WAV"));
    EXPECT_EQ(player_.ResolveSoundFile("THANKU"), data_.filePath("Thanku.Wav"));
}

TEST_F(SoundPlayerTest, OnlyTheWholeFileNameMatches) {
    Touch(work_, "XPop.WAV");
    Touch(work_, "Pop.WAV.old");
    Touch(data_, "Pop.wave");
    EXPECT_TRUE(player_.ResolveSoundFile("Pop").isEmpty());
    EXPECT_TRUE(player_.ResolveSoundFile("Unknown").isEmpty());
    EXPECT_TRUE(player_.ResolveSoundFile("").isEmpty());
}

TEST_F(SoundPlayerTest, TheProgramsOwnSoundsAreFoundOutsideTheirFolder) {
    const SoundPlayer installed;
    for (const char* event : {"Doorbell", "Ringout", "Pop", "NICEHAND", "NICENIL", "NICESET",
                              "OHNO", "THANKU", "WAKEUP"}) {
        const QString file = installed.ResolveSoundFile(event);
        EXPECT_FALSE(file.isEmpty()) << event;
        EXPECT_GT(QFile(file).size(), 1000) << event;
    }
}

// Without an audio device a started sound never ends, so nothing here waits
// for one.
TEST_F(SoundPlayerTest, PlaysOnlyWhenSoundsAreOn) {
    ASSERT_TRUE(QFile::copy(SoundPlayer().ResolveSoundFile("Pop"), work_.filePath("Pop.WAV")));
    player_.Play("Pop");
    EXPECT_FALSE(player_.Playing());
    player_.SetEnabled(true);
    player_.Play("Pop");
    EXPECT_TRUE(player_.Playing());
    player_.SetEnabled(false);
    EXPECT_FALSE(player_.Playing());
}

TEST_F(SoundPlayerTest, AMissingFileStartsNoSound) {
    player_.SetEnabled(true);
    player_.Play("NOSUCHSOUND");
    EXPECT_FALSE(player_.Playing());
}

}  // namespace
}  // namespace trumbello
