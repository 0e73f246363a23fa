/*
 * Sends packets from joined clients to a hosting table and checks what the host relays, to whom,
 * and what it drops. HostFixture plays the network: Arrive delivers a packet, Mark notes how much
 * has been sent so far, and the Since calls list what went to one connection after that point. An
 * unchanged Mark therefore means that nobody was sent anything. Chat, sounds and watch requests
 * are tried in turn, with time moved by hand through the fixture's clock, and the last test checks
 * the text cleaning functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/chat_rate.h"
#include "net/host_connections.h"
#include "net/host_fixture.h"
#include "net/host_names.h"

namespace trumbello {
namespace {

using testing_support::HostFixture;
using testing_support::Remote;
using Texts = std::vector<std::string>;

// bob in seat 2 and amy in seat 3 have joined; the game has started and eve
// watches from seat 5.
struct ChatTable : HostFixture {
    // Start comes before eve joins, so she meets a game under way with hands already dealt, which
    // the watching tests rely on.
    ChatTable() {
        bob = Join(2, "bob");
        amy = Join(3, "amy");
        Start();
        eve = Join(5, "eve");
    }
    Remote bob, amy, eve;
};

TEST(HostChat, ASignedLineGoesToEverybodyTheSenderIncluded) {
    ChatTable t;
    const std::size_t mark = t.Mark();
    t.Arrive(t.bob, t.bob.Packet("PCHAT", "<bob>hello all"));
    for (const int connection : {2, 3, 5}) {
        EXPECT_EQ(t.ChatSince(mark, connection), Texts{"<bob>hello all"}) << connection;
    }
    EXPECT_EQ(t.view.chatLines.back(), "<bob>hello all");
}

// A line has to open with the sender's exact name in brackets: "<bo>b" and "<BOB>shouting" fail
// for bob. Lines that look like the table's own announcements fail too, even a join line in bob's
// right form, because his was already used.
TEST(HostChat, ForgedLinesAreDropped) {
    ChatTable t;
    const std::size_t mark = t.Mark();
    for (const char* forged :
         {"<amy>I give up", "<host>bob wins", "*** amy has left the table.",
          "### Spectators can now view hands.", "hello", "<bo>b", "<BOB>shouting",
          "*** amy (10.0.0.3) has joined the game with version 1.0c",
          "*** bob (10.0.0.2) has joined the game with version 1.0c",  // already joined
          "*** amy has disconnected.", "*** bob has disconnected. really"}) {
        t.Arrive(t.bob, t.bob.Packet("PCHAT", forged));
    }
    EXPECT_TRUE(t.ChatSince(mark, 3).empty());
    // Nothing is sent at all, so the sender gets no word of the refusal either.
    EXPECT_EQ(t.Mark(), mark);
}

TEST(HostChat, TheJoinLineIsRelayedOnceAndOnlyInItsOwnForm) {
    HostFixture t;
    const std::size_t mark = t.Mark();
    const Remote bob = t.Join(2, "bobby");
    EXPECT_EQ(t.view.chatLines.back(),
              "*** bobby (10.0.0.2) has joined the game with version 1.0c");
    const Remote amy = t.Join(3, "amy");
    EXPECT_EQ(t.PacketsSince(mark, 2).back().Text,
              "*** amy (10.0.0.3) has joined the game with version 1.0c");
    // cy joins step by step and not through Join, which would send the join line itself. That
    // leaves the line open to be tried in wrong forms first.
    AcceptConnection(t.table, 4, t.AddressOf(4));
    const Remote cy{.seat = 4, .connection = 4, .name = "cy"};
    t.Arrive(cy, cy.Packet("MYSTATUS", "", {"10.0.0.4", "cy", "4"}));
    const std::size_t joined = t.Mark();
    // Each of the three lines is wrong in one point: the address, the name, the version. They do
    // not use up cy's single join line, as the correct one is still relayed afterwards; its repeat
    // is not, so the count stays at 1.
    t.Arrive(cy, cy.Packet("PCHAT", "*** cy (10.0.0.9) has joined the game with version 1.0c"));
    t.Arrive(cy, cy.Packet("PCHAT", "*** bob (10.0.0.4) has joined the game with version 1.0c"));
    t.Arrive(cy, cy.Packet("PCHAT", "*** cy (10.0.0.4) has joined the game with version 2.0"));
    EXPECT_EQ(t.Mark(), joined);
    t.Arrive(cy, cy.Packet("PCHAT", "*** cy (10.0.0.4) has joined the game with version 1.0c"));
    EXPECT_EQ(t.ChatSince(joined, 2).size(), 1u);
    t.Arrive(cy, cy.Packet("PCHAT", "*** cy (10.0.0.4) has joined the game with version 1.0c"));
    EXPECT_EQ(t.ChatSince(joined, 2).size(), 1u);
    EXPECT_EQ(bob.seat + amy.seat, 5);
}

// A client says goodbye in its own words as it leaves (its nickname may be
// longer than the table's names).
TEST(HostChat, TheLeavingClientsGoodbyeIsRelayed) {
    HostFixture t;
    const Remote bob = t.Join(2, "bobbington");
    const std::size_t mark = t.Mark();
    t.Arrive(bob, bob.Packet("PCHAT", "*** bobbington has disconnected."));
    EXPECT_EQ(t.ChatSince(mark, 2), Texts{"*** bobbington has disconnected."});
}

// Names clash regardless of case, so BOB becomes BO6, with the seat number at its end. The sender
// may still sign with its own nickname and the host rewrites it to <BO6>, but "<bob>" belongs to
// the person in seat 2 and is dropped.
TEST(HostChat, APersonRenamedOnAClashSpeaksUnderItsTableName) {
    ChatTable t;
    const Remote bob2 = t.Join(6, "BOB");
    ASSERT_EQ(bob2.name, "BO6");
    const std::size_t mark = t.Mark();
    t.Arrive(bob2, bob2.Packet("PCHAT", "<BOB>it is me"));
    t.Arrive(bob2, bob2.Packet("PCHAT", "<bob>pretending"));
    EXPECT_EQ(t.ChatSince(mark, 2), Texts{"<BO6>it is me"});
}

TEST(HostChat, PacketMarksAndLineBreaksInChatCannotEndOrForgeAPacket) {
    ChatTable t;
    const std::size_t mark = t.Mark();
    t.Arrive(t.bob, t.bob.Packet("PCHAT", "<bob>^96 hi^^96 x\r\n<amy>I fold"));
    // Each ^96 loses its caret to a plus, and the carriage return and the line feed become one
    // space each, so <amy> stays in the middle of bob's line.
    EXPECT_EQ(t.ChatSince(mark, 3), Texts{"<bob>+96 hi^+96 x  <amy>I fold"});
    const std::string& wire = t.sink.sent.back().second;
    // The first end mark found must be the one that closes the packet, three characters from the
    // end.
    EXPECT_EQ(wire.find("^96"), wire.size() - 3);
    const std::size_t flood = t.Mark();
    t.Arrive(t.bob, t.bob.Packet("PCHAT", "<bob>" + std::string(5000, 'x')));
    ASSERT_EQ(t.ChatSince(flood, 3).size(), 1u);
    // The limit covers the whole line, the signature included.
    EXPECT_EQ(t.ChatSince(flood, 3)[0].size(), kMaxRelayedChatCharacters);
}

TEST(HostChat, AMutedPersonReachesNobody) {
    ChatTable t;
    t.state.Seats[2].Muted = true;
    const std::size_t mark = t.Mark();
    t.Arrive(t.bob, t.bob.Packet("PCHAT", "<bob>hello"));
    t.Arrive(t.bob, t.bob.Packet("SREQ", "THANKU"));
    EXPECT_EQ(t.Mark(), mark);
    // The list may be empty, and back() must not be called on an empty vector.
    EXPECT_TRUE(t.view.sounds.empty() || t.view.sounds.back() != "THANKU");
}

// bob floods the chat: the table hears five lines in five seconds, bob alone
// hears once why the rest went, and amy's own lines are hers to spend.
TEST(HostChat, AFloodIsCutToTheRateAndTheSenderToldOnce) {
    ChatTable t;
    t.clock.now += kChatRateSeconds;  // the join lines are behind everybody
    std::size_t mark = t.Mark();
    for (int line = 0; line < 20; ++line) {
        t.Arrive(t.bob, t.bob.Packet("PCHAT", "<bob>line " + std::to_string(line)));
    }
    t.Arrive(t.amy, t.amy.Packet("PCHAT", "<amy>me too"));
    const Texts heard{"<bob>line 0", "<bob>line 1", "<bob>line 2",
                      "<bob>line 3", "<bob>line 4", "<amy>me too"};
    EXPECT_EQ(t.ChatSince(mark, 5), heard);
    Texts bobHeard = heard;
    // The notice goes out at bob's sixth line, hence before amy's line in what bob hears, and the
    // fourteen lines after it bring no second notice.
    bobHeard.insert(bobHeard.begin() + 5,
                    "*** Too many chat lines: the table hears at most 5 every 5 seconds.");
    EXPECT_EQ(t.ChatSince(mark, 2), bobHeard);

    // Once the full span has passed, bob's earlier lines no longer count and he is heard again.
    mark = t.Mark();
    t.clock.now += kChatRateSeconds;
    t.Arrive(t.bob, t.bob.Packet("PCHAT", "<bob>calm again"));
    EXPECT_EQ(t.ChatSince(mark, 3), Texts{"<bob>calm again"});
}

// Each switch of hand a spectator asks for is announced to the table, so it
// counts as the spectator's chat.
TEST(HostWatching, WatchRequestsAnnouncedCountAgainstTheChatRate) {
    ChatTable t;
    t.clock.now += kChatRateSeconds;
    const std::size_t mark = t.Mark();
    for (int request = 0; request < 10; ++request) {
        // Even requests name amy and odd ones bob. Requests 0 to 4 pass, and the last of them
        // names amy in seat 3. Had the refused ones still switched the hand, request 9 would have
        // left eve on bob's.
        t.Arrive(t.eve, t.eve.Packet("REQUEST", "", {request % 2 == 0 ? "amy" : "bob"}));
    }
    EXPECT_EQ(t.ChatSince(mark, 3).size(), 5u);
    EXPECT_EQ(t.state.Seats[5].WatchedSeat, 3);  // the fifth asked for amy
}

TEST(HostSounds, APlayersSoundIsPlayedAnnouncedAndSentOncePerTwentySeconds) {
    ChatTable t;
    t.view.sounds.clear();
    std::size_t mark = t.Mark();
    t.Arrive(t.bob, t.bob.Packet("SREQ", "NICEHAND"));
    EXPECT_EQ(t.view.sounds, Texts{"NICEHAND"});
    EXPECT_EQ(t.CommandsSince(mark, 3), (Texts{"PCHAT", "SOUND"}));
    EXPECT_EQ(t.ChatSince(mark, 3), Texts{"*** Sound from bob"});
    EXPECT_EQ(t.PacketsSince(mark, 5).back().Text, "NICEHAND");

    mark = t.Mark();
    // At 19.5 seconds bob is still refused, and the half second added below brings him to exactly
    // 20, which is enough. The refused try does not start the wait anew.
    t.clock.now += 19.5;
    t.Arrive(t.bob, t.bob.Packet("SREQ", "OHNO"));
    EXPECT_EQ(t.Mark(), mark);
    t.Arrive(t.amy, t.amy.Packet("SREQ", "OHNO"));  // every seat keeps its own time
    EXPECT_EQ(t.CommandsSince(mark, 2), (Texts{"PCHAT", "SOUND"}));
    t.clock.now += 0.5;
    t.Arrive(t.bob, t.bob.Packet("SREQ", "OHNO"));
    // The mark was not renewed after amy's sound, so both her pair and bob's are listed.
    EXPECT_EQ(t.CommandsSince(mark, 2), (Texts{"PCHAT", "SOUND", "PCHAT", "SOUND"}));
}

TEST(HostSounds, UnknownSoundsAndSpectatorsSoundsAreDropped) {
    ChatTable t;
    t.view.sounds.clear();
    const std::size_t mark = t.Mark();
    // WAKEUP is a sound a client will play for its host, but a player may not ask for it. Names
    // are matched with their case, so "thanku" fails while "THANKU" is known.
    for (const char* name : {"WAKEUP", "Doorbell", "thanku", "", "../../etc/passwd"}) {
        t.Arrive(t.bob, t.bob.Packet("SREQ", name));
    }
    // A valid sound name, so the refusal is due to eve being a spectator.
    t.Arrive(t.eve, t.eve.Packet("SREQ", "THANKU"));
    EXPECT_EQ(t.Mark(), mark);
    EXPECT_TRUE(t.view.sounds.empty());
}

TEST(HostWatching, ASpectatorWatchesTheHandOfThePlayerItNames) {
    ChatTable t;
    std::size_t mark = t.Mark();
    // The name is found regardless of case. The switch is announced to the table, and the hand
    // follows as the last packet to eve, its first card in slot 0.
    t.Arrive(t.eve, t.eve.Packet("REQUEST", "", {"AMY"}));
    EXPECT_EQ(t.state.Seats[5].WatchedSeat, 3);
    EXPECT_EQ(t.ChatSince(mark, 2), Texts{"*** eve is now viewing amy's hand."});
    const GamePacket hand = t.PacketsSince(mark, 5).back();
    EXPECT_EQ(hand.Command, "MYHAND");
    EXPECT_EQ(hand.Params[0], std::to_string(t.state.Hands[3][0]));

    mark = t.Mark();
    t.Arrive(t.eve, t.eve.Packet("REQUEST", "", {"nobody"}));
    t.Arrive(t.eve, t.eve.Packet("REQUEST", "", {""}));
    t.Arrive(t.bob, t.bob.Packet("REQUEST", "", {"amy"}));  // a player may not
    // Set only now, so that the refusals above each come from their own cause: an unknown name, an
    // empty one and a player asking.
    t.state.HideFromSpectators = true;
    t.Arrive(t.eve, t.eve.Packet("REQUEST", "", {"bob"}));
    EXPECT_EQ(t.Mark(), mark);
    EXPECT_EQ(t.state.Seats[5].WatchedSeat, 3);
}

TEST(HostPing, TheReplyIsShownToTheHostOnly) {
    ChatTable t;
    const std::size_t mark = t.Mark();
    t.Arrive(t.amy, t.amy.Packet("PREP"));
    EXPECT_EQ(t.view.chatLines.back(), "### Ping Reply from amy");
    EXPECT_EQ(t.Mark(), mark);
}

// One input with the result of each cleaner: field for CleanField, which removes what may not
// stand in a packet, and chat for CleanChatLine, which puts another character in its place.
struct CleanCase {
    std::string in;
    std::string field;
    std::string chat;
};

// In "^^9696" removing the inner ^96 leaves a new ^96, so a field must be cleaned until none is
// left. In chat the inner caret becomes a plus, and "^+9696" holds no mark any more. An unfinished
// "x^9" is harmless to both and stays.
TEST(HostCleaning, FieldsAndChatLines) {
    const std::vector<CleanCase> cases = {
        {"plain", "plain", "plain"}, {"a~b", "ab", "a+b"},
        {"^96", "", "+96"},          {"^^9696", "", "^+9696"},
        {"x^9", "x^9", "x^9"},       {"tab\there", "tabhere", "tab here"},
        {"\x7f", "", " "},           {"caf\xc3\xa9s", "caf\xc3\xa9s", "caf\xc3\xa9s"},
    };
    for (const CleanCase& c : cases) {
        EXPECT_EQ(CleanField(c.in, 20), c.field) << c.in;
        EXPECT_EQ(CleanChatLine(c.in), c.chat) << c.in;
    }
    // The limit counts letters and not bytes: each of these takes two bytes, so four bytes remain
    // and none is cut in half.
    EXPECT_EQ(CleanField("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9");  // whole letters
}

}  // namespace
}  // namespace trumbello
