// A joined table keeps a record of every hand it heard whole, as its host
// tells it: the bids and every card with its player, each seat's hand being
// the cards it played; the review reads it as it reads the host's own.

#include <gtest/gtest.h>

#include <algorithm>

#include "net/client_harness.h"

namespace trumbello {
namespace {

using testing_support::NetworkGame;

std::vector<Card> Sorted(std::vector<Card> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

TEST(HeardHands, AreTheHostsHandsAsTheClientSawThemPlayed) {
    HouseRules rules;
    rules.PassingOn = 1;
    rules.PassCount = 2;
    rules.TargetScore = 200;
    NetworkGame game(rules, 77);
    game.Play();
    ASSERT_TRUE(game.host.State.GameOver);
    const std::vector<HandRecord>& told = game.host.State.PastHands;
    const std::vector<HandRecord>& heard = game.client.state.PastHands;
    ASSERT_GE(told.size(), 2U);
    ASSERT_EQ(heard.size(), told.size());
    for (std::size_t hand = 0; hand < told.size(); ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand + 1));
        EXPECT_EQ(heard[hand].Plays, told[hand].Plays);
        EXPECT_EQ(heard[hand].Bids, told[hand].Bids);
        EXPECT_TRUE(heard[hand].Partners);
        const auto heardHands = PlayedHands(heard[hand]);
        const auto toldHands = PlayedHands(told[hand]);
        for (std::size_t seat = 1; seat <= kPlayerSeats; ++seat)
            EXPECT_EQ(Sorted(heardHands[seat]), Sorted(toldHands[seat])) << "seat " << seat;
    }
}

}  // namespace
}  // namespace trumbello
