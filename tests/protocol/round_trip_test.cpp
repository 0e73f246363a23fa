// Every command of the table protocol between its value and its wire text,
// both ways, on packets as the program sends them; and every packet of the
// recorded games in the fuzz seeds encodes back to its own bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "protocol/client_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/score_messages.h"
#include "protocol/start_info.h"
#include "protocol/table_messages.h"
#include "protocol/trick_messages.h"
#include "wire/packet_codec.h"

namespace trumbello::protocol {
namespace {

// Wire text of an encoded message with the trailer the host (seat 1,
// connection 1) or a client signs with.
template <typename Message>
std::string WireOf(const Message& message, int seat, int connection) {
    // Encode fills in the command and its fields; the sender is added here because it forms the
    // last two fields before the terminator, so seat 3 on connection 3 ends in ~3~3~^96.
    GamePacket packet = Encode(message);
    packet.SenderSeat = seat;
    packet.SenderConnection = connection;
    return SerializePacket(packet);
}

// Decodes the text as Message and encodes it again under its own trailer.
template <typename Message>
std::optional<std::string> ReEncoded(std::string_view text) {
    GamePacket packet;
    // Text that does not parse and a packet that Decode refuses both give an empty result, which
    // is unequal to any wire text, so callers can compare without checking first.
    if (!ParsePacket(text, packet).Ok) return std::nullopt;
    const auto message = Decode<Message>(packet);
    if (!message) return std::nullopt;
    // Signing with the trailer just read, not a fixed one, lets packets from different senders be
    // compared byte for byte.
    return WireOf(*message, packet.SenderSeat, packet.SenderConnection);
}

// One row of the table: a message value beside the exact text it must become. The three functions
// hide the message's type, so rows for different messages fit in one vector and the tests can loop
// over them.
struct Case {
    std::string Name;
    std::string Wire;
    std::function<std::string()> Encoded;                            // the value, encoded
    std::function<bool(const GamePacket&)> DecodesToValue;           // decode == value
    std::function<std::optional<std::string>(std::string_view)> Re;  // encode(decode(wire))
};

// Message is deduced from value, and the lambdas keep their own copies of it, so a row stays
// usable after the arguments are gone. The default trailer is the host's; rows from a client give
// their own seat and connection.
template <typename Message>
Case Row(std::string name, Message value, std::string wire, int seat = 1, int connection = 1) {
    return Case{std::move(name), std::move(wire), [=] { return WireOf(value, seat, connection); },
                [=](const GamePacket& packet) { return Decode<Message>(packet) == value; },
                &ReEncoded<Message>};
}

// Mode keeps its default here and is written as 0 in Params[7], where a bid turn has -1 and a pass
// turn -2. The -1 among the pictures goes out as it stands.
Turn PlayTurn() {
    Turn turn;
    turn.Seat = 3;
    turn.Pictures = {21, 47, -1, 16};
    turn.SpadesBroken = true;
    turn.TrickLeader = 2;
    return turn;
}

Turn BidTurn() {
    Turn turn;
    turn.Seat = 1;
    turn.Mode = TurnMode::Bid;
    turn.Pictures = {57, 57, 57, 57};
    turn.BidPermissions = {0, 1, 1, 1, 1};
    return turn;
}

// Params[5] and Params[6], which hold the spades flag and the trick leader in the other kinds of
// turn, go out empty here and not as 0.
Turn PassTurn() {
    Turn turn;
    turn.Mode = TurnMode::Pass;
    turn.Pictures = {57, 57, 57, 57};
    return turn;
}

// TargetScore travels as the packet's Text, and the rules from MinimumTeamBid to BagPenaltyPoints
// follow one another on the wire as 4~1~2~1~10~100. The zeros in the row are rules left at their
// defaults.
StartInfo RecordedRules() {
    StartInfo r;
    r.AllowBlind6 = r.AllowBlindNil = r.AllowBlindMoon = r.AllowShootMoon = r.AllowTenFor200 = 1;
    r.AllowOneBids = 1;
    r.PlayWithPartners = r.AllowBlind5 = 1;
    r.MinimumTeamBid = 4;
    r.PassingOn = 1;
    r.PassCount = 2;
    r.OvertrickValue = 1;
    r.BagLimit = 10;
    r.BagPenaltyPoints = 100;
    r.TargetScore = 500;
    return r;
}

// The index decides the place on the wire: the two unused names between these stay as empty
// fields, giving eve~~~zed, so a watcher's seat can still be told from the position.
WatchOn TwoWatchers() {
    WatchOn watchers;
    watchers.Names[0] = "eve";
    watchers.Names[3] = "zed";
    return watchers;
}

// Built on first use and shared by the two round-trip tests. A command that has several forms,
// such as TURN, needs a row for each.
const std::vector<Case>& Cases() {
    // The wire text has two shapes. A command with only a text, such as MYBID~2, goes straight on
    // to the trailer, while one with parameters is padded with empty fields, so RESET has a long
    // run of separators although it carries nothing. The number of separators in a row therefore
    // matters as much as its values.
    static const std::vector<Case> cases{
        // From a client.
        Row("MYSTATUS", MyStatus{"10.0.0.2", "guest0", 2},
            "29841~1~~MYSTATUS~~10.0.0.2~guest0~2~~~~~~~~~~~~~~2~2~^96", 2, 2),
        Row("MYBID", MyBid{"2"}, "29841~1~~MYBID~2~3~3~^96", 3, 3),
        Row("MYBID named", MyBid{"Blind Nil"}, "29841~1~~MYBID~Blind Nil~3~3~^96", 3, 3),
        Row("MYPASS", MyPass{{34, 36}}, "29841~1~~MYPASS~~~34~36~~~~~~~~~~~~~~3~3~^96", 3, 3),
        Row("MYMOVE", MyMove{2}, "29841~1~~MYMOVE~2~3~3~^96", 3, 3),
        Row("REQUEST", WatchRequest{"amy"}, "29841~1~~REQUEST~~amy~~~~~~~~~~~~~~~~6~6~^96", 6, 6),
        Row("SREQ", SoundRequest{"OHNO"}, "29841~1~~SREQ~OHNO~2~2~^96", 2, 2),
        Row("PREP", PingReply{}, "29841~1~~PREP~~2~2~^96", 2, 2),
        // From the host.
        Row("PCHAT", ChatLine{"*** guest0 (10.0.0.2) has joined the game with version 1.0c"},
            "29841~1~~PCHAT~*** guest0 (10.0.0.2) has joined the game with version 1.0c~1~1~^96"),
        Row("SOUND", Sound{"THANKU"}, "29841~1~~SOUND~THANKU~1~1~^96"),
        Row("MSGBOX", Notice{"Dealer is closing connection"},
            "29841~1~~MSGBOX~Dealer is closing connection~1~1~^96"),
        Row("PING", Ping{}, "29841~1~~PING~~1~1~^96"),
        Row("TELLME", TellMe{2, 2, "host"}, "29841~1~~TELLME~~2~2~host~~~~~~~~~~~~~~1~1~^96"),
        Row("WHO", WhoList{{"@host", "guest0"}},
            "29841~1~~WHO~~@host~guest0~~~~~~~~~~~~~~~1~1~^96"),
        Row("WATCHON", TwoWatchers(), "29841~1~~WATCHON~~eve~~~zed~~~~~~~~~~~~~1~1~^96"),
        Row("WATCHOFF", WatchOff{}, "29841~1~~WATCHOFF~~1~1~^96"),
        Row("PTYPE", PlayerKinds{{"Human", "Human", "Computer", "Human"}},
            "29841~1~~PTYPE~~~Human~Human~Computer~Human~~~~~~~~~~~~1~1~^96"),
        Row("NAMES", SeatNames{{"host", "guest0", "guest1", "guest2"}},
            "29841~1~~NAMES~~host~guest0~guest1~guest2~~~~~~~~~~~~~1~1~^96"),
        Row("YOUARE", YouAre{2}, "29841~1~~YOUARE~2~1~1~^96"),
        Row("YOUJOIN", YouJoin{4}, "29841~1~~YOUJOIN~4~1~1~^96"),
        Row("STARTINFO", RecordedRules(),
            "29841~1~~STARTINFO~500~1~1~1~1~1~0~0~1~0~1~1~4~1~2~1~10~100~0~0~0~~1~1~^96"),
        Row("HISTORY", History{"     72   (4/3)                      40   (2/2)"},
            "29841~1~~HISTORY~     72   (4/3)                      40   (2/2)~1~1~^96"),
        Row("SCOREUPDATE", ScoreUpdate{{{419, 9}, {83, 3}}, "     72   (4/3)      40   (2/2)\r\n"},
            "29841~1~~SCOREUPDATE~~419~83~     72   (4/3)      40   (2/2)\r\n~9 Bags~3 Bags"
            "~~~~~~~~~~~~1~1~^96"),
        Row("SCOREUPDATE alone", ScoreUpdate{{{10, 1}, {-20, 0}, {30, 2}, {40, 3}}, "line"},
            "29841~1~~SCOREUPDATE~~10~-20~line~1 Bags~0 Bags~30~40~2 Bags~3 Bags~~~~~~~~1~1~^96"),
        Row("AFTER", HandSummary{{"3", "4", "2", "1"}, {4, 4, 3, 2}, {71, 32, 0, 0}},
            "29841~1~~AFTER~~3~4~2~1~4~4~3~2~71~32~0~0~~~~~1~1~^96"),
        Row("AFTER unbid",
            HandSummary{{"NIL", "", "TEN for 200", "0"}, {0, 0, 10, 3}, {1, -2, 3, 4}},
            "29841~1~~AFTER~~NIL~~TEN for 200~0~0~0~10~3~1~-2~3~4~~~~~1~1~^96"),
        Row("THEWINNER", Winner{1}, "29841~1~~THEWINNER~~1~~~~~~~~~~~~~~~~1~1~^96"),
        Row("RESET", ResetHand{}, "29841~1~~RESET~~~~~~~~~~~~~~~~~~1~1~^96"),
        Row("HERE", OwnHand{false, {28, 29, 30, 38, 5, 8, 43, 47, 49, 51, 16, 22, 25}},
            "29841~1~~HERE~~~28~29~30~38~5~8~43~47~49~51~16~22~25~~~1~1~^96"),
        Row("HERE exchanged", OwnHand{true, {28, 29, 30, 38, 5, 8, 43, 47, 49, 51, -1, -1, -1}},
            "29841~1~~HERE~~9999~28~29~30~38~5~8~43~47~49~51~-1~-1~-1~~~1~1~^96"),
        Row("MYHAND", WatchedHand{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            "29841~1~~MYHAND~~0~0~0~0~0~0~0~0~0~0~0~0~0~~~~1~1~^96"),
        Row("BIDS", BidLabels{{{{"4", 1}, {"?", 0}, {"NIL", 2}, {"Blind 6", 0}}}},
            "29841~1~~BIDS~~~Bid:4 Caught:1~Bid:? Caught:0~Bid:NIL Caught:2~Bid:Blind 6 "
            "Caught:0~~~~~~~~~~~~1~1~^96"),
        Row("BIDINFO", BidInfo{{"3", 0}, 1, "3"},
            "29841~1~~BIDINFO~~Bid:3 Caught:0~1~3~~~~~~~~~~~~~~1~1~^96"),
        Row("LOOKIE", ReceivedCards{{35, 37}}, "29841~1~~LOOKIE~~~35~37~~~~~~~~~~~~~~1~1~^96"),
        Row("TURN play", PlayTurn(), "29841~1~~TURN~~3~21~47~-1~16~1~2~0~0~0~~~~~~~1~1~^96"),
        Row("TURN bid", BidTurn(), "29841~1~~TURN~1~1~57~57~57~57~0~0~-1~1~0~0~1~1~1~~~1~1~^96"),
        Row("TURN pass", PassTurn(), "29841~1~~TURN~~1~57~57~57~57~~~-2~~~~~~~~~1~1~^96"),
        Row("MOVE", Move{1, 13}, "29841~1~~MOVE~~1~13~0~~~~~~~~~~~~~~1~1~^96"),
        Row("ANI", TrickResult{1, {13, 5, 2, 4}, {"3", 1}, 13},
            "29841~1~~ANI~~1~13~5~2~4~Bid:3 Caught:1~13~~~~~~~~~~1~1~^96"),
    };
    return cases;
}

// Value and text are checked in each direction separately, because encoding a decoded packet would
// still give back the same text if both directions swapped the same two fields.
TEST(ProtocolRoundTrip, EveryCommandBetweenValueAndWire) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Encoded(), c.Wire);
        GamePacket packet;
        ASSERT_TRUE(ParsePacket(c.Wire, packet).Ok);
        EXPECT_TRUE(c.DecodesToValue(packet));
        EXPECT_EQ(c.Re(c.Wire), c.Wire);
    }
}

