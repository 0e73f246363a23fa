/*
 * Pins down the text form of a packet: fields joined by "~" in the order magic, version, an empty
 * field, command, text, the command's own number of parameter slots, sender seat and sender
 * connection, closed by "~^96". The slot count decides where the sender fields lie, so writing,
 * parsing and picking fields by number have to agree on it. Each test builds its own packet or
 * wire text, and none depends on another having run.
 */
#include "wire/packet_codec.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

GamePacket Packet(std::string command, std::string text = {}) {
    GamePacket packet;
    // The two ones come out as sender seat and connection, which is why the expected texts below
    // end in "~1~1~^96" unless a test sets them itself.
    ResetPacket(packet, 1, 1);
    packet.Command = std::move(command);
    packet.Text = std::move(text);
    return packet;
}

TEST(PacketCodec, ParamCountByCommand) {
    for (const char* word : {"WATCHOFF", "HISTORY", "PCHAT", "MYBID", "TI", "SOUND", "SREQ", "PING",
                             "PREP", "MYMOVE", "YOUARE", "MSGBOX", "YOUJOIN"}) {
        EXPECT_EQ(ParamCount(word), 0) << word;
    }
    EXPECT_EQ(ParamCount("STARTINFO"), 21);
    EXPECT_EQ(ParamCount("TURN"), 16);
    // An unknown word falls back to 16 slots instead of failing.
    EXPECT_EQ(ParamCount("NOSUCHWORD"), 16);
    EXPECT_EQ(ParamCount("mybid"), 16);  // command words are compared exactly
}

TEST(PacketCodec, SerialisesTheClosingNotice) {
    const GamePacket packet = Packet("MSGBOX", "Dealer is closing connection");
    EXPECT_EQ(SerializePacket(packet), "29841~1~~MSGBOX~Dealer is closing connection~1~1~^96");
}

TEST(PacketCodec, EmptyTextAndLineEnds) {
    EXPECT_EQ(SerializePacket(Packet("PING")), "29841~1~~PING~~1~1~^96");
    // One line end at the close of the text is cut, while an inner one and plain spaces stay. The
    // command is treated differently: its surrounding spaces are removed.
    EXPECT_EQ(SerializePacket(Packet("PCHAT", "hi\r\n")), "29841~1~~PCHAT~hi~1~1~^96");
    EXPECT_EQ(SerializePacket(Packet("PCHAT", "a\r\nb")), "29841~1~~PCHAT~a\r\nb~1~1~^96");
    EXPECT_EQ(SerializePacket(Packet("PCHAT", " x ")), "29841~1~~PCHAT~ x ~1~1~^96");
    EXPECT_EQ(SerializePacket(Packet(" PING ")), "29841~1~~PING~~1~1~^96");
}

TEST(PacketCodec, SixteenSlotRoundTrip) {
    GamePacket packet = Packet("TURN");
    packet.Params[0] = "3";
    packet.SenderSeat = 2;
    packet.SenderConnection = 5;
    const std::string wire = SerializePacket(packet);
    // Slots fill fields 5 to 20, since 5 + 16 = 21, so seat 2 is field 21 and connection 5 is
    // field 22.
    EXPECT_EQ(wire, "29841~1~~TURN~~3~~~~~~~~~~~~~~~~2~5~^96");

    GamePacket parsed;
    ASSERT_TRUE(ParsePacket(wire, parsed).Ok);
    EXPECT_EQ(parsed.Magic, 29841);
    EXPECT_EQ(parsed.Version, 1);
    EXPECT_EQ(parsed.Command, "TURN");
    EXPECT_EQ(parsed.Params[0], "3");
    EXPECT_EQ(parsed.Params[15], "");
    EXPECT_EQ(parsed.SenderSeat, 2);
    EXPECT_EQ(parsed.SenderConnection, 5);
    EXPECT_EQ(FieldOf(wire, 21), "2");
    EXPECT_EQ(FieldOf(wire, 22), "5");
}

