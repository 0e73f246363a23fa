// "Hint" at a table joined over the network: the joined player's window
// selects the Expert's bid and raises a legal card at each turn of a hand, from
// what the player has seen of the hand, and plays nothing itself; the player
// then plays the card with the mouse, as at the program's own table.

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "engine/open_decisions.h"
#include "engine/trick_play.h"
#include "joined_window.h"
#include "qt/controls.h"
#include "table/card_image.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

using testing_support::Control;
using testing_support::JoinedWindow;
using testing_support::Waited;

struct JoinedHint : JoinedWindow {
    JoinedHint() : JoinedWindow(11) {}

    std::vector<int> RaisedSlots() const {
        std::vector<int> raised;
        for (int slot = 0; slot < kHandSize; ++slot) {
            if (state.Hands[state.MySeat][slot] > 0 && window.HandImage(slot)->y() == Px(3240))
                raised.push_back(slot);
        }
        return raised;
    }
};

TEST_F(JoinedHint, TheExpertsBidAndCardsAreShownWithoutBeingPlayed) {
    // At the fast speed the last trick of the hand stays on the table long
    // enough to be seen before the next hand clears it.
    auto host = Host(1, testing_support::TestRules().Target(100), testing_support::kFastPace);
    JoinHost();

    ASSERT_TRUE(Waited([&] { return BidOpen(state) && window.BidPanelShown(); }));
    QTest::keyClick(&window, Qt::Key_H);
    ASSERT_TRUE(Waited([&] { return !session.HintComing(); }));
    EXPECT_EQ(window.Tag(0), FormMain::CardTag::InHand);  // the cards shown to choose
    EXPECT_TRUE(BidOpen(state));
    QTest::mouseClick(&Control<QPushButton>(window, "bidButton"), Qt::LeftButton);

    for (int played = 0; played < kHandSize; ++played) {
        ASSERT_TRUE(Waited([&] { return CardOpen(state); })) << "card " << played;
        QTest::keyClick(&window, Qt::Key_H);
        ASSERT_TRUE(Waited([&] { return !session.HintComing(); }));
        const std::vector<int> raised = RaisedSlots();
        ASSERT_EQ(raised.size(), 1U) << "card " << played;
        const Card hinted = state.Hands[state.MySeat][raised[0]];
        EXPECT_TRUE(IsLegalCard(state, hinted));
        EXPECT_TRUE(CardOpen(state));  // the hint plays nothing
        QTest::mouseClick(window.HandImage(raised[0]), Qt::LeftButton);
        QTest::mouseDClick(window.HandImage(raised[0]), Qt::LeftButton);
        EXPECT_TRUE(Waited([&] {  // when the host has taken it
            return state.TrickCards[state.MySeat] == hinted ||
                   state.LastTrick[state.MySeat] == hinted;
        }));
    }
}

}  // namespace
}  // namespace trumbello