// Each packet of the recorded games: from the packet-start marker to the terminator.
std::vector<std::string> RecordedPackets() {
    std::vector<std::string> packets;
    for (const char* target : {"client", "host", "stream", "packet_parser"}) {
        // TRUMBELLO_CORPUS_DIR has to be defined by the build. A missing subfolder makes
        // directory_iterator throw, so the test fails instead of passing with no packets.
        const auto folder = std::filesystem::path(TRUMBELLO_CORPUS_DIR) / target;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            // Binary mode keeps the \r\n inside score texts as it is on platforms that would
            // translate line ends.
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            for (auto start = bytes.find(kPacketStart); start != std::string::npos;
                 start = bytes.find(kPacketStart, start + 1)) {
                const auto end = bytes.find(kPacketTerminator, start);
                // Without a terminator after this start there is none after a later start either,
                // so the rest of the file holds no complete packet and is left out.
                if (end == std::string::npos) break;
                packets.push_back(bytes.substr(start, end + kPacketTerminator.size() - start));
            }
        }
    }
    return packets;
}

TEST(ProtocolRoundTrip, RecordedGamesEncodeBackToTheirBytes) {
    std::map<std::string, std::function<std::optional<std::string>(std::string_view)>> codecs;
    for (const Case& c : Cases()) {
        GamePacket packet;
        ParsePacket(c.Wire, packet);
        // Several rows can share a command, and emplace keeps the first; that loses nothing,
        // because rows of one command use the same message type and so the same function.
        codecs.emplace(packet.Command, c.Re);
    }
    std::map<std::string, int> seen;
    for (const std::string& wire : RecordedPackets()) {
        GamePacket packet;
        ASSERT_TRUE(ParsePacket(wire, packet).Ok) << wire;
        const auto codec = codecs.find(packet.Command);
        // The test has to stop here because the next line uses the iterator; a recorded command
        // without a row in Cases ends up here.
        ASSERT_NE(codec, codecs.end()) << wire;
        EXPECT_EQ(codec->second(wire), wire);
        ++seen[packet.Command];
    }
    // The games hold every kind of packet a game without spectators sends.
    for (const char* command :
         {"TELLME", "MYSTATUS", "WHO",   "PCHAT",       "YOUARE",    "STARTINFO", "PTYPE",  "NAMES",
          "RESET",  "HERE",     "TURN",  "MYBID",       "BIDINFO",   "MYPASS",    "LOOKIE", "MOVE",
          "MYMOVE", "ANI",      "AFTER", "SCOREUPDATE", "THEWINNER", "MYHAND"}) {
        // Looking up a command that was not counted adds it with 0, so a missing kind of packet
        // fails and is named.
        EXPECT_GT(seen[command], 0) << command;
    }
}

