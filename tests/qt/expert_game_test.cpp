// A hand against three Expert computer players through the table window: the
// Expert thinks on its worker thread while the window goes on, and "Hint"
// shows the local player the Expert's choice without making it, searched for
// on a worker of its own.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "qt/controls.h"
#include "qt/solo_table.h"
#include "settings/player_preferences.h"
#include "table/card_image.h"
#include "table/form_main.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

using testing_support::Control;

class ExpertGame : public testing::Test, public testing_support::SoloTable {
  protected:
    ExpertGame() : SoloTable(777) {
        settings.Write("Grovane", "Options", "ComputerPlayers", "Expert");
        session.ApplyPreferences(ReadPreferences(settings));
    }

    // Counts the event loop's turns while an Expert thinks.
    void Settle() {
        SoloTable::Settle([this] {
            if (session.Thinking()) ++turnsWhileThinking;
        });
    }

    std::vector<int> RaisedSlots() const {
        std::vector<int> raised;
        for (int slot = 0; slot < 13; ++slot) {
            // A raised card is known by its top edge at 3240 twips. Slots without a card are
            // skipped, since their images say nothing about a hint.
            if (state.Hands[1][slot] > 0 && window.HandImage(slot)->y() == Px(3240))
                raised.push_back(slot);
        }
        return raised;
    }

    // Bids what the list offers and waits for the local seat's first card.
    void ReachFirstCard() {
        QTest::mouseClick(&Control<QPushButton>(window, "startButton"), Qt::LeftButton);
        Settle();
        QTest::mouseClick(&Control<QPushButton>(window, "showCardsButton"), Qt::LeftButton);
        QTest::mouseClick(&Control<QPushButton>(window, "bidButton"), Qt::LeftButton);
        Settle();
        ASSERT_TRUE(state.LocalTurn);
    }

    int FirstLegalSlot() const {
        for (int slot = 0; slot < kHandSize; ++slot) {
            const Card card = state.Hands[1][slot];
            if (card > 0 && IsLegalCard(state, card)) return slot;
        }
        return -1;
    }

    // Runs the event loop until `done`, at most 20 seconds.
    bool RunUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return done();
    }

    int turnsWhileThinking = 0;
};

TEST_F(ExpertGame, ExpertsThinkOnTheirThreadAndHintsShowWithoutPlaying) {
    QTest::mouseClick(&Control<QPushButton>(window, "startButton"), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Control<QPushButton>(window, "showCardsButton").isVisible());
    QTest::keyClick(&window, Qt::Key_H);  // the Expert's bid, selected with the cards shown
    Settle();
    EXPECT_EQ(window.Tag(0), FormMain::CardTag::InHand);
    EXPECT_TRUE(state.Tally[1].Bid.empty());
    const QString list = Control<QComboBox>(window).currentText();
    QTest::mouseClick(&Control<QPushButton>(window, "bidButton"), Qt::LeftButton);
    EXPECT_EQ(state.Tally[1].Bid == "NIL" || state.Tally[1].Bid == "TEN for 200" ||
                  state.Tally[1].Bid == list.toStdString(),
              true);

    for (int played = 0; played < 13; ++played) {
        Settle();
        ASSERT_TRUE(state.LocalTurn) << "card " << played;
        QTest::keyClick(&window, Qt::Key_H);
        Settle();
        const std::vector<int> raised = RaisedSlots();
        ASSERT_EQ(raised.size(), 1U);
        const Card hinted = state.Hands[1][raised[0]];
        EXPECT_TRUE(IsLegalCard(state, hinted));
        EXPECT_TRUE(state.LocalTurn);  // the hint plays nothing
        QTest::mouseClick(window.HandImage(raised[0]), Qt::LeftButton);
        QTest::mouseDClick(window.HandImage(raised[0]), Qt::LeftButton);
        EXPECT_TRUE(state.TrickCards[1] == hinted || state.LastTrick[1] == hinted);
    }
    Settle();
    EXPECT_GT(turnsWhileThinking, 0);
    EXPECT_EQ(state.Tally[1].Caught + state.Tally[2].Caught + state.Tally[3].Caught +
                  state.Tally[4].Caught,
              state.Stage.IsBidding() ? 0 : 13);
}

// The hint is searched for on the worker: the key press returns at once with
// nothing shown, the window handles a timer that falls due meanwhile, and the
// hint shows once the search is done.
TEST_F(ExpertGame, TheWindowAnswersWhileAHintIsSearchedAndTheHintThenShows) {
    ReachFirstCard();
    QTest::keyClick(&window, Qt::Key_H);
    EXPECT_TRUE(session.HintComing());
    EXPECT_TRUE(RaisedSlots().empty());
    bool handled = false;
    bool handledWhileComing = false;
    QTimer::singleShot(0, &window, [&] {
        handled = true;
        handledWhileComing = session.HintComing();
    });
    Settle();
    EXPECT_TRUE(handled);
    EXPECT_TRUE(handledWhileComing);
    const std::vector<int> raised = RaisedSlots();
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_TRUE(IsLegalCard(state, state.Hands[1][raised[0]]));
}

// A card played while its hint is searched for leaves the hint behind: it
// arrives for a position the table has left and nothing is raised, turn
// after turn (against quick classic computers, so the table moves on at once).
TEST_F(ExpertGame, AHintThatArrivesAfterThePositionChangedIsDropped) {
    settings.Write("Grovane", "Options", "ComputerPlayers", "Classic");
    session.ApplyPreferences(ReadPreferences(settings));
    ReachFirstCard();
    for (int played = 0; played < 3; ++played) {
        ASSERT_TRUE(RunUntil([&] { return session.Idle() && state.LocalTurn; })) << played;
        QTest::keyClick(&window, Qt::Key_H);
        ASSERT_TRUE(session.HintComing());
        const int slot = FirstLegalSlot();
        ASSERT_GE(slot, 0);
        QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
        QTest::mouseDClick(window.HandImage(slot), Qt::LeftButton);
        ASSERT_TRUE(RunUntil([&] { return !session.HintComing(); }));
        EXPECT_TRUE(RaisedSlots().empty()) << "card " << played;
    }
}

// With auto-play the local seat's Expert decisions are thought out on the
// worker as the computer seats' are, while the window goes on.
TEST_F(ExpertGame, AutoPlayedDecisionsAreThoughtOutOnTheWorker) {
    session.SetAutoPlayOption(true);
    QTest::mouseClick(&Control<QPushButton>(window, "startButton"), Qt::LeftButton);
    int localThoughts = 0;
    EXPECT_TRUE(RunUntil([&] {
        if (session.Thinking() && state.CurrentSeat == 1) ++localThoughts;
        return state.Stage.InPlay() && (state.TrickCards[1] > 0 || state.LastTrick[1] > 0);
    }));
    EXPECT_FALSE(state.Tally[1].Bid.empty());
    EXPECT_GT(localThoughts, 0);
}

}  // namespace
}  // namespace trumbello
