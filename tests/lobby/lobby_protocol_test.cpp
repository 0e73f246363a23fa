/*
 * Drives LobbyProtocol, the player's side of an IRC chat room in which tables are also listed,
 * without a network. Each test feeds raw server lines to HandleLine or calls an action such as
 * SendChat, then compares what the protocol reported to a recording LobbyOutput. Begin sets the
 * nickname first, and the names list of the room (reply 353) marks the protocol as joined, on
 * which room switching and the handling of errors depend. Member names and table listings are kept
 * by the protocol itself and read back through Names and Games.
 */
#include "lobby/lobby_protocol.h"
#include "engine/user_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/clock.h"

namespace trumbello {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records each kind of output apart, so a test can tell a log line from a notice or a line sent.
// Log, Notice, TableNotice and Refused are turned into English first, so the tests compare plain
// wording; caption and status are stored as they come.
struct RecordedOutput : LobbyOutput {
    void Send(std::string_view line) override { sent.emplace_back(line); }
    void Log(std::string_view text) override { log.push_back(EnglishText(text)); }
    void Notice(std::string_view text) override { notices.push_back(EnglishText(text)); }
    void TableNotice(std::string_view text) override { tableNotices.push_back(EnglishText(text)); }
    void SetCaption(std::string_view text) override { caption = text; }
    void SetStatus(std::string_view text) override { status = text; }
    void ListsChanged() override {}
    void LoggedInAs(std::string_view nickname) override { loggedInAs = nickname; }
    void SeenAt(std::string_view address) override { seenAt.emplace_back(address); }
    void Refused(std::string_view logLine) override { refused = EnglishText(logLine); }

    std::vector<std::string> sent, log, notices, tableNotices, seenAt;
    std::string caption, status, refused, loggedInAs;
};

// The time stays at 0 throughout these tests, so no listing grows old while one runs.
struct SetClock : Clock {
    double Seconds() const override { return now; }
    double now = 0;
};

class LobbyProtocolTest : public testing::Test {
  protected:
    // The protocol needs its settings when it is built, so an optional holds it until they are
    // filled in. The broadcaster set here is the one whose messages become notices.
    LobbyProtocolTest() {
        LobbySettings settings;
        settings.BroadcasterNick = "Herald";
        settings.BroadcasterDomain = "example.org";
        protocol.emplace(out, clock, settings);
        protocol->Begin("bob", false);
    }
    // A names list that includes bob is what the server sends after a join. It leaves bob, @ann
    // and cy in the room.
    void Join() {
        protocol->HandleLine(":s 353 bob = #trumbello :bob @ann cy\r\n");
        // Forgets the welcome, so tests see only what follows. Assigning keeps the same object in
        // place, which matters because the protocol goes on reporting to it.
        out = RecordedOutput{};
    }

