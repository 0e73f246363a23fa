/*
 * Feeds host packets to a client table and checks what auto-play sends back for the local seat. A
 * packet opens a decision, the first AutoPlayLocalSeat call answers it and returns true, and a
 * second call must return false because nothing is open any more. The fixture joins seat 2, then
 * receives the rules and the hand, in that order, before a test adds its own packets.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/auto_play.h"
#include "net/client_harness.h"
#include "net/client_packets.h"

namespace trumbello {
namespace {

using testing_support::ClientFixture;
using testing_support::HostPacket;
using Slots = std::map<int, std::string>;

// Seat 2 holding low cards of every suit, rules with passing of 2 cards.
struct AutoClient : ClientFixture {
    explicit AutoClient(std::string allowOneBids = "1") {
        Join(2, 2);
        Slots rules;
        // Gives all twenty rule slots a numeric value first, so the lines below need to name only
        // those that differ.
        for (int slot = 0; slot < 20; ++slot) rules[slot] = "0";
        rules[7] = allowOneBids;
        rules[9] = "1";
        rules[12] = "1";
        rules[13] = "2";
        rules[15] = "10";
        Feed(HostPacket("STARTINFO", "500", rules));
        Slots hand{{0, ""}};
        const std::array<int, 13> cards{27, 28, 29, 1, 2, 3, 40, 41, 42, 43, 14, 15, 16};
        // Cards go into slots 1 to 13, so the first card, 27, lands in slot 1. Slot 0 stays empty.
        for (int i = 0; i < 13; ++i) hand[i + 1] = std::to_string(cards[i]);
        Feed(HostPacket("HERE", "", hand));
        // Drops whatever the setup sent, so tests see only the packets caused by their own steps.
        sink.sent.clear();
    }
    // ASSERT_TRUE needs a void function and returns from Feed alone. A rejected packet fails the
    // test, but the caller carries on with its next line.
    void Feed(const std::string& text) { ASSERT_TRUE(HandleClientPacket(table, text)) << text; }
    std::vector<std::string> SentLines() const {
        std::vector<std::string> lines;
        for (const GamePacket& packet : Sent()) {
            std::string line = packet.Command + ":" + packet.Text;
            // A pass carries its cards in slots 1 and 2 rather than in the text, matching the pass
            // count of two set above.
            if (packet.Command == "MYPASS") line += packet.Params[1] + "," + packet.Params[2];
            lines.push_back(line);
        }
        return lines;
    }
};

using Lines = std::vector<std::string>;

// Slot 0 holds the seat to act and slot 7 the stage: -1 here for bidding, -2 in the passing test
// and 0 in the card play test.
const std::string kOwnBiddingTurn =
    HostPacket("TURN", "1", {{0, "2"}, {7, "-1"}, {9, "0"}, {10, "1"}, {11, "1"}, {12, "1"}});

// A weak hand beside a partner's "1" is worth one trick; when the house rules
// refuse one-trick bids, the nearest bid the panel offers goes out instead.
TEST(ClientAutoPlay, BidsWhatTheComputerChoosesOrTheNearestOfferedBid) {
    for (const auto& [allowOne, expected] :
         std::vector<std::pair<std::string, std::string>>{{"1", "MYBID:1"}, {"0", "MYBID:2"}}) {
        AutoClient client(allowOne);
        // Fed before the turn, so the partner's bid is already known when auto-play chooses.
        client.Feed(HostPacket("BIDINFO", "", {{0, "Bid:1 Caught:0"}, {1, "1"}, {2, "1"}}));
        client.Feed(kOwnBiddingTurn);
        EXPECT_TRUE(AutoPlayLocalSeat(client.table));
        EXPECT_EQ(client.SentLines(), Lines{expected}) << "one-trick bids " << allowOne;
        EXPECT_EQ(client.state.Client.Open, ClientDecision::None);
        // The answered decision is closed, so calling again must not bid twice.
        EXPECT_FALSE(AutoPlayLocalSeat(client.table));
        EXPECT_EQ(client.SentLines().size(), 1U);
    }
}

TEST(ClientAutoPlay, PassesTheComputersCardsThroughThePassButton) {
    AutoClient client;
    // The hand starts 27, 28, 29. Keeping the first and passing two gives 28 and 29.
    client.Feed(HostPacket("TURN", "", {{0, "2"}, {7, "-2"}}));
    EXPECT_TRUE(AutoPlayLocalSeat(client.table));
    // The computer keeps its first card and passes the next ones.
    EXPECT_EQ(client.SentLines(), Lines{"MYPASS:28,29"});
    EXPECT_FALSE(AutoPlayLocalSeat(client.table));
}

TEST(ClientAutoPlay, PressesOkForTheReceivedCards) {
    AutoClient client;
    client.Feed(HostPacket("LOOKIE", "", {{1, "40"}, {2, "41"}}));
    ASSERT_EQ(client.state.ReceivedShown, 1);
    EXPECT_TRUE(AutoPlayLocalSeat(client.table));
    EXPECT_EQ(client.state.ReceivedShown, 0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(client.view.passButton.rfind("hidden:", 0), 0U);
    // Confirming received cards is purely local, and the host gets no packet for it.
    EXPECT_TRUE(client.Sent().empty());
}

TEST(ClientAutoPlay, PlaysOneLegalCardPerTrickTurn) {
    AutoClient client;
    // Card 5 is led here and appears again in the TURN packet, where -1 marks the places still
    // without a card.
    client.Feed(HostPacket("MOVE", "", {{0, "1"}, {1, "5"}, {2, "0"}}));
    client.Feed(HostPacket("TURN", "",
                           {{0, "2"},
                            {1, "5"},
                            {2, "-1"},
                            {3, "-1"},
                            {4, "-1"},
                            {5, "0"},
                            {6, "1"},
                            {7, "0"},
                            {8, "1"},
                            {9, "0"}}));
    EXPECT_TRUE(AutoPlayLocalSeat(client.table));
    const Lines sent = client.SentLines();
    // Must stop the test on failure, since the next check reads sent[0].
    ASSERT_EQ(sent.size(), 1U);
    // A club was led and the hand holds the clubs 1, 2 and 3.
    EXPECT_TRUE(sent[0] == "MYMOVE:1" || sent[0] == "MYMOVE:2" || sent[0] == "MYMOVE:3") << sent[0];
    // Playing the card clears the turn, which is why the call below finds nothing to do.
    EXPECT_EQ(client.state.LocalTurn, 0);
    EXPECT_FALSE(AutoPlayLocalSeat(client.table));
}

TEST(ClientAutoPlay, DoesNothingWithoutAnOpenTurnOrForASpectator) {
    AutoClient seated;
    EXPECT_FALSE(AutoPlayLocalSeat(seated.table));
    ClientFixture watching;
    // Seat 7 is a watching seat. The TURN below opens bidding for seat 2, so this client gets the
    // news but no decision.
    watching.Join(7, 4);
    HandleClientPacket(watching.table, HostPacket("TURN", "", {{0, "2"}, {7, "-1"}}));
    EXPECT_FALSE(AutoPlayLocalSeat(watching.table));
    EXPECT_TRUE(seated.Sent().empty());
    EXPECT_TRUE(watching.Sent().empty());
}

}  // namespace
}  // namespace trumbello
