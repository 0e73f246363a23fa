#include "table/sound_player.h"
#include "table/wave_file.h"
#include "ui/data_folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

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

class SoundEventCase : public SoundPlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(SoundEventCase, DoesNotMatterNorDoesTheFilesCase) {
    Touch(work_, "pop.wav");
    EXPECT_EQ(player_.ResolveSoundFile(GetParam()), work_.filePath("pop.wav"));
}

INSTANTIATE_TEST_SUITE_P(LetterCases, SoundEventCase, testing::Values("Pop", "pop", "POP"),
                         [](const auto& tested) { return std::string(tested.param); });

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

TEST_F(SoundPlayerTest, AFileOverTheLimitIsPassedOver) {
    QFile large(work_.filePath("Pop.WAV"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(SoundPlayer::kMostSoundBytes + 1));
    large.close();
    EXPECT_TRUE(player_.ResolveSoundFile("Pop").isEmpty());
    Touch(data_, "POP.WAV");
    EXPECT_EQ(player_.ResolveSoundFile("Pop"), data_.filePath("POP.WAV"));
    ASSERT_TRUE(large.resize(SoundPlayer::kMostSoundBytes));
    EXPECT_EQ(player_.ResolveSoundFile("Pop"), work_.filePath("Pop.WAV"));
}

class ProgramSound : public SoundPlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(ProgramSound, IsFoundOutsideItsFolder) {
    const QString file = SoundPlayer().ResolveSoundFile(GetParam());
    EXPECT_FALSE(file.isEmpty());
    EXPECT_GT(QFile(file).size(), 1000);
    EXPECT_TRUE(IsPlayableWave(file));
}

INSTANTIATE_TEST_SUITE_P(EverySoundEvent, ProgramSound,
                         testing::Values("Doorbell", "Ringout", "Pop", "NICEHAND", "NICENIL",
                                         "NICESET", "OHNO", "THANKU", "WAKEUP"),
                         [](const auto& tested) { return std::string(tested.param); });

// An installed program (<prefix>/bin) looks in <prefix>/share/trumbello first,
// wherever it was started from; a build also finds the source tree's files.
TEST(DataFolders, BesideTheProgramFirstThenTheSourceTree) {
    const QStringList folders = DataFolders("sounds");
    ASSERT_EQ(folders.size(), 2);
    QDir program(QCoreApplication::applicationDirPath());
    program.cdUp();
    EXPECT_EQ(folders[0], program.filePath("share/trumbello/sounds"));
    EXPECT_TRUE(QFile::exists(folders[1] + "/WAKEUP.WAV")) << folders[1].toStdString();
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

// Files that are no sound: each is passed over like a missing one, and the
// next good sound still plays (the audio system's loader, given a file it
// cannot decode, would hang the program at the next sound).
QByteArray ShippedPop() {
    QFile file(SoundPlayer().ResolveSoundFile("Pop"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SoundPlayerTest, ADamagedFileIsPassedOverAndTheNextSoundStillPlays) {
    const QByteArray pop = ShippedPop();
    ASSERT_GT(pop.size(), 64);
    QByteArray noFormat = pop;
    noFormat.replace(12, 4, "junk");
    const QByteArray damaged[] = {
        {},                                                              // empty
        pop.left(20),                                                    // cut off in the header
        pop.left(pop.size() / 2),                                        // cut off in the samples
        noFormat,                                                        // no "fmt " chunk
        QByteArray(4096, '\x5a'),                                        // not a sound at all
        QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt \xff\xff\xff\x7f", 20),  // sizes past the end
    };
    player_.SetEnabled(true);
    for (const QByteArray& bytes : damaged) {
        QFile file(work_.filePath("Bad.WAV"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(IsPlayableWave(file.fileName())) << bytes.size();
        player_.Play("Bad");
        EXPECT_FALSE(player_.Playing()) << bytes.size();
    }
    ASSERT_TRUE(QFile::copy(SoundPlayer().ResolveSoundFile("Pop"), work_.filePath("Pop.WAV")));
    player_.Play("Pop");
    EXPECT_TRUE(player_.Playing());
}

}  // namespace
}  // namespace trumbello