TEST(PacketCodec, StartInfoCarriesTwentyOneSlots) {
    GamePacket packet = Packet("STARTINFO", "500");
    // Alternating values reveal a shift by one: slot 20 holds "0" in field 25, while the sender
    // seat right behind it in field 26 is "1".
    for (int i = 0; i < 21; ++i) packet.Params[i] = std::to_string(i % 2);
    packet.SenderConnection = 9;
    const std::string wire = SerializePacket(packet);
    EXPECT_EQ(FieldOf(wire, 26), "1");
    EXPECT_EQ(FieldOf(wire, 27), "9");
    GamePacket parsed;
    ASSERT_TRUE(ParsePacket(wire, parsed).Ok);
    EXPECT_EQ(parsed.Text, "500");
    EXPECT_EQ(parsed.Params[20], "0");
    EXPECT_EQ(parsed.SenderConnection, 9);
}

TEST(PacketCodec, ShortAndBrokenPackets) {
    GamePacket parsed;
    parsed.Params[3] = "kept";
    // Fields that are absent read as empty text or 0, and all 16 slots of TURN are written, so the
    // earlier "kept" must vanish.
    ASSERT_TRUE(ParsePacket("29841~1~~TURN", parsed).Ok);  // cut after the command
    EXPECT_EQ(parsed.Command, "TURN");
    EXPECT_EQ(parsed.Params[3], "");
    EXPECT_EQ(parsed.SenderSeat, 0);
    EXPECT_EQ(parsed.SenderConnection, 0);

    // A version, seat or connection that is no whole number refuses the packet; "1.5" is not
    // rounded.
    EXPECT_FALSE(ParsePacket("29841~x~~PING~~1~1~^96", parsed).Ok);
    EXPECT_FALSE(ParsePacket("29841~1~~PING~~seat~1~^96", parsed).Ok);
    EXPECT_FALSE(ParsePacket("29841~1~~PING~~1~1.5~^96", parsed).Ok);

    ASSERT_TRUE(ParsePacket("12345~2~~PING~~1~1~^96", parsed).Ok);  // the handler drops it
    EXPECT_EQ(parsed.Magic, 12345);
    EXPECT_EQ(parsed.Version, 2);
    EXPECT_FALSE(ParsePacket("", parsed).Ok);
    EXPECT_EQ(parsed.Magic, 12345);  // untouched
}

TEST(PacketCodec, SlotsBeyondTheCommandKeepTheirContent) {
    GamePacket parsed;
    parsed.Params[0] = "old";
    // MYBID has no slots, so parsing leaves Params alone. Whoever reuses a GamePacket must not
    // read slots that the command does not carry.
    ASSERT_TRUE(ParsePacket("29841~1~~MYBID~NIL~3~2~^96", parsed).Ok);
    EXPECT_EQ(parsed.Text, "NIL");
    EXPECT_EQ(parsed.Params[0], "old");
    EXPECT_EQ(parsed.SenderSeat, 3);
}

TEST(PacketCodec, FindsThePacketsBehindTheFirst) {
    const std::string first = "29841~1~~MYBID~4~3~2~^96";
    const std::string second = "29841~1~~MYMOVE~14~3~2~^96";
    const std::string third = "29841~1~~PREP~~3~2~^96";
    GamePacket parsed;
    // One call takes just the first packet and hands back the rest unparsed; feeding Leftover in
    // again walks through the run until it is empty.
    auto result = ParsePacket(first + second + third, parsed);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(parsed.Command, "MYBID");
    EXPECT_EQ(parsed.Text, "4");
    EXPECT_EQ(result.Leftover, second + third);
    result = ParsePacket(result.Leftover, parsed);
    EXPECT_EQ(parsed.Command, "MYMOVE");
    EXPECT_EQ(result.Leftover, third);
    result = ParsePacket(result.Leftover, parsed);
    EXPECT_EQ(parsed.Command, "PREP");
    EXPECT_EQ(result.Leftover, "");
}

TEST(FieldOfText, CountsSeparators) {
    // Fields count from 0 and empty ones count too; a number past the last field gives empty text,
    // just like a field that is empty.
    EXPECT_EQ(FieldOf("a~b~~c", 1), "b");
    EXPECT_EQ(FieldOf("a~b~~c", 2), "");
    EXPECT_EQ(FieldOf("a~b~~c", 3), "c");
    EXPECT_EQ(FieldOf("a~b~~c", 4), "");
    EXPECT_EQ(FieldOf("", 1), "");
}

}  // namespace
}  // namespace trumbello
