// A game against the computers played by the program itself (--auto-play
// without a table to host or join): killed in the middle, the next start
// goes on with it, also after a start that could not open its table; a
// saved-game file that is no saved game is set aside and a new game is played.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <memory>

#include "program_copy.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::kInstantPace;
using testing_support::kTwoHandsAtLeast;
using testing_support::NetworkGame;

constexpr char kSavedGame[] = "/.local/share/trumbello/saved-game.txt";

// A game of several hands: no hand is worth 500 points.
QStringList SoloArguments(int port) {
    return QStringList{"--auto-play", "--port", QString::number(port)} +
           testing_support::RuleOptions(kTwoHandsAtLeast.Target(500));
}

// The score lines told as the hands ended, and the whole history after "Game over".
struct SoloOutput {
    explicit SoloOutput(const QByteArray& output) {
        const qsizetype end = output.indexOf("Game over\n");
        handLines = output.left(end < 0 ? output.size() : end);
        if (end >= 0) history = output.mid(end + 10).chopped(1);  // the last empty line
    }
    QByteArray handLines;
    QByteArray history;
};

TEST_F(NetworkGame, ASoloGameKilledInTheMiddleGoesOnAtTheNextStart) {
    const QStringList arguments = SoloArguments(port);
    Copy solo(arguments);
    ASSERT_TRUE(solo.WaitForLine());  // a hand is over, the game is not
    solo.Kill();
    const SoloOutput before(solo.Output());
    ASSERT_TRUE(before.history.isEmpty()) << "the game was over before the kill";

    solo.Restart(arguments);
    ASSERT_EQ(solo.ExitCode(), 0);
    const SoloOutput after(solo.Output());
    ASSERT_FALSE(after.history.isEmpty());
    EXPECT_FALSE(after.handLines.isEmpty());
    // The whole history holds the hands told before the kill, then those told after.
    EXPECT_FALSE(before.handLines.isEmpty());
    EXPECT_EQ(after.history, before.handLines + after.handLines);
}

// A run whose port another program holds cannot open its table: it ends at
// once instead of waiting for a game it cannot play, and the saved game stays
// for the next start, which goes on with it once the port is free.
TEST_F(NetworkGame, ASoloRunWhosePortIsTakenEndsAndLeavesTheSavedGame) {
    QString home;
    const QStringList arguments = SoloArguments(port);
    Copy solo(arguments, kInstantPace, [&](const QString& folder) { home = folder; });
    ASSERT_TRUE(solo.WaitForLine());
    solo.Kill();
    const SoloOutput before(solo.Output());
    QFile saved(home + kSavedGame);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray kept = saved.readAll();
    saved.close();

    auto holder = std::make_unique<QTcpServer>();
    ASSERT_TRUE(holder->listen(QHostAddress::Any, static_cast<quint16>(port)));
    solo.Restart(arguments);
    EXPECT_EQ(solo.ExitCode(testing_support::kStartMilliseconds), 3);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), kept);
    saved.close();
    EXPECT_FALSE(QFile::exists(home + kSavedGame + ".bad"));

    holder.reset();
    solo.Restart(arguments);
    ASSERT_EQ(solo.ExitCode(), 0);
    const SoloOutput after(solo.Output());
    EXPECT_FALSE(after.handLines.isEmpty());
    EXPECT_EQ(after.history, before.handLines + after.handLines);
}

// A run that hosts from its command line is not asked about the saved game,
// and its game with another person leaves the saved game as it was.
TEST_F(NetworkGame, AHostedGameWithAPlayerLeavesTheSavedGameAlone) {
    QString home;
    Copy copy(SoloArguments(port), kInstantPace, [&](const QString& folder) { home = folder; });
    ASSERT_TRUE(copy.WaitForLine());
    copy.Kill();
    QFile saved(home + kSavedGame);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray kept = saved.readAll();
    saved.close();

    copy.Restart(
        QStringList{"--host", "--port", QString::number(port), "--auto-play", "--start-when", "1"} +
        testing_support::RuleOptions(testing_support::TestRules().Target(100)));
    ASSERT_TRUE(testing_support::WaitedForListening(port));
    auto player = Client("player");
    ASSERT_EQ(copy.ExitCodeServing(), 0);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), kept);
}

struct DamagedFile {
    const char* name;
    QByteArray bytes;
};

class DamagedSavedGame : public NetworkGame, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSavedGame, IsKeptAsideWithANoticeAndANewGameIsPlayed) {
    const QByteArray bytes = GetParam().bytes;
    QString home;
    Copy solo(SoloArguments(port), kInstantPace, [&](const QString& folder) {
        home = folder;
        QDir().mkpath(folder + "/.local/share/trumbello");
        QFile file(folder + kSavedGame);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    });
    ASSERT_EQ(solo.ExitCode(), 0);
    const SoloOutput output(solo.Output());
    EXPECT_FALSE(output.history.isEmpty());
    EXPECT_EQ(output.history, output.handLines);  // a whole new game
    QFile kept(home + kSavedGame + ".bad");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), bytes);
    EXPECT_FALSE(QFile::exists(home + kSavedGame));  // the game over left none
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSavedGame,
    testing::Values(DamagedFile{"Empty", ""},
                    DamagedFile{"Cut", "Trumbello saved game 1\nrules 1 1 1 1 1 1 1 1 0 0 0"},
                    DamagedFile{"AnotherVersion", "Trumbello saved game 7\nrules 1\n"},
                    DamagedFile{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}),
    [](const testing::TestParamInfo<DamagedFile>& file) { return std::string(file.param.name); });

}  // namespace
}  // namespace trumbello
