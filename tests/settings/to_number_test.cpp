/*
 * Pins down how ToNumber reads a whole number from the start of a stored text, and that it gives 0
 * when there is none or it does not fit an int.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "settings/settings_store.h"

namespace trumbello {
namespace {

struct NumberCase {
    std::string_view text;
    int number;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ToNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ToNumberTest, TakesTheLeadingWholeNumber) {
    EXPECT_EQ(ToNumber(GetParam().text), GetParam().number);
}

// Reading stops at the first character that does not belong: "2.7" gives 2. One sign is allowed,
// directly before the digits, so "+-3" and "- 3" give 0. The smallest int is written as a
// subtraction because 2147483648 itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, ToNumberTest,
    testing::Values(NumberCase{"1", 1}, NumberCase{"0", 0}, NumberCase{"500", 500},
                    NumberCase{"007", 7}, NumberCase{"-3", -3}, NumberCase{"+4", 4},
                    NumberCase{"  2", 2}, NumberCase{"\t5", 5}, NumberCase{"12 bags", 12},
                    NumberCase{"2.7", 2}, NumberCase{"", 0}, NumberCase{"   ", 0},
                    NumberCase{"Black", 0}, NumberCase{"x1", 0}, NumberCase{"-", 0},
                    NumberCase{"+-3", 0}, NumberCase{"--3", 0}, NumberCase{"- 3", 0},
                    NumberCase{"2147483647", 2147483647},
                    NumberCase{"-2147483648", -2147483647 - 1}, NumberCase{"2147483648", 0},
                    NumberCase{"99999999999999999999", 0}));

}  // namespace
}  // namespace trumbello
