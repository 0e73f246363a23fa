#include "engine/chat_rate.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace trumbello {
namespace {

// R relayed, T dropped with the sender told, D dropped silently.
char Letter(ChatRate::Verdict verdict) {
    switch (verdict) {
        case ChatRate::Verdict::Relay:
            return 'R';
        case ChatRate::Verdict::DropAndTell:
            return 'T';
        case ChatRate::Verdict::Drop:
            return 'D';
    }
    return '?';
}

struct RateCase {
    const char* name;
    std::vector<double> arrivals;  // seconds
    const char* verdicts;
};

void PrintTo(const RateCase& rate, std::ostream* out) {
    *out << rate.name;
}

class ChatRateCases : public testing::TestWithParam<RateCase> {};

TEST_P(ChatRateCases, JudgesEachLineInTurn) {
    ChatRate rate;
    std::string verdicts;
    for (const double now : GetParam().arrivals) verdicts += Letter(rate.Judge(now));
    EXPECT_EQ(verdicts, GetParam().verdicts);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChatRateCases,
    testing::Values(
        RateCase{"FiveAtOnceThenTheSenderIsToldOnce", {0, 0, 0, 0, 0, 0, 0, 0}, "RRRRRTDD"},
        RateCase{"OneASecondIsNeverDropped", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "RRRRRRRRRRR"},
        RateCase{"TheSixthWaitsForTheFirstToBeFiveSecondsOld",
                 {0, 1, 2, 3, 4, 4.99, 5, 5.5, 6},
                 "RRRRRTRTR"},
        RateCase{"ToldAgainOnlyAfterALineWasRelayedSince",
                 {0, 0, 0, 0, 0, 1, 2, 5, 5, 5, 5, 5, 5, 6},
                 "RRRRRTDRRRRRTD"},
        RateCase{"AQuietSpellStartsAfresh",
                 {0, 0, 0, 0, 0, 0, 60, 60, 60, 60, 60, 60},
                 "RRRRRTRRRRRT"}));

// A flood of 64 lines a second (times exact in binary) for a minute: in no stretch of five
// seconds do more than five reach the table, and the sender is told once for
// each stretch it is cut.
TEST(ChatRate, AFloodIsCutToFiveLinesInAnyFiveSeconds) {
    ChatRate rate;
    std::deque<double> recent;
    int relayed = 0;
    int told = 0;
    for (int line = 0; line < 60 * 64; ++line) {
        const double now = line / 64.0;
        const ChatRate::Verdict verdict = rate.Judge(now);
        told += verdict == ChatRate::Verdict::DropAndTell;
        if (verdict != ChatRate::Verdict::Relay) continue;
        ++relayed;
        recent.push_back(now);
        while (now - recent.front() >= kChatRateSeconds) recent.pop_front();
        ASSERT_LE(recent.size(), static_cast<std::size_t>(kChatRateLines)) << now;
    }
    EXPECT_EQ(relayed, 60);
    EXPECT_EQ(told, 12);
}

}  // namespace
}  // namespace trumbello