// Packets the decoder refuses: a value out of its range, or a field in the
// wrong form.
template <typename Message>
std::pair<std::string, std::function<bool(const GamePacket&)>> Refused(std::string wire) {
    // Message cannot be deduced from the text, so each case names it, and the type is then hidden
    // in the function as in Case.
    return {std::move(wire),
            [](const GamePacket& packet) { return !Decode<Message>(packet).has_value(); }};
}

TEST(ProtocolDecode, RefusesValuesOutOfRange) {
    // The rows of Cases show the accepted side of these limits: a PassCount of 2 passes and 7 is
    // refused, and a pass turn takes picture 57 but not 60. A bid or a caught count of 14 is more
    // than a hand of 13 cards allows.
    const std::vector<std::pair<std::string, std::function<bool(const GamePacket&)>>> cases{
        Refused<TellMe>("29841~1~~TELLME~~2~1~host~~~~~~~~~~~~~~1~1~^96"),   // the host's seat
        Refused<TellMe>("29841~1~~TELLME~~21~2~host~~~~~~~~~~~~~~1~1~^96"),  // no such socket
        Refused<YouJoin>("29841~1~~YOUJOIN~5~1~1~^96"),                      // a spectator seat
        Refused<YouAre>("29841~1~~YOUARE~x~1~1~^96"),
        Refused<PlayerKinds>("29841~1~~PTYPE~~~Human~Robot~~~~~~~~~~~~~~1~1~^96"),
        Refused<StartInfo>(
            "29841~1~~STARTINFO~500~1~1~1~1~1~0~0~1~0~1~1~4~1~7~1~10~100~0~0~0~~1~1~^96"),
        Refused<StartInfo>(
            "29841~1~~STARTINFO~0~1~1~1~1~1~0~0~1~0~1~1~4~1~2~1~10~100~0~0~0~~1~1~^96"),
        Refused<ScoreUpdate>("29841~1~~SCOREUPDATE~~419~83~l~9 bags~3 Bags~~~~~~~~~~~~1~1~^96"),
        Refused<HandSummary>("29841~1~~AFTER~~14~4~2~1~4~4~3~2~71~32~0~0~~~~~1~1~^96"),
        Refused<HandSummary>("29841~1~~AFTER~~3~4~2~1~4~14~3~2~71~32~0~0~~~~~1~1~^96"),
        Refused<Winner>("29841~1~~THEWINNER~~5~~~~~~~~~~~~~~~~1~1~^96"),
        Refused<OwnHand>("29841~1~~HERE~~~28~29~30~38~5~8~43~47~49~51~16~22~60~~~1~1~^96"),
        Refused<WatchedHand>("29841~1~~MYHAND~~0~0~0~0~0~0~0~0~0~0~0~0~-2~~~~1~1~^96"),
        Refused<BidLabels>("29841~1~~BIDS~~~Bid:4 Caught:1~Bid:X Caught:0~Bid:1 Caught:0~Bid:1 "
                           "Caught:0~~~~~~~~~~~~1~1~^96"),
        Refused<BidInfo>("29841~1~~BIDINFO~~Bid:3 Caught:0~5~3~~~~~~~~~~~~~~1~1~^96"),
        Refused<BidInfo>("29841~1~~BIDINFO~~Bid:3 Caught:~1~3~~~~~~~~~~~~~~1~1~^96"),
        Refused<ReceivedCards>("29841~1~~LOOKIE~~~35~55~~~~~~~~~~~~~~1~1~^96"),
        Refused<Turn>("29841~1~~TURN~~5~21~47~-1~16~1~2~0~0~0~~~~~~~1~1~^96"),        // seat 5
        Refused<Turn>("29841~1~~TURN~~3~21~47~-1~16~1~2~1~0~0~~~~~~~1~1~^96"),        // mode 1
        Refused<Turn>("29841~1~~TURN~~3~21~47~-1~55~1~2~0~0~0~~~~~~~1~1~^96"),        // card 55
        Refused<Turn>("29841~1~~TURN~2~1~57~57~57~57~0~0~-1~1~0~0~1~1~1~~~1~1~^96"),  // text 2
        Refused<Turn>("29841~1~~TURN~~1~57~57~57~60~~~-2~~~~~~~~~1~1~^96"),           // picture 60
        Refused<Move>("29841~1~~MOVE~~1~0~0~~~~~~~~~~~~~~1~1~^96"),
        Refused<TrickResult>("29841~1~~ANI~~1~13~5~2~4~Bid:3 Caught:14~13~~~~~~~~~~1~1~^96"),
        Refused<MyPass>("29841~1~~MYPASS~~9~34~36~~~~~~~~~~~~~~3~3~^96"),  // slot 0 used
        Refused<MyPass>("29841~1~~MYPASS~~~34~~36~~~~~~~~~~~~~3~3~^96"),   // a gap
        Refused<MyPass>("29841~1~~MYPASS~~~34~x~~~~~~~~~~~~~~3~3~^96"),
        Refused<MyMove>("29841~1~~MYMOVE~~3~3~^96"),
        Refused<MyMove>("29841~1~~MYMOVE~4x~3~3~^96"),
        Refused<Move>("29841~1~~ANI~~1~13~0~~~~~~~~~~~~~~1~1~^96"),  // another command
    };
    for (const auto& [wire, refuses] : cases) {
        GamePacket packet;
        // The packet itself has to parse, so that a refusal comes from Decode and not from a
        // damaged trailer or separator.
        ASSERT_TRUE(ParsePacket(wire, packet).Ok) << wire;
        EXPECT_TRUE(refuses(packet)) << wire;
    }
}

}  // namespace
}  // namespace trumbello::protocol
