/*
 * Applies "Name=Value" texts to a HouseRules object and checks the changed fields or the error
 * text; an empty result means the rule was accepted.
 */
#include "engine/house_rule_fields.h"

#include <gtest/gtest.h>

#include "engine/user_text.h"

namespace trumbello {
namespace {

TEST(ApplyHouseRule, SetsTheNamedFieldToAnOfferedValue) {
    HouseRules rules;
    EXPECT_EQ(ApplyHouseRule("TargetScore=300", rules), "");
    EXPECT_EQ(ApplyHouseRule("PassingOn=1", rules), "");
    EXPECT_EQ(ApplyHouseRule("PassCount=6", rules), "");
    EXPECT_EQ(rules.TargetScore, 300);
    EXPECT_EQ(rules.PassingOn, 1);
    EXPECT_EQ(rules.PassCount, 6);
}

// Names are matched with their case, and the whole value must be an offered number, so "1x" is
// refused like an empty value.
TEST(ApplyHouseRule, RefusesWhatTheDialogDoesNotOfferAndKeepsTheRules) {
    const struct {
        const char* assignment;
        const char* error;
    } cases[] = {
        {"TargetScore=550", "house rule TargetScore cannot be '550'"},
        {"UseJokers=2", "house rule UseJokers cannot be '2'"},
        {"UseJokers=1x", "house rule UseJokers cannot be '1x'"},
        {"UseJokers=", "house rule UseJokers cannot be ''"},
        {"PassCount=0", "house rule PassCount cannot be '0'"},
        {"NoSuchRule=1", "no house rule is called 'NoSuchRule'"},
        {"usejokers=1", "no house rule is called 'usejokers'"},
        {"UseJokers", "--rule wants Name=Value, not 'UseJokers'"},
    };
    for (const auto& c : cases) {
        // Fresh rules for each case, so the comparison with HouseRules{} shows that this refusal
        // changed nothing.
        HouseRules rules;
        EXPECT_EQ(EnglishText(ApplyHouseRule(c.assignment, rules)), c.error);
        EXPECT_EQ(rules, HouseRules{}) << c.assignment;
    }
}

}  // namespace
}  // namespace trumbello
