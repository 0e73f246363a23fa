// The host's own seat decides once a turn while packets keep arriving: a
// spectator chats faster than anybody types, so its lines reach the host in
// the middle of every moment of the host's turn (the card's slide, the
// winner's blink, the sweep, the hand's end). The spectator checks what the
// host sends: no card played twice in a hand, four cards in every trick swept.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bid_options.h"
#include "engine/chat_rate.h"
#include "engine/open_decisions.h"
#include "engine/trick_play.h"
#include "hosted_window.h"
#include "raw_client.h"

namespace trumbello {
namespace {

using testing_support::HostedWindow;
using testing_support::kGameMilliseconds;
using testing_support::NetworkGame;
using testing_support::RawClient;
using testing_support::Waited;

constexpr int kFastChatMilliseconds = 10;

// What the spectator saw go wrong.
std::string Faults(const std::vector<GamePacket>& received) {
    std::string faults;
    std::set<std::string> played;
    int inTrick = 0;
    bool wholeTrick = false;  // the spectator may have joined in the middle of one
    for (const GamePacket& packet : received) {
        if (packet.Command == "RESET") {
            played.clear();
            inTrick = 0;
        } else if (packet.Command == "MOVE") {
            ++inTrick;
            if (!played.insert(packet.Params[1]).second) {
                faults +=
                    "card " + packet.Params[1] + " of seat " + packet.Params[0] + " played again; ";
            }
        } else if (packet.Command == "ANI") {
            if (wholeTrick && inTrick != 4) {
                faults += "a trick swept after " + std::to_string(inTrick) + " cards; ";
            }
            wholeTrick = true;
            inTrick = 0;
        }
    }
    return faults;
}

int Count(const std::vector<GamePacket>& received, const std::string& command) {
    return static_cast<int>(
        std::count_if(received.begin(), received.end(),
                      [&](const GamePacket& p) { return p.Command == command; }));
}

// A spectator that sends a chat line every `milliseconds` while the event loop runs.
class Chatter {
  public:
    Chatter(RawClient& client, int milliseconds) : client_(client) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            GamePacket chat = client_.Packet("PCHAT");
            chat.Text = "<chatty>line " + std::to_string(++lines_);
            client_.Send(chat);
        });
        timer_.start(milliseconds);
    }
    // Stops, and once the host relays chat of this seat again (it cut the
    // flood to its rate) sends one more line: the line to wait for, which the
    // host reads after everything sent before it.
    std::string Stop() {
        timer_.stop();
        QTest::qWait(static_cast<int>(kChatRateSeconds * 1000));
        GamePacket chat = client_.Packet("PCHAT");
        chat.Text = "<chatty>the last line";
        client_.Send(chat);
        return chat.Text;
    }

  private:
    RawClient& client_;
    QTimer timer_;
    int lines_ = 0;
};

TEST_F(NetworkGame, AnAutoPlayedHostInItsOwnProcessDecidesOnceATurnWhileASpectatorChatsFast) {
    // Rules under which the game lasts four hands at least, far beyond the tricks watched.
    auto host = Host(1, testing_support::kTwoHandsAtLeast.Target(500), testing_support::kSeenPace);
    auto player = Client("player");
    // Once the first hand has ended the spectator cannot be given a seat.
    ASSERT_TRUE(host->WaitForLine());
    RawClient spectator;
    ASSERT_TRUE(spectator.Connect(port));
    spectator.Greet("chatty");
    Chatter chatter(spectator, kFastChatMilliseconds);
    EXPECT_TRUE(Waited([&] { return Count(spectator.Received(), "ANI") >= 8; }, kGameMilliseconds))
        << spectator.Commands();
    const std::string last = chatter.Stop();
    EXPECT_EQ(Faults(spectator.Received()), "");
    EXPECT_TRUE(spectator.WaitForChat(last, 0, 10000).has_value());
}

// Who decides for the host's own seat.
enum class Decider { Mouse, AutoPlayButton, AutoPlayOption };

void PrintTo(Decider decider, std::ostream* out) {
    *out << (decider == Decider::Mouse            ? "Mouse"
             : decider == Decider::AutoPlayButton ? "AutoPlayButton"
                                                  : "AutoPlayOption");
}

// The host's cards move as a player sees them, at the fast speed (each
// moment still lasts many of the spectator's chat lines); one copy of the
// program plays seat 2.
class HostTurnMoments : public HostedWindow, public testing::WithParamInterface<Decider> {
  protected:
    HostTurnMoments() : HostedWindow(99, FormMain::Animation::Regular) {
        window.SetSpeed(GameSpeed::Fast);
        prompts.rules.PassingOn = 0;
        session.SetStartWhen(1);
        if (GetParam() == Decider::AutoPlayOption) session.SetAutoPlayOption(true);
    }

    // The host's decision, as the player makes it, when the table waits for one.
    void Decide() {
        if (GetParam() == Decider::AutoPlayOption || !session.Idle()) return;
        if (BidOpen(state)) {
            const BidOptions options = BidOptionsOfTurn(state);
            for (const std::string& entry : options.List) {
                if (!options.AcceptsEntry(BidButton::Bid, entry)) continue;
                session.Bid(static_cast<int>(BidButton::Bid), QString::fromStdString(entry));
                return;
            }
        } else if (CardOpen(state) && GetParam() == Decider::AutoPlayButton) {
            if (!state.AutoPlay) session.ToggleAutoPlay();
        } else if (CardOpen(state)) {
            const HandArray& hand = state.Hands[state.MySeat];
            for (int slot = 0; slot < kHandSize; ++slot) {
                if (hand[slot] <= 0 || !IsLegalCard(state, hand[slot])) continue;
                session.PlayCard(slot);
                return;
            }
        }
    }
};

TEST_P(HostTurnMoments, EveryArrivalWaitsForTheTurnAndTheSeatDecidesOnce) {
    auto player = Client("player");
    ASSERT_TRUE(Waited([&] { return state.GameStarted; }));
    RawClient spectator;
    ASSERT_TRUE(spectator.Connect(port));
    spectator.Greet("chatty");
    Chatter chatter(spectator, kFastChatMilliseconds);
    // A whole hand and the next one's start: every moment of the host's turns.
    const auto handEnded = [&] {
        Decide();
        return Count(spectator.Received(), "RESET") >= 1 || state.GameOver;
    };
    EXPECT_TRUE(Waited(handEnded, kGameMilliseconds)) << spectator.Commands();
    const std::string last = chatter.Stop();
    EXPECT_EQ(Faults(spectator.Received()), "");
    EXPECT_GE(Count(spectator.Received(), "ANI"), 12);
    EXPECT_TRUE(spectator.WaitForChat(last, 0, 10000).has_value());
}

INSTANTIATE_TEST_SUITE_P(Deciders, HostTurnMoments,
                         testing::Values(Decider::Mouse, Decider::AutoPlayButton,
                                         Decider::AutoPlayOption),
                         [](const auto& decider) {
                             std::ostringstream name;
                             PrintTo(decider.param, &name);
                             return name.str();
                         });

}  // namespace
}  // namespace trumbello
