/*
 * Checks how a chat log grows: each line is put after a line break, and a log that gets too long
 * is cut to its newest part, counted in characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/chat_log.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

TEST(ChatLog, EachLineFollowsALineBreakAndLosesItsTrailingCarriageReturn) {
    std::string log = AppendChatLog("", "first\r");
    log = AppendChatLog(log, "second");
    EXPECT_EQ(log, "\r\nfirst\r\nsecond");
}

TEST(ChatLog, KeepsUpTo5000Characters) {
    // 4998 characters and the line break make exactly 5000, which is still allowed.
    const std::string log(4998, 'x');
    EXPECT_EQ(AppendChatLog(log, ""), log + "\r\n");
}

TEST(ChatLog, BeyondTheLimitKeepsTheLast1000WithTheNewLine) {
    // 4995 + 2 + 10 is 5007, so the log is cut to 1000: 988 old characters, the line break and the
    // new line.
    const std::string log(4995, 'x');
    const std::string line = "the newest";
    const std::string after = AppendChatLog(log, line);
    EXPECT_EQ(after.size(), kChatLogKept);
    EXPECT_TRUE(after.ends_with("\r\nthe newest"));
    EXPECT_EQ(after.find_first_not_of('x'), kChatLogKept - line.size() - 2);
}

TEST(ChatLog, CountsCharactersNotBytes) {
    const std::string e = "\xC3\xA9";  // one letter, two bytes
    std::string log;
    // 4998 letters take 9996 bytes, so a limit in bytes would already have cut here.
    for (int i = 0; i < 4998; ++i) log += e;
    const std::string kept = AppendChatLog(log, "");
    EXPECT_EQ(CharacterCount(kept), 5000U);
    // Now there are 5003 characters. The 1000 kept begin with 995 whole letters; a cut by bytes
    // could start with the second half of one.
    const std::string cut = AppendChatLog(kept, e);
    EXPECT_EQ(CharacterCount(cut), kChatLogKept);
    EXPECT_TRUE(cut.starts_with(e));  // no letter is split
}

}  // namespace
}  // namespace trumbello
