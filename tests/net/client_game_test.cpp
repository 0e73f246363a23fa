// A client table fed every packet of a real host's game, its own seat played
// by auto-play: the mirror must hold what the host knows of that seat at each
// of its turns, and every decision must be one the host accepts.

#include <gtest/gtest.h>

#include <string>

#include "net/client_harness.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using testing_support::NetworkGame;

// One game to play: the name becomes the test's suffix, and the seed fixes the host's random
// numbers so that a failure can be repeated.
struct GameCase {
    std::string name;
    HouseRules rules;
    std::uint64_t seed;
};

HouseRules Partnership() {
    return HouseRules{};
}

// Passing gives the client's seat one more decision in each hand, between the bid and the first
// card.
HouseRules PassingWithBags() {
    return TestRules().Passing(2).Bags(3, 100).MinimumTeamBid(5);
}

// Without partners, ExpectMirrored() compares the scores of all four seats instead of stopping
// early at the even ones.
HouseRules EverySeatAlone() {
    return ForcePartnerRules(TestRules().WithoutPartners().Jokers());
}

HouseRules HighBidderLeads() {
    return TestRules().HighBidderLeads().ZeroBids(true).OneBids(false).Target(300);
}

class ClientGame : public ::testing::TestWithParam<GameCase> {};

constexpr int kClientSeat = 2;

// What the host's state tells about the table as seat 2 may know it.
void ExpectMirrored(const GameState& host, const GameState& client) {
    EXPECT_EQ(client.Rules, host.Rules);
    // Only the client's own hand is compared, because the other hands are not known to that seat.
    EXPECT_EQ(client.Hands[kClientSeat], host.Hands[kClientSeat]);
    EXPECT_EQ(client.CurrentSeat, host.CurrentSeat);
    EXPECT_EQ(client.Stage, host.Stage);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        EXPECT_EQ(client.Seats[seat].Name, host.Seats[seat].Name);
        EXPECT_EQ(client.Seats[seat].Kind, host.Seats[seat].Kind);
        EXPECT_EQ(client.Tally[seat].Bid, host.Tally[seat].Bid);
        EXPECT_EQ(client.Tally[seat].Caught, host.Tally[seat].Caught);
        // In a partnership game the scores, bags and hand points are compared on seats 1 and 3
        // only. Names, kinds, bids and Caught have been compared for all four seats by this point.
        if (host.Partners() && seat % 2 == 0) continue;
        EXPECT_EQ(client.Tally[seat].Score, host.Tally[seat].Score);
        EXPECT_EQ(client.Tally[seat].Bags, host.Tally[seat].Bags);
        EXPECT_EQ(client.HandPoints[seat], host.HandPoints[seat]);
        if (host.Partners()) {
            EXPECT_EQ(client.Tally[seat].BagPenalty, host.Tally[seat].BagPenalty);
        }
    }
    // The histories are left out only when seats play alone with sandbagging on.
    if (host.Partners() || host.Rules.SandbaggingOn == 0) {
        EXPECT_EQ(client.PartnershipHistory, host.PartnershipHistory);
        EXPECT_EQ(client.IndividualHistory, host.IndividualHistory);
    }
    if (host.Stage.IsBidding()) {
        EXPECT_EQ(client.NeededBid, host.NeededBid);
    }
    // The remaining fields describe the current trick and are compared only while cards are being
    // played.
    if (!host.Stage.InPlay()) return;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        EXPECT_EQ(client.TrickCards[seat], host.TrickCards[seat]) << "trick seat " << seat;
        // Before the first trick of a hand is finished there is no last trick to compare.
        if (host.Stage.TricksTaken() > 0) {
            EXPECT_EQ(client.LastTrick[seat], host.LastTrick[seat]);
        }
    }
    EXPECT_EQ(client.TrickLeader, host.TrickLeader);
    EXPECT_EQ(client.SpadesBroken, host.SpadesBroken);
    EXPECT_EQ(client.LeadCounts, host.LeadCounts);
}

// Play() calls the lambda when a decision has opened and before the client makes it, so the
// comparison sees the state on which the decision will rest. The final comparison relies on Play()
// delivering the remaining packets before it returns.
TEST_P(ClientGame, MirrorHoldsTheHostsViewOfItsSeatAtEveryOwnTurn) {
    NetworkGame game(GetParam().rules, GetParam().seed);
    int turnsChecked = 0;
    game.Play([&] {
        ++turnsChecked;
        SCOPED_TRACE("own turn " + std::to_string(turnsChecked));
        ExpectMirrored(game.host.State, game.client.state);
    });
    // Comparing with an empty list makes a failure print the rejected packets themselves.
    EXPECT_EQ(game.rejected, std::vector<std::string>{});
    // Play() also returns when the game stalls or reaches its step limit, and the end results mean
    // nothing in that case, so the test stops here.
    ASSERT_EQ(game.host.State.GameOver, 1);
    EXPECT_EQ(game.client.state.GameOver, 1);
    EXPECT_EQ(game.client.view.results, game.hostView.results);
    ExpectMirrored(game.host.State, game.client.state);
    // One hand without passing is one bid and 13 cards, or 14 turns, so more than 13 shows that
    // the callback ran through at least a whole hand.
    EXPECT_GT(turnsChecked, 13);
}

TEST_P(ClientGame, AutoPlayAnswersEveryOwnTurnOfAWholeGameWithDecisionsTheHostTakes) {
    NetworkGame game(GetParam().rules, GetParam().seed);
    game.Play();
    EXPECT_EQ(game.refused, std::vector<std::string>{});
    EXPECT_EQ(game.host.State.GameOver, 1);
    const auto sent = game.client.Sent();
    const auto count = [&](std::string_view command) {
        return std::count_if(sent.begin(), sent.end(),
                             [&](const GamePacket& p) { return p.Command == command; });
    };
    // The client bids once in each hand, so its bids count the hands. Five hands would need 5
    // MYBID and 65 MYMOVE packets, and with passing 5 MYPASS as well, which makes 75 decisions.
    const long hands = count("MYBID");
    EXPECT_GE(hands, 2);
    EXPECT_EQ(count("MYMOVE"), 13 * hands);
    EXPECT_EQ(count("MYPASS"), GetParam().rules.PassingOn == 1 ? hands : 0);
    // Every turn counted by Play() must have produced exactly one packet, with none lost or sent
    // twice.
    EXPECT_EQ(game.clientDecisions, count("MYBID") + count("MYPASS") + count("MYMOVE"));
}

INSTANTIATE_TEST_SUITE_P(Rules, ClientGame,
                         ::testing::Values(GameCase{"Partnership", Partnership(), 11},
                                           GameCase{"PassingWithBags", PassingWithBags(), 12},
                                           GameCase{"EverySeatAlone", EverySeatAlone(), 13},
                                           GameCase{"HighBidderLeads", HighBidderLeads(), 14}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace trumbello
