/*
 * Feeds typed text to the chat functions and reads two recorders: the view for lines shown locally
 * and the sink for packets sent. The table's role decides the route. A host shows a line and sends
 * it to the remote humans, a client sends it to its host alone, and a table that is neither drops
 * ordinary chat. Each test therefore sets the role first and then types. Lines starting with a
 * known slash command change the table's state instead of being signed and sent as chat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/chat.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::TableFixture;

// A hosted table with a remote player in seat 2 and a spectator in seat 5.
struct ChatTable : TableFixture {
    ChatTable() {
        MakeRemoteHuman(2);
        MakeRemoteHuman(5);
    }
    // Only the hosting flag is cleared, which leaves a table that is neither host nor client;
    // BecomeClient() is the call for the client role.
    void LeaveTable() { state.Hosting = false; }
    // Joins command and text, as in "PCHAT:hi", so one comparison covers both along with the order
    // and number of packets.
    std::vector<std::string> TextsTo(int connection) const {
        std::vector<std::string> texts;
        for (const GamePacket& packet : sink.PacketsTo(connection)) {
            texts.push_back(packet.Command + ":" + packet.Text);
        }
        return texts;
    }
};

using Texts = std::vector<std::string>;

TEST(SendChatLine, HostShowsTheLineAndSendsItToEveryHuman) {
    ChatTable t;
    SendChatLine(t.table, "*** hello");
    EXPECT_EQ(t.view.chatLines, Texts{"*** hello"});
    EXPECT_EQ(t.TextsTo(2), Texts{"PCHAT:*** hello"});
    EXPECT_EQ(t.TextsTo(5), Texts{"PCHAT:*** hello"});
    // Connection 0 is where a client reaches its host, so a host has nothing to send there.
    EXPECT_TRUE(t.TextsTo(0).empty());
}

TEST(SendChatLine, ClientSendsOnlyToTheHost) {
    ChatTable t;
    t.BecomeClient();
    SendChatLine(t.table, "hi");
    // The client does not show its own line when sending it.
    EXPECT_TRUE(t.view.chatLines.empty());
    EXPECT_EQ(t.TextsTo(0), Texts{"PCHAT:hi"});
    EXPECT_EQ(t.sink.sent.size(), 1U);
}

TEST(SendChatLine, WithoutATableNothingHappens) {
    ChatTable t;
    t.LeaveTable();
    SendChatLine(t.table, "hi");
    EXPECT_TRUE(t.view.chatLines.empty());
    EXPECT_TRUE(t.sink.sent.empty());
}

TEST(ChatInput, SignsTheLineWithTheNicknameCutTo8AndReplacesTildes) {
    ChatTable t;
    HandleChatInput(t.table, "a~b~c", "abcdefghij");
    EXPECT_EQ(t.view.chatLines, Texts{"<abcdefgh>a+b+c"});
    EXPECT_EQ(t.TextsTo(2), Texts{"PCHAT:<abcdefgh>a+b+c"});
}

TEST(ChatInput, TildeInTheNicknameBecomesPlusToo) {
    EXPECT_EQ(SignedChatLine("a~b", "x"), "<a+b>x");
}

// The letter takes two bytes in UTF-8, so nine of them are 18 bytes and the cut must keep 16. A
// cut after eight bytes would leave four letters.
TEST(ChatInput, NicknameIsCutByLettersNotBytes) {
    const std::string e = "\xC3\xA9";
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += e;
    EXPECT_EQ(SignedChatLine(nine, "x"), "<" + nine.substr(0, 8 * e.size()) + ">x");
}

TEST(ChatInput, StripsOneLeadingCarriageReturnThenOneLineFeed) {
    ChatTable t;
    HandleChatInput(t.table, "\r\nhello", "me");
    // Only one line feed is taken off, so the second one survives inside the signed line.
    HandleChatInput(t.table, "\n\nsecond", "me");
    EXPECT_EQ(t.view.chatLines, (Texts{"<me>hello", "<me>\nsecond"}));
}

TEST(ChatInput, EmptyTextSendsNothing) {
    ChatTable t;
    HandleChatInput(t.table, "", "me");
    EXPECT_TRUE(t.sink.sent.empty());
    EXPECT_TRUE(t.view.chatLines.empty());
}

TEST(ChatInput, WithoutATableChatIsDropped) {
    ChatTable t;
    t.LeaveTable();
    HandleChatInput(t.table, "hello", "me");
    HandleChatInput(t.table, "/HIDE", "me");
    EXPECT_TRUE(t.sink.sent.empty());
    EXPECT_TRUE(t.view.chatLines.empty());
    EXPECT_FALSE(t.state.HideFromSpectators);
}

// On a client the host's commands have no local effect: they are signed and sent as typed, and
// both flags stay off.
TEST(ChatInput, ClientConnectedSendsChatToTheHost) {
    ChatTable t;
    t.BecomeClient();
    HandleChatInput(t.table, "/hide", "guest");
    HandleChatInput(t.table, "/NOWATCH", "guest");
    EXPECT_EQ(t.TextsTo(0), (Texts{"PCHAT:<guest>/hide", "PCHAT:<guest>/NOWATCH"}));
    EXPECT_FALSE(t.state.HideFromSpectators);
    EXPECT_FALSE(t.state.WatchingClosed);
}

TEST(ChatInput, HideTwiceHidesThenShowsTheHandsToSpectators) {
    ChatTable t;
    HandleChatInput(t.table, "/Hide", "host");
    EXPECT_TRUE(t.state.HideFromSpectators);
    const std::vector<GamePacket> toSpectator = t.sink.PacketsTo(5);
    ASSERT_EQ(toSpectator.size(), 2U);
    // The notice comes before the blanked hand, in which -1 stands in every slot.
    EXPECT_EQ(toSpectator[0].Text, "### Spectators cannot view hands now.");
    EXPECT_EQ(toSpectator[1].Command, "MYHAND");
    for (int slot = 0; slot < kHandSize; ++slot) EXPECT_EQ(toSpectator[1].Params[slot], "-1");
    EXPECT_EQ(t.sink.CommandsTo(2), Texts{"PCHAT"});  // players keep their hands

    HandleChatInput(t.table, "/HIDE", "host");
    EXPECT_FALSE(t.state.HideFromSpectators);
    EXPECT_EQ(t.view.chatLines, (Texts{"### Spectators cannot view hands now.",
                                       "### Spectators can now view hands."}));
    // The list covers both commands. Showing the hands again adds only a notice here, not another
    // MYHAND.
    EXPECT_EQ(t.sink.CommandsTo(5), (Texts{"PCHAT", "MYHAND", "PCHAT"}));
}

TEST(ChatInput, NoWatchTogglesClosingTheTableToNewcomers) {
    ChatTable t;
    HandleChatInput(t.table, "/nowatch", "host");
    EXPECT_TRUE(t.state.WatchingClosed);
    // Case does not matter, and words after the command do not stop it from toggling.
    HandleChatInput(t.table, "/NoWatch please", "host");
    EXPECT_FALSE(t.state.WatchingClosed);
    EXPECT_EQ(t.TextsTo(2), (Texts{"PCHAT:*** No players will now be able to watch this game.",
                                   "PCHAT:*** Players will now be able to watch this game."}));
}

struct PortCase {
    std::string typed;
    int port;          // the table port afterwards (702 when unchanged)
    std::string line;  // the line shown, empty for none
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing case as its
// typed text, with control characters escaped.
void PrintTo(const PortCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.typed);
}

class PortChange : public testing::TestWithParam<PortCase> {};

TEST_P(PortChange, SetsThePortOnlyForANumberThatFitsAndNeverSendsTheCommand) {
    for (const bool hosting : {true, false}) {
        // A new table for each role brings the port back to 702, so the first pass cannot hide a
        // missing change in the second.
        ChatTable t;
        t.state.Hosting = hosting;
        HandleChatInput(t.table, GetParam().typed, "host");
        EXPECT_EQ(t.state.TablePort, GetParam().port);
        EXPECT_TRUE(t.sink.sent.empty());
        // Texts{""} would hold one empty line, so a case without a line needs an empty list
        // instead.
        const Texts shown = GetParam().line.empty() ? Texts{} : Texts{GetParam().line};
        EXPECT_EQ(t.view.chatLines, shown);
    }
}

// The accepted numbers run up to 65535, and 65536 or a number too long for an integer changes
// nothing. Rejected commands are still swallowed: no line appears and no chat is sent.
INSTANTIATE_TEST_SUITE_P(
    Commands, PortChange,
    testing::Values(PortCase{"/PORTCHANGE 7020", 7020, "&&& Network port switched to 7020"},
                    PortCase{"/portChange 7020", 7020, "&&& Network port switched to 7020"},
                    PortCase{"\r\n/PORTCHANGE 7020", 7020, "&&& Network port switched to 7020"},
                    PortCase{"/PORTCHANGE 123", 123, "&&& Network port switched to 123"},
                    PortCase{"/PORTCHANGE 65535", 65535, "&&& Network port switched to 65535"},
                    PortCase{"/PORTCHANGE 8080 now", 8080, "&&& Network port switched to 8080"},
                    // the number starts at character 13, whatever character 12 is
                    PortCase{"/PORTCHANGE\xC3\xA9"
                             "7020",
                             7020, "&&& Network port switched to 7020"},
                    PortCase{"/PORTCHANGE 000", 702, ""}, PortCase{"/PORTCHANGE -7020", 702, ""},
                    PortCase{"/PORTCHANGE port", 702, ""}, PortCase{"/PORTCHANGE 65536", 702, ""},
                    PortCase{"/PORTCHANGE 99999999999999999999999", 702, ""}));

// This text has 14 characters, one fewer than "/PORTCHANGE 123", which is taken as a command.
// Length makes the difference, since "/PORTCHANGE 000" has a useless number but is not sent as
// chat.
TEST(ChatInput, ShortPortChangeIsOrdinaryChat) {
    ChatTable t;
    HandleChatInput(t.table, "/PORTCHANGE 70", "host");
    EXPECT_EQ(t.state.TablePort, 702);
    EXPECT_EQ(t.TextsTo(2), Texts{"PCHAT:<host>/PORTCHANGE 70"});
}

}  // namespace
}  // namespace trumbello
