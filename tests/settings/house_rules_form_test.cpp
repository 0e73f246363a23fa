/*
 * Checks a form model that holds option boxes and fixed lists of numbers and turns them into a
 * HouseRules value. Setting a box at once changes which other controls are enabled, while a list
 * accepts only a text it offers. Rules() then reads the boxes and lists together and applies the
 * partner rules, so what the form shows and what it hands out can differ. The tests go from
 * defaults and single controls to the combined result.
 */
#include "settings/house_rules_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trumbello {
namespace {

using Texts = std::vector<std::string>;

// Copies the items into a vector of strings, which the test macros can compare and print.
Texts ItemsOf(RulesList list) {
    const auto items = HouseRulesForm::Items(list);
    return {items.begin(), items.end()};
}

TEST(HouseRulesForm, ShowsTheDefaultsWithTheDependentControlsDisabled) {
    const HouseRulesForm form;
    // The box numbers skip 10, here and in the table of boxes further down.
    for (const int n : {0, 1, 2, 3, 4, 5, 6, 7, 9}) EXPECT_TRUE(form.Check3(n)) << n;
    for (const int n : {8, 11, 12}) EXPECT_FALSE(form.Check3(n)) << n;
    EXPECT_FALSE(form.Check1(0));
    EXPECT_FALSE(form.Check1(1));
    EXPECT_FALSE(form.Check2());
    EXPECT_EQ(form.Text(RulesList::Combotrick), "1");
    EXPECT_EQ(form.Text(RulesList::Comboscore), "500");
    EXPECT_EQ(form.Text(RulesList::Combobags0), "10");
    EXPECT_EQ(form.Text(RulesList::Combobags1), "100");
    EXPECT_EQ(form.Text(RulesList::Combominbid), "4");
    EXPECT_EQ(form.Text(RulesList::Combo1), "1");
    EXPECT_FALSE(form.BagListsEnabled());
    EXPECT_FALSE(form.MinimumBidEnabled());
    EXPECT_TRUE(form.Check2Enabled());
    EXPECT_FALSE(form.PassCountEnabled());
    // Ties the form's starting boxes and texts to the defaults of HouseRules; changing a default
    // on one side alone fails here.
    EXPECT_EQ(form.Rules(), HouseRules{});
}

TEST(HouseRulesForm, ListsOfferTheirItemsInOrder) {
    // The parentheses around Texts{...} are needed: without them the macro would take each comma
    // in the braces as the start of another argument.
    EXPECT_EQ(ItemsOf(RulesList::Combotrick), (Texts{"1", "3", "5", "7", "10"}));
    EXPECT_EQ(ItemsOf(RulesList::Comboscore),
              (Texts{"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1500",
                     "2000", "3000", "4000", "5000"}));
    EXPECT_EQ(ItemsOf(RulesList::Combobags1),
              (Texts{"10", "50", "100", "125", "150", "175", "200", "225", "250", "275", "300"}));
    EXPECT_EQ(ItemsOf(RulesList::Combominbid), (Texts{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(ItemsOf(RulesList::Combo1), (Texts{"1", "2", "3", "4", "5", "6"}));
    const Texts bags = ItemsOf(RulesList::Combobags0);
    ASSERT_EQ(bags.size(), 20u);
    EXPECT_EQ(bags.front(), "1");
    EXPECT_EQ(bags.back(), "20");
}

TEST(HouseRulesForm, AListTakesOnlyItsOwnItems) {
    HouseRulesForm form;
    // Near misses of every sort: a number between two items, no text, a space before or after, a
    // leading zero, and a number past the last item. Texts are matched exactly, not by their
    // numeric value.
    for (const char* text : {"550", "", " 500", "500 ", "0500", "6000"}) {
        EXPECT_FALSE(form.SetText(RulesList::Comboscore, text)) << '"' << text << '"';
    }
    // Just outside the ends of the lists, which run from 1 to 20 and from 1 to 6.
    EXPECT_FALSE(form.SetText(RulesList::Combobags0, "0"));
    EXPECT_FALSE(form.SetText(RulesList::Combo1, "7"));
    // A refused text leaves the earlier choice in place.
    EXPECT_EQ(form.Text(RulesList::Comboscore), "500");
    EXPECT_TRUE(form.SetText(RulesList::Comboscore, "5000"));
    EXPECT_EQ(form.Text(RulesList::Comboscore), "5000");
}

TEST(HouseRulesForm, EachOptionBoxEnablesItsControls) {
    HouseRulesForm form;
    // The boxes are ticked one at a time, so the minimum bid can be seen to stay disabled while
    // only the bag lists are switched on.
    form.SetCheck1(0, true);
    EXPECT_TRUE(form.BagListsEnabled());
    EXPECT_FALSE(form.MinimumBidEnabled());
    form.SetCheck1(1, true);
    EXPECT_TRUE(form.MinimumBidEnabled());
    form.SetCheck2(true);
    EXPECT_TRUE(form.PassCountEnabled());
    form.SetCheck1(0, false);
    form.SetCheck1(1, false);
    form.SetCheck2(false);
    EXPECT_FALSE(form.BagListsEnabled());
    EXPECT_FALSE(form.MinimumBidEnabled());
    EXPECT_FALSE(form.PassCountEnabled());
}

TEST(HouseRulesForm, WithoutPartnersPassingIsUncheckedAndDisabledUntilPartnersReturn) {
    HouseRulesForm form;
    // Passing is ticked first, so that its being cleared along with the partners can be seen.
    form.SetCheck2(true);
    form.SetCheck3(HouseRulesForm::kPlayWithPartners, false);
    EXPECT_FALSE(form.Check2());
    EXPECT_FALSE(form.Check2Enabled());
    EXPECT_FALSE(form.PassCountEnabled());
    form.SetCheck3(HouseRulesForm::kPlayWithPartners, true);
    EXPECT_TRUE(form.Check2Enabled());
    // Bringing the partners back enables the box but does not restore its tick, and so the pass
    // count stays disabled too.
    EXPECT_FALSE(form.Check2());
    EXPECT_FALSE(form.PassCountEnabled());
}

// Each box flipped from its default changes its own rule and no other.
struct BoxCase {
    int box;
    // A pointer to a member of HouseRules, which lets one test body reach a different field for
    // each box.
    int HouseRules::*rule;
};

class Check3Rule : public testing::TestWithParam<BoxCase> {};

TEST_P(Check3Rule, FlipsOnlyItsRule) {
    HouseRulesForm form;
    const int box = GetParam().box;
    form.SetCheck3(box, !form.Check3(box));
    HouseRules expected;
    // Rules are held as 0 or 1, so subtracting from 1 flips them: a default of 1 becomes 0, and 0
    // becomes 1.
    expected.*GetParam().rule = 1 - expected.*GetParam().rule;
    // Box 4 takes the partners away, which also affects the bid and passing rules. Passing the
    // expected value through the same function allows for that.
    EXPECT_EQ(form.Rules(), ForcePartnerRules(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Check3Rule,
    testing::Values(
        BoxCase{0, &HouseRules::AllowBlindNil}, BoxCase{1, &HouseRules::AllowBlind6},
        BoxCase{2, &HouseRules::AllowBlind5}, BoxCase{3, &HouseRules::AllowOneBids},
        BoxCase{4, &HouseRules::PlayWithPartners}, BoxCase{5, &HouseRules::AllowBlindMoon},
        BoxCase{6, &HouseRules::AllowShootMoon}, BoxCase{7, &HouseRules::AllowTenFor200},
        BoxCase{8, &HouseRules::HighBidderLeads}, BoxCase{9, &HouseRules::CountBagsWonByNil},
        BoxCase{11, &HouseRules::UseJokers}, BoxCase{12, &HouseRules::AllowZeroBids}));

TEST(HouseRulesForm, RulesTakeTheOtherBoxesAndTheListedNumbers) {
    HouseRulesForm form;
    form.SetCheck1(0, true);
    form.SetCheck1(1, true);
    form.SetCheck2(true);
    // Each number differs from its default and from the others, so a list wired to the wrong rule
    // would show up.
    ASSERT_TRUE(form.SetText(RulesList::Combotrick, "7"));
    ASSERT_TRUE(form.SetText(RulesList::Comboscore, "1500"));
    ASSERT_TRUE(form.SetText(RulesList::Combobags0, "17"));
    ASSERT_TRUE(form.SetText(RulesList::Combobags1, "225"));
    ASSERT_TRUE(form.SetText(RulesList::Combominbid, "6"));
    ASSERT_TRUE(form.SetText(RulesList::Combo1, "3"));
    const HouseRules rules = form.Rules();
    EXPECT_EQ(rules.SandbaggingOn, 1);
    EXPECT_EQ(rules.MinimumTeamBidOn, 1);
    EXPECT_EQ(rules.PassingOn, 1);
    EXPECT_EQ(rules.OvertrickValue, 7);
    EXPECT_EQ(rules.TargetScore, 1500);
    EXPECT_EQ(rules.BagLimit, 17);
    EXPECT_EQ(rules.BagPenaltyPoints, 225);
    EXPECT_EQ(rules.MinimumTeamBid, 6);
    EXPECT_EQ(rules.PassCount, 3);
}

TEST(HouseRulesForm, WithoutPartnersThereIsNoMinimumBidAndNoPassing) {
    HouseRulesForm form;
    form.SetCheck1(1, true);
    ASSERT_TRUE(form.SetText(RulesList::Combominbid, "6"));
    // The pass list takes its number although passing is off and the list disabled; being disabled
    // does not block SetText.
    ASSERT_TRUE(form.SetText(RulesList::Combo1, "3"));
    form.SetCheck3(HouseRulesForm::kPlayWithPartners, false);
    const HouseRules rules = form.Rules();
    EXPECT_EQ(rules.PlayWithPartners, 0);
    EXPECT_EQ(rules.MinimumTeamBidOn, 0);
    EXPECT_EQ(rules.MinimumTeamBid, 0);
    EXPECT_EQ(rules.PassingOn, 0);
    EXPECT_EQ(rules.PassCount, 0);
    // The box keeps its tick although the rule came out as 0. The minimum bid is dropped only when
    // the rules are taken, unlike the passing box, which is cleared in the form itself.
    EXPECT_TRUE(form.Check1(1));
}

}  // namespace
}  // namespace trumbello
