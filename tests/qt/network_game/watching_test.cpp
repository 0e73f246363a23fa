// A spectator at a table hosted by a separate copy of the program, on
// 127.0.0.1: it watches the hand it asks for, the host's "/HIDE" blanks it
// and "/NOWATCH" turns newcomers away. The spectator is written out in the
// test (RawClient), so that the test sees every packet that reaches it; the
// host types its commands through --chat-input.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "program_copy.h"
#include "raw_client.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::RawClient;

constexpr int kWaitMilliseconds = 30000;

bool IsCard(const std::string& slot) {
    const int card = std::atoi(slot.c_str());
    return card >= 1 && card <= 54;
}

// The cards (numbers above 0) of a "MYHAND".
std::set<std::string> CardsOf(const GamePacket& hand) {
    std::set<std::string> cards;
    for (int slot = 0; slot < 13; ++slot) {
        if (IsCard(hand.Params[static_cast<std::size_t>(slot)])) {
            cards.insert(hand.Params[static_cast<std::size_t>(slot)]);
        }
    }
    return cards;
}

bool IsBlankHand(const GamePacket& packet) {
    if (packet.Command != "MYHAND") return false;
    for (int slot = 0; slot < 13; ++slot) {
        if (packet.Params[static_cast<std::size_t>(slot)] != "-1") return false;
    }
    return true;
}

// A game between the host (seat 1) and a second copy of the program (seat 2,
// "player"), both playing by themselves towards 500 points, and a spectator
// that sat down once the game was running.
struct WatchedGame : testing_support::NetworkGame {
    WatchedGame()
        : host(Host(1, testing_support::TestRules().Target(500), testing_support::kInstantPace,
                    {"--chat-input"})),
          player(Client("player")) {}

    // The spectator: seated and named, with the host's first hand for it.
    void SeatSpectator() {
        spectator = testing_support::Spectator(port);
        ASSERT_TRUE(spectator);
        spectator->Greet("watcher");
        ASSERT_TRUE(spectator->WaitForCommand("MYHAND", 0, kWaitMilliseconds))
            << "seat " << spectator->Seat() << ", received " << spectator->Commands();
    }

    std::unique_ptr<Copy> host;
    std::unique_ptr<Copy> player;
    std::unique_ptr<RawClient> spectator;
};

TEST_F(WatchedGame, TheSpectatorSeesTheCardsOfTheHandItAsksForUntilTheHostHidesThem) {
    SeatSpectator();
    const std::size_t asked = spectator->Received().size();
    spectator->Send("REQUEST", {"PLAYER"});
    const auto viewing = spectator->WaitForChat("*** watcher is now viewing player's hand.", asked,
                                                kWaitMilliseconds);
    ASSERT_TRUE(viewing);
    ASSERT_TRUE(spectator->WaitForCommand("MYHAND", *viewing, kWaitMilliseconds));

    // Every card seat 2 plays from now on was in the hand the spectator was shown last.
    int movesChecked = 0;
    std::set<std::string> shown;
    const auto checkMoves = [&](const GamePacket& packet) {
        if (packet.Command == "MYHAND") shown = CardsOf(packet);
        if (packet.Command == "MOVE" && packet.Params[0] == "2") {
            EXPECT_TRUE(shown.contains(packet.Params[1])) << "card " << packet.Params[1];
            ++movesChecked;
        }
        return movesChecked >= 4;
    };
    ASSERT_TRUE(spectator->WaitFor(checkMoves, *viewing, kWaitMilliseconds));

    const std::size_t hidden = spectator->Received().size();
    host->Type("/hide");
    const auto hiding =
        spectator->WaitForChat("### Spectators cannot view hands now.", hidden, kWaitMilliseconds);
    ASSERT_TRUE(hiding);
    const auto blank = spectator->WaitFor(IsBlankHand, *hiding, kWaitMilliseconds);
    ASSERT_TRUE(blank);
    // Asking for another hand changes nothing while hands are hidden.
    spectator->Send("REQUEST", {"host"});
    // Two trick ends (or a new deal) would each have sent the watched hand.
    int trickEnds = 0;
    ASSERT_TRUE(spectator->WaitFor(
        [&](const GamePacket& packet) {
            if (packet.Command == "ANI" || packet.Command == "RESET") ++trickEnds;
            return trickEnds >= 2;
        },
        *blank + 1, kWaitMilliseconds));
    const std::vector<GamePacket>& received = spectator->Received();
    for (std::size_t i = *blank + 1; i < received.size(); ++i) {
        if (received[i].Command == "MYHAND") {
            EXPECT_TRUE(CardsOf(received[i]).empty()) << "a hand reached the spectator";
        }
        EXPECT_NE(received[i].Text, "*** watcher is now viewing host's hand.");
    }

    const std::size_t shownAgain = received.size();
    host->Type("/HIDE");
    const auto showing =
        spectator->WaitForChat("### Spectators can now view hands.", shownAgain, kWaitMilliseconds);
    ASSERT_TRUE(showing);
    EXPECT_TRUE(spectator->WaitFor(
        [](const GamePacket& packet) {
            return packet.Command == "MYHAND" && !CardsOf(packet).empty();
        },
        *showing, kWaitMilliseconds));
}

TEST_F(WatchedGame, NoWatchTurnsNewcomersAwayUntilTypedAgain) {
    SeatSpectator();
    const std::size_t closing = spectator->Received().size();
    host->Type("/NOWATCH");
    ASSERT_TRUE(spectator->WaitForChat("*** No players will now be able to watch this game.",
                                       closing, kWaitMilliseconds));

    auto refused = testing_support::Spectator(port);
    ASSERT_TRUE(refused);
    ASSERT_TRUE(refused->WaitFor(
        [](const GamePacket& packet) {
            return packet.Command == "MSGBOX" &&
                   packet.Text == "Sorry, the host is currently not allowing connections.";
        },
        0, kWaitMilliseconds));
    refused->Greet("refused");
    EXPECT_TRUE(refused->WaitForClose(kWaitMilliseconds));
    EXPECT_FALSE(refused->WaitForCommand("MYHAND", 0, 0));

    const std::size_t opening = spectator->Received().size();
    host->Type("/NOWATCH");
    ASSERT_TRUE(spectator->WaitForChat("*** Players will now be able to watch this game.", opening,
                                       kWaitMilliseconds));
    auto welcome = testing_support::Spectator(port);
    ASSERT_TRUE(welcome);
    EXPECT_FALSE(welcome->WaitForCommand("MSGBOX", 0, 0));
    welcome->Greet("welcome");
    EXPECT_TRUE(welcome->WaitForCommand("MYHAND", 0, kWaitMilliseconds));
    EXPECT_TRUE(spectator->WaitFor(
        [](const GamePacket& packet) {
            return packet.Command == "WHO" && std::find(packet.Params.begin(), packet.Params.end(),
                                                        "welcome") != packet.Params.end();
        },
        opening, kWaitMilliseconds));
    for (const GamePacket& packet : spectator->Received()) {
        if (packet.Command != "WHO") continue;
        EXPECT_EQ(std::find(packet.Params.begin(), packet.Params.end(), "refused"),
                  packet.Params.end());
    }
}

}  // namespace
}  // namespace trumbello