    // Declared before the protocol, out and clock are destroyed after it, so it never outlives
    // what it reports to.
    RecordedOutput out;
    SetClock clock;
    std::optional<LobbyProtocol> protocol;
};

TEST_F(LobbyProtocolTest, LoginLines) {
    EXPECT_THAT(protocol->LoginLines("10.0.0.5"),
                ElementsAre("PASS letmedealz", "user bob bob.10.0.0.5 10.0.0.5 bob", "NICK bob",
                            "JOIN #trumbello QZX4821"));
    // With true as the second argument no PASS line is sent. The user line carries the name in
    // lower case, while NICK keeps it as typed.
    protocol->Begin("NoName7", true);
    EXPECT_THAT(protocol->LoginLines("10.0.0.5"),
                ElementsAre("user noname7 noname7.10.0.0.5 10.0.0.5 noname7", "NICK NoName7",
                            "JOIN #trumbello QZX4821"));
}

TEST_F(LobbyProtocolTest, TheWelcomeTellsThePublicAddressTheServerSees) {
    // The address is what follows the '@' at the end of the welcome. A private address and a host
    // name are passed over, since neither is an address that players elsewhere could reach.
    protocol->HandleLine(":s 001 bob :Welcome to the Internet Relay Network bob!~bob@10.0.0.5\r");
    protocol->HandleLine(":s 001 bob :Welcome to the Internet Relay Network bob!~bob@host.net\r");
    EXPECT_TRUE(out.seenAt.empty());
    protocol->HandleLine(
        ":s 001 bob :Welcome to the Internet Relay Network bob!~bob@203.0.113.9\r");
    EXPECT_THAT(out.seenAt, ElementsAre("203.0.113.9"));
}

// A welcome that names a host name or a cloak tells nothing; the server's
// WHOIS reply about this program, asked at the welcome, names the address.
// That reply stays out of the chat log; another's 311 line shows.
TEST_F(LobbyProtocolTest, TheServersWhoisReplyAboutThisProgramTellsItsAddress) {
    protocol->HandleLine(":s 001 bob :Welcome to the Internet Relay Network bob!~bob@cloak-1F\r");
    EXPECT_THAT(out.sent, ElementsAre("WHOIS bob"));
    protocol->HandleLine(":s 311 bob bob ~bob dsl-5.example.net * :bob\r");
    // The 311 line before gave only a host name, but this reply ends with the numeric address, and
    // that is reported.
    protocol->HandleLine(":s 378 bob bob :is connecting from *@dsl-5.example.net 198.51.100.7\r");
    // The end of the WHOIS reply also ends the silence: the next 311 line about bob is logged
    // again. Its address still counts, as the nickname is compared without regard to case.
    protocol->HandleLine(":s 318 bob bob :End of WHOIS list\r");
    protocol->HandleLine(":s 311 bob BOB ~bob 203.0.113.1 * :bob\r");
    protocol->HandleLine(":s 311 bob ann ~ann 203.0.113.50 * :ann\r");
    // An address in a reply about somebody else is not reported, and neither is the private one in
    // the line after.
    protocol->HandleLine(":s 378 bob ann :is connecting from *@x 203.0.113.51\r");
    protocol->HandleLine(":s 378 bob bob :is connecting from *@x 10.0.0.5\r");
    EXPECT_THAT(out.seenAt, ElementsAre("198.51.100.7", "203.0.113.1"));
    EXPECT_THAT(out.log,
                ElementsAre("*** BOB ~bob 203.0.113.1 * :bob", "*** ann ~ann 203.0.113.50 * :ann"));
}

TEST_F(LobbyProtocolTest, EndOfMessageOfTheDayOrItsAbsenceJoinsTheRoom) {
    protocol->HandleLine(":s 376 bob :End of MOTD\r");
    protocol->HandleLine(":s 422 bob :MOTD file is missing\r");
    // Reply 422 stands in for 376 on a server without a message of the day. Each of them sends a
    // JOIN, so feeding both gives two.
    EXPECT_THAT(out.sent, ElementsAre("JOIN #trumbello QZX4821", "JOIN #trumbello QZX4821"));
}

TEST_F(LobbyProtocolTest, NamesListJoinsAndWelcomesOnce) {
    protocol->HandleLine(":s 353 bob = #trumbello :bob @ann cy\r");
    // A long names list comes in several 353 lines. The second adds its names but does not repeat
    // the welcome.
    protocol->HandleLine(":s 353 bob = #trumbello :dee\r");
    EXPECT_TRUE(protocol->Joined());
    EXPECT_THAT(protocol->Names().Names(), ElementsAre("@ann", "bob", "cy", "dee"));
    EXPECT_THAT(out.log, ElementsAre(" ", "Login successful,  welcome to The Raravi Vera!", ""));
    EXPECT_EQ(out.status, "Connected");
}

TEST_F(LobbyProtocolTest, RoomEventsKeepTheNamesList) {
    Join();
    // The server also reports one's own entry. It adds no second bob to the list and writes
    // nothing to the log.
    protocol->HandleLine(":bob!~bob@h JOIN :#trumbello\r");
    // ANN is already listed as @ann, so the entry is logged but the list keeps the old form with
    // its mark.
    protocol->HandleLine(":ANN!~a@h JOIN :#trumbello\r");
    protocol->HandleLine(":dee!~d@h JOIN :#trumbello\r");
    protocol->HandleLine(":cy!~c@h NICK :cyrus\r");
    // A kick takes dee out of the list and writes its own line, without an exit line beside it.
    protocol->HandleLine(":ann!~a@h KICK #trumbello dee :flooding\r");
    protocol->HandleLine(":cyrus!~c@h QUIT :bye\r");
    protocol->HandleLine(":ann!~a@h MODE #trumbello +o bob\r");
    EXPECT_THAT(protocol->Names().Names(), ElementsAre("@ann", "bob"));
    EXPECT_THAT(out.log,
                ElementsAre("[-Enter-] ANN", "[-Enter-] dee", "*** cy is now known as cyrus",
                            "*** ann has removed dee from the channel.", "[-Exit-] cyrus",
                            "*** ann sets mode +o bob"));
}

TEST_F(LobbyProtocolTest, ChatActionsPrivateMessagesAndPings) {
    Join();
    protocol->HandleLine("PING :s\r\n");
    protocol->HandleLine(":ann!~a@h PRIVMSG #trumbello :hi all\r");
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and the "AC" of ACTION would become part of it.
    protocol->HandleLine(
        ":ann!~a@h PRIVMSG #trumbello :\x01"
        "ACTION waves\x01\r");
    // An action without the closing \x01 is dropped and does not appear in the log.
    protocol->HandleLine(
        ":ann!~a@h PRIVMSG #trumbello :\x01"
        "ACTION no end\r");
    protocol->HandleLine(":ann!~a@h PRIVMSG bob :psst #1\r");
    protocol->HandleLine(":ann!~a@h NOTICE bob :heads up\r");
    EXPECT_THAT(out.sent, ElementsAre("PONG :s"));
    EXPECT_THAT(out.log, ElementsAre("<ann> hi all", "ann waves", "[*-ann-*] psst #1",
                                     "*** NOTICE (ann)  :heads up"));
    // A notice goes to the lobby log and to the table as well, with one space less before the
    // colon at the table.
    EXPECT_THAT(out.tableNotices, ElementsAre("*** NOTICE (ann) :heads up"));
}

TEST_F(LobbyProtocolTest, BroadcastsOnlyFromTheConfiguredSender) {
    Join();
    // The right marker does not help the wrong sender: the line gives no notice and does not show
    // up as chat either.
    protocol->HandleLine(":mallory!~m@evil PRIVMSG #trumbello :&!MESSAGE!&~Free chips~\r");
    // The sender matches although the nickname differs in case from "Herald" and the host
    // gw.example.org lies below the configured domain. The notice is the text between the two
    // tildes.
    protocol->HandleLine(
        ":herald!~herald@gw.example.org PRIVMSG #trumbello :&!MESSAGE!&~Server "
        "restarts at noon~\r");
    EXPECT_THAT(out.notices, ElementsAre("Server restarts at noon"));
    EXPECT_THAT(out.log, IsEmpty());
}

TEST_F(LobbyProtocolTest, ListingsCountOnlyFromChannelMembers) {
    Join();
    const std::string listing = ListingMessage(kNewGameMarker, "1.2.3.4", "x's Table () [Waiting]");
    // Fails because the sender is not in the names list; the next one fails because it goes to bob
    // instead of the room. Only a member speaking in the room gets a table listed.
    protocol->HandleLine(":stranger!~s@h PRIVMSG #trumbello : " + listing + "\r");
    protocol->HandleLine(":cy!~c@h PRIVMSG bob : " + listing + "\r");
    EXPECT_TRUE(protocol->Games().Entries().empty());
    protocol->HandleLine(":cy!~c@h PRIVMSG #trumbello : " + listing + "\r");
    EXPECT_THAT(protocol->Games().Entries(), ElementsAre("x's Table () [Waiting]"));
    EXPECT_EQ(out.log.back(), "[-NewGame-] x's Table () [Waiting]");
}

TEST_F(LobbyProtocolTest, AdvertisingSendsGameInformationEveryFourthTimeAndWithdrawsChanges) {
    Join();
    // Information goes out with the first and fifth call. The changed text in the third sends a
    // removal of the old entry before the new one, and it does not restart the count of four.
    protocol->AdvertiseTable("1.2.3.4", "bob's Table () [Waiting]", "1001 info");
    protocol->AdvertiseTable("1.2.3.4", "bob's Table () [Waiting]", "1001 info");
    protocol->AdvertiseTable("1.2.3.4", "bob's Table (cy) [Waiting]", "1001 info");
    protocol->AdvertiseTable("1.2.3.4", "bob's Table (cy) [Waiting]", "1001 info");
    protocol->AdvertiseTable("1.2.3.4", "bob's Table (cy) [Waiting]", "1001 info");
    std::vector<std::string> markers;
    // "PRIVMSG #trumbello : " is 21 characters long, so this cuts out the marker. Thirteen
    // characters tell the three kinds apart, with an address digit left over after NEWGAME.
    for (const std::string& line : out.sent) markers.push_back(line.substr(21, 13));
    EXPECT_THAT(markers,
                ElementsAre("&!NEWGAME!&~1", "&!GAMEINFO!&~", "&!NEWGAME!&~1", "&!REMOVEGAME!",
                            "&!NEWGAME!&~1", "&!NEWGAME!&~1", "&!NEWGAME!&~1", "&!GAMEINFO!&~"));
    EXPECT_EQ(out.sent.front().substr(0, 21), "PRIVMSG #trumbello : ");
    // An IRC server does not send a player's own messages back, so the protocol has to list its
    // own table itself and take the old entry out.
    EXPECT_THAT(protocol->Games().Entries(), ElementsAre("bob's Table (cy) [Waiting]"));
    protocol->WithdrawTable();
    EXPECT_THAT(protocol->Games().Entries(), IsEmpty());
}

TEST_F(LobbyProtocolTest, ATableIsListedAtOnceForNewcomersAndInTheNewRoomUntilWithdrawn) {
    Join();
    protocol->AdvertiseTable("1.2.3.4", "bob's Table () [Waiting]", "1001 info");
    // Cuts each listing down to its marker and empties the record, so every call shows only what
    // was sent since the one before.
    const auto markers = [this] {
        std::vector<std::string> seen;
        for (const std::string& line : out.sent) {
            const std::size_t marker = line.find("!&");  // ends a listing's marker
            seen.push_back(marker == std::string::npos ? line : line.substr(0, marker + 2));
        }
        out.sent.clear();
        return seen;
    };
    markers();
    protocol->HandleLine(":dee!~d@h JOIN :#trumbello\r");
    EXPECT_THAT(markers(), ElementsAre("PRIVMSG #trumbello : &!NEWGAME!&",
                                       "PRIVMSG #trumbello : &!GAMEINFO!&"));

    ASSERT_TRUE(protocol->SwitchRoom());
    // The list belongs to the room just left, so it starts empty in the new one, even for the
    // player's own table.
    EXPECT_THAT(protocol->Games().Entries(), IsEmpty());
    // The listing waits for the server to confirm the join.
    protocol->HandleLine(":bob!~b@h JOIN :#trumbvip\r");
    EXPECT_THAT(markers(),
                ElementsAre("PART #trumbello", "JOIN #trumbvip QZX4821",
                            "PRIVMSG #trumbvip : &!NEWGAME!&", "PRIVMSG #trumbvip : &!GAMEINFO!&"));
    EXPECT_THAT(protocol->Games().Entries(), ElementsAre("bob's Table () [Waiting]"));

    protocol->WithdrawTable();
    markers();
    protocol->HandleLine(":eve!~e@h JOIN :#trumbvip\r");
    EXPECT_THAT(out.sent, IsEmpty());
}

TEST_F(LobbyProtocolTest, NicknameInUseRetriesWithASuffixThenGivesUp) {
    protocol->Begin("bartholo", false);
    for (int n = 0; n <= LobbyProtocol::kNicknameRetries; ++n) {
        // The suffix replaces the last two letters, so "bartholo" becomes "bartho_1" and stays
        // eight characters long. The loop brings one clash more than there are retries; the last
        // sends no NICK but ends the login with a single notice.
        protocol->HandleLine(":s 433 * x :Nickname already in use\r");
    }
    EXPECT_THAT(out.sent, ElementsAre("NICK bartho_1", "NICK bartho_2", "NICK bartho_3"));
    EXPECT_EQ(out.refused, "Disconnected from The Raravi Vera.");
    EXPECT_EQ(out.notices.size(), 1u);
}

// The table then goes by the name the room knows, suffix and all.
TEST_F(LobbyProtocolTest, TheRoomWelcomesUnderTheNicknameTheClashMade) {
    protocol->Begin("bartholo", false);
    protocol->HandleLine(":s 433 * x :Nickname already in use\r");
    EXPECT_EQ(out.loggedInAs, "");
    // The room also holds the other bartholo, yet the name reported is the one the server finally
    // accepted.
    protocol->HandleLine(":s 353 bartho_1 = #trumbello :bartho_1 bartholo\r");
    EXPECT_EQ(out.loggedInAs, "bartho_1");
}

TEST_F(LobbyProtocolTest, ErrorDuringLoginRefusesButNotOnceJoined) {
    protocol->HandleLine("ERROR :Access denied: Bad password?\r");
    EXPECT_THAT(out.notices,
                ElementsAre("Error Connecting to The Raravi Vera: ERROR :Access denied: Bad "
                            "password?"));
    EXPECT_FALSE(out.refused.empty());
    // Join replaces the record, so the refusal from the first ERROR is gone and the last check
    // sees only the second.
    Join();
    protocol->HandleLine("ERROR :Closing connection\r");
    EXPECT_TRUE(out.refused.empty());
}

TEST_F(LobbyProtocolTest, RoomSwitchOnlyOnceJoined) {
    // Before the join there is no room to leave, so the call returns false and sends nothing.
    EXPECT_FALSE(protocol->SwitchRoom());
    EXPECT_THAT(out.sent, IsEmpty());
    Join();
    EXPECT_TRUE(protocol->SwitchRoom());
    EXPECT_THAT(out.sent, ElementsAre("PART #trumbello", "JOIN #trumbvip QZX4821"));
    // Reply 332 carries the topic, which is shown in the caption after the title of the new room.
    protocol->HandleLine(":s 332 bob #trumbvip :Quiet please\r");
    EXPECT_EQ(out.caption, " The Zuvuze Zozara: Quiet please");
    // The welcome comes once for each room, so the first names list after a switch brings it
    // again.
    protocol->HandleLine(":s 353 bob = #trumbvip :bob\r");
    EXPECT_THAT(out.log, ElementsAre(" ", "Login successful,  welcome to The Zuvuze Zozara!", ""));
}

TEST_F(LobbyProtocolTest, ChatInputLosesTheLineBreakOfThePreviousEnter) {
    Join();
    // A break before the text is skipped, and the line ends at the first break after it. Without
    // that, "QUIT" would reach the server as a command of its own.
    protocol->SendChat("\r\nhello");
    protocol->SendChat("two\r\nQUIT");
    // The '@' shows a channel operator in the names list and is not part of the nickname, so it is
    // taken off.
    protocol->Whois("@ann");
    EXPECT_THAT(out.sent,
                ElementsAre("PRIVMSG #trumbello :hello", "PRIVMSG #trumbello :two", "WHOIS ann"));
    EXPECT_THAT(out.log, ElementsAre("<bob> hello", "<bob> two"));
}

}  // namespace
}  // namespace trumbello
