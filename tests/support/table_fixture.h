#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/table.h"
#include "engine/user_text.h"
#include "wire/game_packet.h"

namespace trumbello::testing_support {

// Records every wire text with the connection it went to (0: to the host).
class RecordingSink : public PacketSink {
  public:
    void SendToConnection(int connection, std::string_view text) override {
        sent.emplace_back(connection, std::string(text));
    }
    void SendToHost(std::string_view text) override { sent.emplace_back(0, std::string(text)); }
    void CloseConnection(int connection) override { closed.push_back(connection); }

    // The packets one connection received, parsed, in order.
    std::vector<GamePacket> PacketsTo(int connection) const;
    std::vector<std::string> CommandsTo(int connection) const;

    std::vector<std::pair<int, std::string>> sent;
    std::vector<int> closed;
};

// Records the view calls that tests look at.
class RecordingView : public TableView {
  public:
    void OpenBidPanel() override { ++bidPanelOpened; }
    void ShowPassButton(std::string_view caption, bool) override {
        passButton = EnglishText(caption);
    }
    void HidePassButton(std::string_view caption) override {
        passButton = "hidden:" + EnglishText(caption);
    }
    void SetBidLabel(int seat, std::string_view text) override {
        bidLabels[seat] = std::string(text);
    }
    void ShowBidMarker(int seat, std::string_view bid, int size) override {
        markers.push_back(std::to_string(seat) + ":" + std::string(bid) + ":" +
                          std::to_string(size));
    }
    void SetHandFaceUp() override { ++faceUp; }
    void RaiseCard(int slot) override { raised.push_back(slot); }
    void PlaySoundEvent(std::string_view name) override { sounds.emplace_back(name); }
    void SetAutoPlayCaption(std::string_view caption) override {
        autoPlayCaption = std::string(caption);
    }
    void ShowGameResult(GameResult result) override { results.push_back(result); }
    void ShowChatLine(std::string_view text) override { chatLines.push_back(EnglishText(text)); }
    void ShowNotice(std::string_view text) override { notices.push_back(EnglishText(text)); }
    void ShowWhoList(const std::vector<std::string>& entries) override { whoList = entries; }
    void ShowConnectionIndicator(bool connected) override { connectionShown = connected; }
    void ShowSpectatorIcon(bool shown) override { spectatorIcon = shown; }
    void ShowPlayerKind(int seat, SeatKind kind) override {
        kinds[seat] = std::string(SeatKindText(kind));
    }
    void ShowTrickPicture(int seat, int picture) override { trickPictures[seat] = picture; }
    void ShowHandReport(bool) override {
        if (onHandReport) onHandReport();
    }

    int bidPanelOpened = 0;
    int faceUp = 0;
    std::string passButton;
    std::string autoPlayCaption;
    std::array<std::string, 5> bidLabels;
    std::vector<std::string> markers;
    std::vector<int> raised;
    std::vector<std::string> sounds;
    std::vector<GameResult> results;
    std::vector<std::string> chatLines;
    std::vector<std::string> notices;
    std::vector<std::string> whoList;
    bool connectionShown = false;
    bool spectatorIcon = false;
    std::map<int, std::string> kinds;
    std::map<int, int> trickPictures;    // the picture last shown in each seat's trick slot
    std::function<void()> onHandReport;  // at each hand's summary
};

// Gives `answer` to every question (each one kept) and starts each game
// under `rules`.
class RulesPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view question, int) override {
        questions.push_back(EnglishText(question));
        return answer;
    }
    HouseRules ChooseHouseRules(const HouseRules&) override { return rules; }
    HouseRules rules;
    bool answer = true;
    std::vector<std::string> questions;
};

class AnswerPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view question, int) override {
        questions.push_back(EnglishText(question));
        return answer;
    }
    SelectPlayersChoice SelectPlayers(const std::vector<std::string>& candidates,
                                      std::string_view hostName) override {
        offered.push_back(candidates);
        offeredHost = std::string(hostName);
        return selection;
    }
    bool answer = true;
    std::vector<std::string> questions;
    SelectPlayersChoice selection;                  // the host's pick in "Select Players"
    std::vector<std::vector<std::string>> offered;  // the candidates of each showing
    std::string offeredHost;
};

// The computer of the engine's own tests: plays the first legal card, bids
// "3" and passes its first cards.
class StandInComputer : public ComputerPlayer {
  public:
    std::string Bid(Table& table) override;
    void PlayCard(Table& table) override;
    void Pass(Table& table) override;
};

// A hosted table with seat 1 the host's human and seats 2..4 computers.
struct TableFixture {
    explicit TableFixture(std::uint64_t seed = 7);

    // Seat `seat` becomes a remote human reached on connection `seat`.
    void MakeRemoteHuman(int seat);
    // This table becomes a client's, joined to another's table in `seat`: it
    // hosts nothing and is connected.
    void BecomeClient(int seat = 1);
    // Puts `cards` into the seat's hand (the rest of the slots -1).
    void GiveHand(int seat, std::vector<Card> cards);

    RecordingSink sink;
    RecordingView view;
    AnswerPrompts prompts;
    Random rng;
    StandInComputer computer;
    Table table;
    GameState& state;
};

}  // namespace trumbello::testing_support
