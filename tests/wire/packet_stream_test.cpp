/*
 * Checks that a stream of bytes, cut anywhere, is turned back into whole packets. Text goes in
 * through Append, which answers false once too much unfinished data has piled up, and comes out
 * through Next, one packet a call, until it has none left. The tests vary the cuts, the garbage
 * around packets and the amount of data, mostly through two helpers that empty the stream after
 * each piece.
 */
#include "wire/packet_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trumbello {
namespace {

using Texts = std::vector<std::string>;

const std::string kBid = "29841~1~~MYBID~4~3~2~^96";
const std::string kMove = "29841~1~~MYMOVE~14~3~2~^96";
const std::string kTurn = "29841~1~~TURN~~3~~~~~~~~~~~~~~~~1~1~^96";

// The loop ends on a missing packet, not on an empty string, so an empty packet text would show up
// in the result and fail the comparison.
Texts Drain(PacketStream& stream) {
    Texts packets;
    while (auto packet = stream.Next()) packets.push_back(*packet);
    return packets;
}

Texts FeedInPieces(const std::vector<std::string>& pieces) {
    PacketStream stream;
    Texts packets;
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(stream.Append(piece));
        // Draining after each piece, not once at the end, also catches a packet that comes out
        // twice or before it is complete.
        for (std::string& packet : Drain(stream)) packets.push_back(std::move(packet));
    }
    return packets;
}

TEST(PacketStream, APacketSplitAtEveryByteComesOutOnceWhole) {
    const std::string both = kTurn + kBid;
    // The cuts at 0 and at the full length give one empty piece, so an empty read is covered as
    // well.
    for (std::size_t cut = 0; cut <= both.size(); ++cut) {
        EXPECT_EQ(FeedInPieces({both.substr(0, cut), both.substr(cut)}), (Texts{kTurn, kBid}))
            << "cut at " << cut;
    }
}

TEST(PacketStream, ByteByByte) {
    std::vector<std::string> bytes;
    for (const char c : kBid + kMove) bytes.emplace_back(1, c);
    EXPECT_EQ(FeedInPieces(bytes), (Texts{kBid, kMove}));
}

TEST(PacketStream, SeveralPacketsInOneReadComeOutInOrder) {
    EXPECT_EQ(FeedInPieces({kBid + kMove + kTurn + kBid}), (Texts{kBid, kMove, kTurn, kBid}));
}

TEST(PacketStream, GarbageBeforeAMarkerIsDropped) {
    // A terminator with no marker before it yields no packet, and the marker 29841 is recognised
    // although its last digit arrives in the next read.
    EXPECT_EQ(FeedInPieces({"junk~^96 and more 2984", "1~1~~MYBID~4~3~2~^96"}), Texts{kBid});
    EXPECT_EQ(FeedInPieces({"~^96~^96" + kMove, "noise", "~^96" + kBid}), (Texts{kMove, kBid}));
    // A marker split over two reads after garbage is still found.
    EXPECT_EQ(FeedInPieces({"xyz298", "41~1~~MYBID~4~3~2~^96"}), Texts{kBid});
}

TEST(PacketStream, NothingWithoutATerminatorAndNeverAnEmptyText) {
    PacketStream stream;
    EXPECT_FALSE(stream.Next());
    EXPECT_TRUE(stream.Append(""));
    EXPECT_FALSE(stream.Next());
    EXPECT_TRUE(stream.Append("29841~1~~PCHAT~hello"));
    EXPECT_FALSE(stream.Next());
    EXPECT_FALSE(stream.Next());  // asking again changes nothing
    EXPECT_TRUE(stream.Append("~2~2~^96"));
    EXPECT_EQ(stream.Next(), "29841~1~~PCHAT~hello~2~2~^96");
    EXPECT_FALSE(stream.Next());
    EXPECT_EQ(stream.Buffered(), 0u);
}

TEST(PacketStream, TheCapClosesAConnectionThatNeverEndsAPacket) {
    PacketStream stream;
    const std::string chunk(1024, 'a');
    EXPECT_TRUE(stream.Append("29841~1~~PCHAT~"));
    bool open = true;
    int chunks = 0;
    // The limit of 100 chunks keeps the test from running forever if the cap does not take effect.
    while (open && chunks < 100) {
        open = stream.Append(chunk);
        ++chunks;
        EXPECT_FALSE(stream.Next());
    }
    EXPECT_FALSE(open);
    EXPECT_EQ(chunks, 64);  // 15 + 64 * 1024 bytes is the first count over 64 KiB
}

TEST(PacketStream, GarbageAloneCountsAgainstTheCap) {
    PacketStream stream;
    // A text without any marker can't become a packet, yet one byte over the cap is still refused.
    EXPECT_FALSE(stream.Append(std::string(kMaxBufferedBytes + 1, 'x')));
}

TEST(PacketStream, ManyCompletePacketsInOneReadAreWithinTheCap) {
    std::string flood;
    while (flood.size() <= 2 * kMaxBufferedBytes) flood += kMove;
    PacketStream stream;
    // The flood is more than twice the cap, but only the unfinished rest counts against it, and
    // here each packet is complete.
    EXPECT_TRUE(stream.Append(flood));
    // The flood consists of whole copies of kMove, so the division has no remainder and gives the
    // exact packet count.
    EXPECT_EQ(Drain(stream).size(), flood.size() / kMove.size());
}

TEST(PacketStream, ALongRunKeepsTheBufferSmall) {
    PacketStream stream;
    for (int i = 0; i < 10000; ++i) {
        // The first read ends ten characters into the second packet, so in each round a partial
        // packet must survive until the next Append.
        ASSERT_TRUE(stream.Append(kBid + kMove.substr(0, 10)));
        ASSERT_TRUE(stream.Append(kMove.substr(10)));
        ASSERT_EQ(Drain(stream), (Texts{kBid, kMove}));
    }
    EXPECT_EQ(stream.Buffered(), 0u);
}

}  // namespace
}  // namespace trumbello
