// A hand against three Expert computer players through the table window: the
// Expert thinks on its worker thread while the window goes on, and "Hint"
// shows the local player the Expert's choice without making it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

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

using testing_support::ButtonCalled;
using testing_support::Control;
using testing_support::HasButton;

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
            if (state.Hands[1][slot] > 0 && window.HandImage(slot)->y() == Px(3240))
                raised.push_back(slot);
        }
        return raised;
    }

    int turnsWhileThinking = 0;
};

TEST_F(ExpertGame, ExpertsThinkOnTheirThreadAndHintsShowWithoutPlaying) {
    QTest::mouseClick(&ButtonCalled(window, "Start"), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(HasButton(window, "Show Cards"));
    QTest::keyClick(&window, Qt::Key_H);  // the Expert's bid, selected with the cards shown
    EXPECT_EQ(window.Tag(0), FormMain::CardTag::InHand);
    EXPECT_TRUE(state.Tally[1].Bid.empty());
    const QString list = Control<QComboBox>(window).currentText();
    QTest::mouseClick(&ButtonCalled(window, "&Bid"), Qt::LeftButton);
    EXPECT_EQ(state.Tally[1].Bid == "NIL" || state.Tally[1].Bid == "TEN for 200" ||
                  state.Tally[1].Bid == list.toStdString(),
              true);

    for (int played = 0; played < 13; ++played) {
        Settle();
        ASSERT_TRUE(state.LocalTurn) << "card " << played;
        QTest::keyClick(&window, Qt::Key_H);
        const std::vector<int> raised = RaisedSlots();
        ASSERT_EQ(raised.size(), 1U);
        const Card hinted = state.Hands[1][raised[0]];
        EXPECT_EQ(IsLegalCard(state, hinted), 1);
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

}  // namespace
}  // namespace trumbello
