/*
 * Feeds malformed position lines to ParseLine and compares the whole error text, so a change of
 * wording in the parser has to be made here as well. Each row of the table pairs a line with its
 * message and runs as a test of its own. The rows go from the shape of the hands through the
 * options to the play of the trick.
 */
#include "position_line.h"

#include <gtest/gtest.h>

#include <string>

namespace trumbello::solve {
namespace {

struct BadLine {
    std::string Line;
    std::string Problem;
};

class BadLines : public testing::TestWithParam<BadLine> {};

// Every malformed line is refused with the problem named, never answered.
TEST_P(BadLines, RefusedWithTheProblem) {
    const ParsedLine parsed = ParseLine(GetParam().Line, {});
    // Not an ASSERT, so when a bad line is accepted the error text is still compared and shown.
    EXPECT_FALSE(parsed.Parsed);
    EXPECT_EQ(parsed.Error, GetParam().Problem);
}

// GoogleTest finds this by its argument type and prints the input line of a failing row instead of
// the raw bytes of the struct.
void PrintTo(const BadLine& test, std::ostream* out) {
    *out << test.Line;
}

// A valid deal of 52 different cards, 13 to a seat, so that in the rows built on it the option
// after the hands is the only thing wrong.
constexpr const char* kDeal = "AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432";

// A card on the trick still counts for the seat that played it: one card in hand and S2 on the
// trick make the "2 cards to play" of seat 1. That count is checked before the legality of the
// play, so the row expecting "may not play S2" gives the other seats two cards each. B is a rank
// in the first group, where it makes a fourteenth card, but not in the second.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLines,
    testing::Values(
        BadLine{"", "expected four hands, found 0"},
        BadLine{"A... K... Q...", "expected four hands, found 3"},
        BadLine{"A... K... Q... J... T...", "expected four hands, found 5"},
        BadLine{"A.. K... Q... J...", "seat 1's hand: not four suit groups"},
        BadLine{"A... K.... Q... J...", "seat 2's hand: more than four suit groups"},
        BadLine{"A... K... Q.1.. J...", "seat 3's hand: '1' is not a rank of this group"},
        BadLine{"A... K... Q.B.. J...", "seat 3's hand: 'B' is not a rank of this group"},
        BadLine{"A... K... Q... j...", "seat 4's hand: 'j' is not a rank of this group"},
        BadLine{"AA... K... Q... J...", "seat 1's hand: SA is written twice"},
        BadLine{"A... A... Q... J...", "SA is in two hands"},
        BadLine{"A... K... Q... JT...",
                "the hands do not fit one deal: seat 1 has 1 cards to "
                "play, seat 4 2"},
        BadLine{"... ... ... ...", "no cards to play"},
        BadLine{"AKQJT98765432B... ... ... ...",
                "the hands do not fit one deal: seat 1 has 14 cards to play, seat 2 0"},
        BadLine{std::string(kDeal) + " --leader 5", "--leader: '5' is not a seat 1..4"},
        BadLine{std::string(kDeal) + " --leader", "--leader needs a value"},
        BadLine{std::string(kDeal) + " --nil x", "--nil: 'x' is not a seat 1..4"},
        BadLine{std::string(kDeal) + " --colour red", "unknown option '--colour'"},
        BadLine{"A... K... Q... J... --trick SX", "--trick: 'SX' is not a card"},
        BadLine{"A... K... Q... J... --trick S2,", "--trick: '' is not a card"},
        BadLine{"A... K... Q... J... --trick S2,S3,S4,S5",
                "--trick: a trick in progress holds at most three cards"},
        BadLine{"A... K... Q... J... --trick SA", "SA is on the trick and in seat 1's hand"},
        BadLine{"A... K... .2.. J... --trick S2,S2", "S2 is on the trick twice"},
        // Seat 1 holds a heart, so it may not lead a spade before they are broken.
        BadLine{".A.. K... Q... J... --trick S2",
                "the hands do not fit one deal: seat 1 has 2 "
                "cards to play, seat 2 1"},
        BadLine{".A.. K.2.. Q.3.. J.4.. --trick S2", "seat 1 may not play S2 to this trick"},
        // Seat 3 holds a heart and may not trump the heart lead.
        BadLine{"...2 ..32. .5.. ..54. --trick HA,S3", "seat 3 may not play S3 to this trick"}));

}  // namespace
}  // namespace trumbello::solve
