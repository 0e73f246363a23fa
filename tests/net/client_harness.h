#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ai/spades_computer.h"
#include "support/table_fixture.h"

namespace trumbello::testing_support {

// The table view of a client, recording the views only a client uses.
class ClientView : public RecordingView {
  public:
    void SetCaption(std::string_view text) override { caption = EnglishText(text); }
    void ShowNetworkMenus(bool connected) override { menusConnected = connected; }
    void ClearChat() override { chatLines.clear(); }
    void ShowWhoList(const std::vector<std::string>& entries) override { whoList = entries; }
    void ShowTableFromSeat(int mySeat) override { seenFrom = mySeat; }
    void ShowGameSettings(const HouseRules& rules) override { settingsShown.push_back(rules); }
    void ShowWatchedHand(const std::array<Card, kHandSize>& cards) override { watchedHand = cards; }
    void ResetTableView() override { ++tableResets; }
    void SetHandFaceDown() override { ++faceDown; }

    std::string caption;
    bool menusConnected = false;
    std::vector<std::string> whoList;
    int seenFrom = 0;
    std::vector<HouseRules> settingsShown;
    std::array<Card, kHandSize> watchedHand{};
    int tableResets = 0;
    int faceDown = 0;
};

// A client table, not connected until Connect.
struct ClientFixture {
    ClientFixture();
    // Connected to a host at "10.0.0.1" from "10.0.0.9", not yet greeted.
    void Connect(std::string_view nickname = "guest");
    // Connected and greeted: connection `connection`, seat `seat`.
    void Join(int seat, int connection);
    // The packets the client sent to its host, parsed.
    std::vector<GamePacket> Sent() const { return sink.PacketsTo(0); }

    ClientView view;
    RecordingSink sink;
    AnswerPrompts prompts;
    Random rng{1};
    SpadesComputer computer;
    Table table;
    GameState& state;
};

// The wire text of a host packet, built as the host builds it.
std::string HostPacket(std::string_view command, std::string_view text,
                       const std::map<int, std::string>& slots);

// A host running the real game driver with seat 2 a remote human on
// connection 2, and a client table at seat 2 fed every packet the host sends
// there. The client decides by auto-play; the host's own seat 1 plays its
// computer's bids and the first legal cards; seats 3 and 4 are computers.
struct NetworkGame {
    NetworkGame(const HouseRules& rules, std::uint64_t seed);

    // Runs until the game ends (or the step limit). Calls `onOwnTurn` each time
    // a decision of the client's seat has opened, before the client makes it.
    void Play(const std::function<void()>& onOwnTurn = [] {});

    // Every host packet the client has rejected, and every decision of the
    // client the host refused, as "COMMAND:text" lines.
    std::vector<std::string> rejected;
    std::vector<std::string> refused;
    int clientDecisions = 0;

    RecordingView hostView;
    RecordingSink hostSink;
    AnswerPrompts hostPrompts;
    Random hostRng;
    SpadesComputer hostComputer;
    Table host;
    ClientFixture client;

  private:
    bool DeliverToClient();
    bool AnswerHost();
    bool HostSeatOneActs();
    bool OwnTurnOpen() const;

    std::size_t delivered_ = 0;
    std::size_t answered_ = 0;
};

}  // namespace trumbello::testing_support
