// Claim and Review at a table of computers, through the table window's menu
// items: a claim judged by best play is refused with its reason or played
// out and scored; the Review window marks the cards that cost a trick.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "ai/solver/claim.h"
#include "engine/claimed_line.h"
#include "engine/open_decisions.h"
#include "engine/trick_play.h"
#include "qt/solo_table.h"
#include "support/three_tricks.h"
#include "table/form_main.h"
#include "table/hand_review_window.h"
#include "table/review_worker.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

class ClaimAtTheTable : public testing::Test {
  protected:
    void Settle() { table.Settle(); }
    QAction& Item(const char* name) { return *window.findChild<QAction*>(name); }

    // Plays on (bidding 3, the first legal card) until the player's card is
    // awaited with at least `tricks` tricks done; false if it never is.
    bool PlayUntilLate(int tricks) {
        for (int step = 0; step < 400 && state.RunState == RunState::Running; ++step) {
            Settle();
            if (BidOpen(state)) {
                session.Bid(0, "3");
            } else if (CardOpen(state) && state.Stage.TricksTaken() >= tricks) {
                return true;
            } else if (CardOpen(state)) {
                PlayFirstLegal();
            }
        }
        return false;
    }
    void PlayFirstLegal() {
        for (int slot = 0; slot < kHandSize; ++slot) {
            const Card card = state.Hands[1][slot];
            if (card > 0 && IsLegalCard(state, card)) {
                session.PlayCard(slot);
                return;
            }
        }
    }

    testing_support::SoloTable table{4242};
    FormMain& window = table.window;
    TableSession& session = table.session;
    GameState& state = table.state;
};

TEST_F(ClaimAtTheTable, IsRefusedWithItsReasonOrPlayedOutAndScored) {
    ASSERT_EQ(Item("claimAction").shortcut(), QKeySequence("C"));
    session.StartGame();
    int accepted = 0;
    int refused = 0;
    solver::Solver solver(12);
    for (int hand = 0; hand < 12 && (accepted == 0 || refused == 0); ++hand) {
        if (!PlayUntilLate(9)) break;
        const std::size_t scored = state.PastHands.size();
        const HandRecord before = state.Hand;
        const solver::ClaimOutcome expected = solver::JudgeClaim(solver, before, 1);
        Item("claimAction").trigger();
        Settle();
        if (expected.Accepted()) {
            ++accepted;
            ASSERT_EQ(state.PastHands.size(), scored + 1) << "the claimed hand was scored";
            const std::vector<PlayedCard>& plays = state.PastHands.back().Plays;
            ASSERT_EQ(plays.size(), before.Plays.size() + expected.Line.size());
            EXPECT_TRUE(
                std::equal(expected.Line.begin(), expected.Line.end(),
                           plays.end() - static_cast<std::ptrdiff_t>(expected.Line.size())));
        } else {
            ++refused;
            EXPECT_EQ(state.Hand, before);
            EXPECT_TRUE(CardOpen(state)) << "play goes on";
            if (expected.Refusal == solver::ClaimRefusal::Short) {
                EXPECT_EQ(window.StatusText(), TableSession::ShortText(expected.Short));
            }
            while (state.PastHands.size() == scored && PlayUntilLate(13)) {
            }
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);

    // Review Hands, and the score sheet's Review, open at the game's last
    // finished hand; one Review window at a time.
    ASSERT_FALSE(state.PastHands.empty());
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [&] { Item("reviewAction").trigger(); },
             [&] { window.findChild<QPushButton*>("scoreSheetReview")->click(); }}) {
        open();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto reviews = window.findChildren<HandReviewWindow*>();
        ASSERT_EQ(reviews.size(), 1);
        EXPECT_EQ(reviews.front()->findChild<QTableWidget*>("reviewPlays")->rowCount(),
                  static_cast<int>(state.PastHands.back().Plays.size()));
        EXPECT_EQ(reviews.front()->findChild<QComboBox*>("reviewHandChoice")->currentIndex(),
                  static_cast<int>(state.PastHands.size()) - 1);
    }
}

TEST(HandReview, MarksTheCardsThatCostATrickAndStepsWithTheArrowKeys) {
    using namespace testing_support;
    ReviewWorker worker;
    HandReviewWindow review({ThreeTricks()}, {"", "South", "North", "West", "East"}, worker,
                            nullptr);
    review.show();
    auto* plays = review.findChild<QTableWidget*>("reviewPlays");
    ASSERT_NE(plays, nullptr);
    ASSERT_EQ(plays->rowCount(), 12);
    constexpr int kBefore = 3, kAfter = 4, kCost = 5;
    QElapsedTimer clock;
    clock.start();
    while (plays->item(11, kAfter)->text() == QStringLiteral("\u2026") && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (int row = 0; row < 12; ++row) {
        const bool costly = row == 0 || row == 4;
        EXPECT_EQ(plays->item(row, kCost)->text().isEmpty(), !costly) << "row " << row;
        EXPECT_EQ(plays->item(row, kCost)->background().style() != Qt::NoBrush, costly);
    }
    EXPECT_EQ(plays->item(0, kBefore)->text(), "2");
    EXPECT_EQ(plays->item(0, kAfter)->text(), "1");
    EXPECT_TRUE(plays->item(0, kCost)->text().contains("K\u2665"));  // the king of hearts instead
    EXPECT_TRUE(plays->item(4, kCost)->text().contains("K\u2663"));  // the king of clubs instead

    // Right steps to the next card, Left back; the hands follow.
    auto* south = review.findChild<QLabel*>("reviewSeat1");
    auto* east = review.findChild<QLabel*>("reviewSeat4");
    EXPECT_EQ(plays->currentRow(), 0);
    for (int step = 0; step < 4; ++step) QTest::keyClick(plays, Qt::Key_Right);
    EXPECT_EQ(plays->currentRow(), 4);
    EXPECT_FALSE(east->text().contains("2"));  // its heart is on the table
    EXPECT_TRUE(south->text().contains("A K"));
    QTest::keyClick(plays, Qt::Key_Left);
    EXPECT_EQ(plays->currentRow(), 3);
    EXPECT_TRUE(east->text().contains("2"));
}

// Another hand chosen while the first is being solved: the rows are the new
// hand's, and no value of the first lands in them.
TEST(HandReview, AnotherHandChosenShowsOnlyItsOwnValues) {
    using namespace testing_support;
    HandRecord cashed = ThreeTricks();
    cashed.Plays = {{1, kHK}, {3, kH3}, {2, kH5}, {4, kH2}, {1, kHA}, {3, kH4},
                    {2, kH6}, {4, kCK}, {1, kC2}, {3, kC3}, {2, kC4}, {4, kCA}};
    ReviewWorker worker;
    HandReviewWindow review({ThreeTricks(), cashed}, {"", "South", "North", "West", "East"}, worker,
                            nullptr);
    review.show();
    review.findChild<QComboBox*>("reviewHandChoice")->setCurrentIndex(0);
    review.findChild<QComboBox*>("reviewHandChoice")->setCurrentIndex(1);
    auto* plays = review.findChild<QTableWidget*>("reviewPlays");
    QElapsedTimer clock;
    clock.start();
    while (plays->item(11, 4)->text() == QStringLiteral("\u2026") && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qWait(50);  // anything of the first hand still under way would land now
    for (int row = 0; row < 12; ++row) EXPECT_TRUE(plays->item(row, 5)->text().isEmpty()) << row;
    EXPECT_EQ(plays->item(0, 2)->text(), "K\u2665");
    EXPECT_EQ(plays->item(0, 3)->text(), "2");
}

}  // namespace
}  // namespace trumbello
