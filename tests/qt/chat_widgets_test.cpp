/*
 * Types into the chat entry box and appends lines to the chat log widget, then checks the text
 * each one holds. The entry is driven by simulated keys, so its length limit, tilde rule and Enter
 * handling run as they do for a player. The log's expected text comes from literals or from
 * AppendChatLog, the function for the plain string.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "net/chat_log.h"
#include "table/chat_entry.h"
#include "table/chat_log.h"

namespace trumbello {
namespace {

TEST(ChatEntry, HoldsAtMost150Characters) {
    ChatEntry entry;
    QTest::keyClicks(&entry, QString(200, QLatin1Char('a')));
    EXPECT_EQ(entry.text().size(), 150);
}

TEST(ChatEntry, TypingATildeTurnsTheTildesAlreadyThereIntoPlus) {
    ChatEntry entry;
    // The second tilde turns the first into a plus, giving "a+b~c". The later one, typed at
    // position 1, turns that remaining tilde into a plus, so one tilde at most is left.
    QTest::keyClicks(&entry, QStringLiteral("a~b~c"));
    EXPECT_EQ(entry.text(), QStringLiteral("a+b~c"));
    entry.setCursorPosition(1);
    QTest::keyClicks(&entry, QStringLiteral("~"));
    EXPECT_EQ(entry.text(), QStringLiteral("a~+b+c"));  // typed where the cursor was
}

TEST(ChatEntry, EnterHandsOnTheLineAndEmptiesTheBoxButNotWhenEmpty) {
    ChatEntry entry;
    QSignalSpy entered(&entry, &ChatEntry::LineEntered);
    QTest::keyClick(&entry, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 0);
    QTest::keyClicks(&entry, QStringLiteral("hello"));
    QTest::keyClick(&entry, Qt::Key_Enter);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("hello"));
    EXPECT_TRUE(entry.text().isEmpty());
}

TEST(ChatLog, KeepsTheLogByTheChatRuleAndShowsItReadOnly) {
    ChatLog log;
    // The trailing carriage return is dropped, and each line is preceded by a line break, even the
    // first.
    log.ShowChatLine(QStringLiteral("first\r"));
    log.ShowChatLine(QStringLiteral("second"));
    EXPECT_EQ(log.Log(), "\r\nfirst\r\nsecond");
    EXPECT_EQ(log.toPlainText(), QStringLiteral("\nfirst\nsecond"));
    EXPECT_TRUE(log.isReadOnly());
}

TEST(ChatLog, CutsLongTextAndKeepsTheNewestLineInView) {
    ChatLog log;
    log.resize(300, 100);
    log.show();
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        const std::string line = "line number " + std::to_string(i);
        log.ShowChatLine(QString::fromStdString(line));
        expected = AppendChatLog(expected, line);
    }
    EXPECT_EQ(log.Log(), expected);
    EXPECT_LE(log.Log().size(), kChatLogLimit);
    EXPECT_TRUE(log.toPlainText().endsWith(QStringLiteral("line number 299")));
    const QScrollBar* bar = log.verticalScrollBar();
    // Without this check the next one would also pass for a log too short to scroll, where value
    // and maximum are both 0.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace trumbello
