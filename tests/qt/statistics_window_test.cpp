// The statistics window: the stored figures as the player reads them, and
// the reset with its confirmation.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "qt/controls.h"
#include "qt/modal_answer.h"
#include "settings/memory_settings_store.h"
#include "settings/qt/ini_settings_store.h"
#include "stats/statistics_store.h"
#include "support/statistics_sample.h"
#include "table/statistics_window.h"

namespace trumbello {
namespace {

using testing_support::Control;
using testing_support::ModalAnswer;

using testing_support::SampleStatistics;

// Runs the window over an in-memory store, so a test can compare what the labels show with what
// the store holds.
class StatisticsWindowTest : public testing::Test {
  protected:
    QString Value(const QString& name) const { return Control<QLabel>(*window, name).text(); }

    // The window's reset, answered Yes or No.
    void Reset(bool confirm) {
        // The answer is set up before the click, because the click opens a modal question and does
        // not return until that is closed. A box whose text lacks "statistics" is not answered;
        // the exception marks it as the wrong question.
        const ModalAnswer<QMessageBox> answer([confirm](QMessageBox& box) {
            if (!box.text().contains("statistics")) throw std::runtime_error("another question");
            box.button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QTest::mouseClick(&Control<QPushButton>(*window, "resetButton"), Qt::LeftButton);
        EXPECT_EQ(answer.Failure(), "");
    }

    // Members go in reverse order: `main` deletes a window still open as its child, and the
    // settings that window was given outlive both.
    MemorySettingsStore settings;
    QWidget main;
    // Turns null by itself when the window is destroyed, which lets a test see the deletion.
    QPointer<StatisticsWindow> window;
};

TEST_F(StatisticsWindowTest, ShowsTheStoredFigures) {
    WriteStatistics(settings, SampleStatistics());
    window = new StatisticsWindow(settings, &main);
    window->Open();
    EXPECT_EQ(window->windowTitle(), " Statistics");
    EXPECT_EQ(Value("GamesWithPartners"), "12");
    // Percentages round to the nearest whole number: 7 of 12 is 58.3 and shows 58, while 6 of 9 is
    // 66.7 and shows 67.
    EXPECT_EQ(Value("WinsWithPartners"), "7 of 12 (58%)");
    EXPECT_EQ(Value("GamesAlone"), "3");
    EXPECT_EQ(Value("WinsAlone"), "1 of 3 (33%)");
    EXPECT_EQ(Value("BestScore"), "620");
    EXPECT_EQ(Value("WorstScore"), "-310");
    EXPECT_EQ(Value("NilsMade"), "6 of 9 (67%)");
    EXPECT_EQ(Value("BlindNilsMade"), "1 of 2 (50%)");
    EXPECT_EQ(Value("BagsTaken"), "85");
    QTest::mouseClick(&Control<QPushButton>(*window, "okButton"), Qt::LeftButton);
    // No event loop runs here, so the deferred deletion has to be delivered by hand before the
    // pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(StatisticsWindowTest, ResetForgetsEverythingOnlyOnceConfirmed) {
    WriteStatistics(settings, SampleStatistics());
    window = new StatisticsWindow(settings, &main);
    window->Open();

    Reset(false);
    EXPECT_EQ(ReadStatistics(settings), SampleStatistics());
    EXPECT_EQ(Value("GamesWithPartners"), "12");

    Reset(true);
    EXPECT_EQ(ReadStatistics(settings), PlayerStatistics{});
    EXPECT_EQ(Value("GamesWithPartners"), "0");
    // With no games played there is nothing to divide by, so the line is a bare "0" without "of"
    // or a percentage.
    EXPECT_EQ(Value("WinsWithPartners"), "0");
    EXPECT_EQ(Value("BestScore"), "none yet");
    EXPECT_EQ(Value("NilsMade"), "0");
    EXPECT_EQ(Value("BagsTaken"), "0");
    window->close();
}

// The record goes to the settings file and comes back in the next run's window.
TEST(StatisticsFile, TheNextRunShowsTheRecord) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("trumbello.ini");
    {
        // The block ends the first store before the second opens the same path, so the figures can
        // only come from the file.
        IniSettingsStore store(path);
        WriteStatistics(store, SampleStatistics());
    }
    IniSettingsStore nextRun(path);
    EXPECT_EQ(ReadStatistics(nextRun), SampleStatistics());
    QWidget main;
    // Never opened: the labels must already be filled on construction. `main` owns the window and
    // deletes it.
    auto* window = new StatisticsWindow(nextRun, &main);
    EXPECT_EQ(Control<QLabel>(*window, "NilsMade").text(), "6 of 9 (67%)");
    EXPECT_EQ(Control<QLabel>(*window, "WorstScore").text(), "-310");
}

}  // namespace
}  // namespace trumbello
