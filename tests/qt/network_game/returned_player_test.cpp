// A player who drops out in the middle of a hand and joins again is drawn as
// a newcomer seated at that moment would be: the cards it still holds, closed
// up without gaps, and the trick under way with the turn marked once. The
// host is a copy of the program playing by itself; the player is this test's
// window.

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <vector>

#include "engine/cards.h"
#include "joined_window.h"
#include "table/card_image.h"

namespace trumbello {
namespace {

using testing_support::JoinedWindow;
using testing_support::kGameMilliseconds;
using testing_support::Waited;

struct ReturnedPlayer : JoinedWindow {
    ReturnedPlayer() : JoinedWindow(24) {}

    bool Seated() const {
        return state.ClientConnected() && state.MySeat >= 1 && state.MySeat <= kPlayerSeats;
    }
    std::vector<Card> Held() const {
        std::vector<Card> held;
        for (const Card card : state.Hands[state.MySeat]) {
            if (card > 0 && !state.Client.PlayedCards.test(static_cast<std::size_t>(card)))
                held.push_back(card);
        }
        std::sort(held.begin(), held.end());
        return held;
    }
    // The pictures of the hand row, left to right, up to the first empty slot;
    // and whether any card shows past it.
    std::vector<Card> ShownHand(bool& gap) const {
        std::vector<Card> shown;
        gap = false;
        for (int slot = 0; slot < kHandSize; ++slot) {
            const CardImage* image = window.HandImage(slot);
            if (!image->isVisible()) continue;
            if (static_cast<int>(shown.size()) != slot) gap = true;
            shown.push_back(image->Picture());
        }
        return shown;
    }
    std::vector<int> TrickPictures() const {
        std::vector<int> shown;
        for (int position = 1; position <= kPlayerSeats; ++position) {
            const CardImage* holder = window.Holder(position);
            if (holder->isVisible() && holder->Picture() != 0) shown.push_back(holder->Picture());
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(ReturnedPlayer, HoldsItsCardsWithoutGapsAndSeesTheTrickUnderWayWithOneTurnMarked) {
    auto host = Host(1, testing_support::TestRules().Target(500));
    session.SetAutoPlayOption(true);
    JoinHost();
    ASSERT_TRUE(
        Waited([&] { return Seated() && state.Stage.TricksTaken() >= 3; }, kGameMilliseconds));
    const std::vector<Card> heldAtTheDrop = Held();
    session.Disconnect();
    ASSERT_TRUE(Waited([&] { return !state.ClientConnected(); }));
    session.SetAutoPlayOption(false);
    JoinHost();

    // Back at the seat, the hand waits for this player's card.
    ASSERT_TRUE(Waited([&] {
        return Seated() && state.Client.TurnHeard && state.Stage.InPlay() &&
               state.CurrentSeat == state.MySeat && window.TurnPlate() != 0;
    }));
    int taken = 0;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) taken += state.Tally[seat].Caught;
    EXPECT_EQ(state.Stage.TricksTaken(), taken);
    EXPECT_GE(state.Stage.TricksTaken(), 3);

    bool gap = false;
    std::vector<Card> shown = ShownHand(gap);
    EXPECT_FALSE(gap);
    EXPECT_EQ(static_cast<int>(shown.size()), kHandSize - state.Stage.TricksTaken());
    std::sort(shown.begin(), shown.end());
    EXPECT_TRUE(
        std::includes(heldAtTheDrop.begin(), heldAtTheDrop.end(), shown.begin(), shown.end()));

    // The cards played to the trick, and one back: the turn's marker in this
    // player's slot, also before the host's turn for a trick it leads.
    std::vector<int> trick{state.CardBackImage};
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (state.TrickCards[seat] > 0) trick.push_back(state.TrickCards[seat]);
    }
    std::sort(trick.begin(), trick.end());
    EXPECT_EQ(TrickPictures(), trick);
}

}  // namespace
}  // namespace trumbello
