/*
 * Covers the two ends of an IRC connection's text: making one command ready to send, and cutting
 * received data into lines.
 */
#include "lobby/irc_lines.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

// The text after an inner line break is dropped, so QUIT is not sent as a second command. A zero
// byte ends the line too; the length 15 is given because the literal would otherwise stop there.
TEST(OutgoingLine, EndsInCrLfAndStopsAtAnInnerLineBreak) {
    EXPECT_EQ(OutgoingLine("NICK bob"), "NICK bob\r\n");
    EXPECT_EQ(OutgoingLine("PRIVMSG #x :hi\r\nQUIT"), "PRIVMSG #x :hi\r\n");
    EXPECT_EQ(OutgoingLine(std::string("PRIVMSG #x :a\0b", 15)), "PRIVMSG #x :a\r\n");
}

TEST(OutgoingLine, CutsTo510BytesOnACharacterBoundary) {
    const std::string ascii(600, 'a');
    EXPECT_EQ(OutgoingLine(ascii), std::string(510, 'a') + "\r\n");
    // 509 bytes, then a two-byte letter that would end at byte 511.
    std::string text(509, 'a');
    // Each letter takes two bytes. After 509 the first would need 511, so it is left out whole;
    // after 508 one fits exactly.
    for (int n = 0; n < 10; ++n) text += "\xC3\xA9";
    EXPECT_EQ(OutgoingLine(text), std::string(509, 'a') + "\r\n");
    std::string even(508, 'a');
    even += "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(OutgoingLine(even), std::string(508, 'a') + "\xC3\xA9\r\n");
}

TEST(IrcReceiveBuffer, KeepsTextAfterTheLastLineEndForTheNextArrival) {
    IrcReceiveBuffer buffer;
    // Lines end at the line feed, so a carriage return alone waits for more, and stays on the
    // finished line.
    EXPECT_TRUE(buffer.Add("PING :a\r").empty());
    EXPECT_EQ(buffer.Add("\n:s 001 bob :hi\r\n:s 00"),
              (std::vector<std::string>{"PING :a\r", ":s 001 bob :hi\r"}));
    EXPECT_EQ(buffer.Add("2 bob :x\n"), std::vector<std::string>{":s 002 bob :x"});
    EXPECT_FALSE(buffer.Overflowed());
}

TEST(IrcReceiveBuffer, SixtyFourKibibytesWithoutALineEndOverflow) {
    IrcReceiveBuffer buffer;
    // Reaching the limit is already an overflow; one byte less is not. From then on even a line
    // end gives no lines until Clear.
    buffer.Add(std::string(IrcReceiveBuffer::kMostPendingBytes - 1, 'x'));
    EXPECT_FALSE(buffer.Overflowed());
    buffer.Add("y");
    EXPECT_TRUE(buffer.Overflowed());
    EXPECT_TRUE(buffer.Add("\n").empty());
    buffer.Clear();
    EXPECT_EQ(buffer.Add("ok\n"), std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace trumbello
