/*
 * Checks how house rules pass between a settings store, the dialog form and the rules a game is
 * played by. LoadHouseRulesForm fills a form from stored texts, and ConfirmHouseRulesForm writes a
 * form back and returns the resulting HouseRules. The tests seed a store, load or confirm, then
 * compare the form, the rules or the recorded writes. Seeding has to happen before loading, and it
 * leaves the record empty, so the writes seen later come from the code under test.
 */
#include "settings/house_rules_store.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/memory_settings_store.h"

namespace trumbello {
namespace {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// A memory store that also keeps every write, in order, as key and value.
class RecordingStore : public MemorySettingsStore {
  public:
    void Write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override {
        // The comparison is exact, so a write under another spelling of the address reaches the
        // base store but not the record.
        if (application == "GROVANE" && section == "PREFERENCES") writes.emplace_back(key, value);
        MemorySettingsStore::Write(application, section, key, value);
    }
    // Reads in lower case what was written in capitals, which works because the store ignores case
    // in addresses.
    std::string Stored(std::string_view key) const { return Read("grovane", "preferences", key); }
    void Store(const KeyValues& values) {
        for (const auto& [key, value] : values) Write("GROVANE", "PREFERENCES", key, value);
        // Seeding is not part of what a test measures, so its writes are dropped from the record.
        writes.clear();
    }

    KeyValues writes;
};

// What a confirmed dialog stored after a game with every control away from its default.
const KeyValues kChangedChoices{
    {"FLAG", "1"},      {"0", "0"},          {"1", "0"},      {"2", "0"},        {"3", "0"},
    {"4", "1"},         {"5", "0"},          {"6", "0"},      {"7", "0"},        {"8", "1"},
    {"9", "0"},         {"11", "1"},         {"12", "1"},     {"TRICKVAL", "5"}, {"SCORE", "300"},
    {"BAGS", "7"},      {"BAGPOINTS", "50"}, {"MINBID", "3"}, {"BAGSON", "1"},   {"CHECKBID", "1"},
    {"PASSTRICK", "1"},
};

// Compares with a newly built form instead of fixed values, so these checks follow the form's own
// defaults.
void ExpectDefaultsShown(const HouseRulesForm& form) {
    const HouseRulesForm defaults;
    for (const int n : HouseRulesForm::kCheck3Numbers)
        EXPECT_EQ(form.Check3(n), defaults.Check3(n));
    EXPECT_EQ(form.Check1(0), defaults.Check1(0));
    EXPECT_EQ(form.Check1(1), defaults.Check1(1));
    EXPECT_EQ(form.Check2(), defaults.Check2());
    for (const RulesList list :
         {RulesList::Combotrick, RulesList::Comboscore, RulesList::Combobags0,
          RulesList::Combobags1, RulesList::Combominbid, RulesList::Combo1}) {
        EXPECT_EQ(form.Text(list), defaults.Text(list));
    }
}

TEST(HouseRulesStore, FirstUseShowsTheDefaultsAndOkStoresEveryKeyInOrder) {
    RecordingStore store;
    const HouseRulesForm form = LoadHouseRulesForm(store);
    ExpectDefaultsShown(form);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(ConfirmHouseRulesForm(form, store), HouseRules{});
    // The vectors are compared element by element, so the order counts too. No key "10" is written
    // between "9" and "11".
    const KeyValues expected{
        {"FLAG", "1"},        {"0", "1"},        {"1", "1"},       {"2", "1"},
        {"3", "1"},           {"4", "1"},        {"5", "1"},       {"6", "1"},
        {"7", "1"},           {"8", "0"},        {"9", "1"},       {"11", "0"},
        {"12", "0"},          {"TRICKVAL", "1"}, {"SCORE", "500"}, {"BAGS", "10"},
        {"BAGPOINTS", "100"}, {"MINBID", "4"},   {"BAGSON", "0"},  {"CHECKBID", "0"},
        {"PASSTRICK", "0"},
    };
    EXPECT_EQ(store.writes, expected);
}

TEST(HouseRulesStore, TheNextOpeningShowsTheConfirmedChoicesButPassesOneCard) {
    RecordingStore store;
    store.Store(kChangedChoices);
    HouseRulesForm form = LoadHouseRulesForm(store);
    // ASSERT ends the test here if the list refuses "3", since the checks below depend on it.
    ASSERT_TRUE(form.SetText(RulesList::Combo1, "3"));
    const HouseRules rules = ConfirmHouseRulesForm(form, store);
    EXPECT_EQ(rules.PassCount, 3);
    EXPECT_EQ(rules.TargetScore, 300);
    EXPECT_EQ(rules.UseJokers, 1);
    // The record has no entry for the pass count, so the 3 chosen above lasts for this game but
    // not until the next opening.
    EXPECT_EQ(store.writes, kChangedChoices);

    const HouseRulesForm next = LoadHouseRulesForm(store);
    EXPECT_EQ(next.Text(RulesList::Combo1), "1");
    HouseRules expected = rules;
    expected.PassCount = 1;
    EXPECT_EQ(next.Rules(), expected);
}

TEST(HouseRulesStore, WithoutTheFlagTheStoredChoicesAreIgnored) {
    for (const char* flag : {"", "0", "2"}) {
        RecordingStore store;
        store.Store(kChangedChoices);
        // Replaces only the flag; the other changed choices stay stored, so showing them would
        // fail the test.
        store.Store({{"FLAG", flag}});
        ExpectDefaultsShown(LoadHouseRulesForm(store));
        EXPECT_TRUE(store.writes.empty()) << flag;
    }
}

TEST(HouseRulesStore, ATextOutsideItsListStopsLoadingAndClearsTheFlag) {
    RecordingStore store;
    store.Store(kChangedChoices);
    // 550 is a number but not an entry of the score list, and that is enough to reject it.
    store.Store({{"SCORE", "550"}});
    const HouseRulesForm form = LoadHouseRulesForm(store);
    EXPECT_EQ(store.writes, (KeyValues{{"FLAG", "0"}}));
    // The boxes and the list before "SCORE" were loaded; nothing after it was.
    EXPECT_FALSE(form.Check3(0));
    // Box 11 is off by default, so finding it on proves that the boxes were read before the list
    // failed.
    EXPECT_TRUE(form.Check3(11));
    EXPECT_EQ(form.Text(RulesList::Combotrick), "5");
    // The refused text leaves the list at its default of 500, not at 550.
    EXPECT_EQ(form.Text(RulesList::Comboscore), "500");
    EXPECT_EQ(form.Text(RulesList::Combobags0), "10");
    EXPECT_FALSE(form.Check1(0));
    EXPECT_FALSE(form.Check2());

    // With the flag now "0", a second load ignores even the values that the first one had
    // accepted.
    ExpectDefaultsShown(LoadHouseRulesForm(store));
}

TEST(HouseRulesStore, AMissingListTextCountsAsOutsideItsList) {
    RecordingStore store;
    store.Store(kChangedChoices);
    // An empty text reads the same as a key that was never written.
    store.Store({{"MINBID", ""}});
    const HouseRulesForm form = LoadHouseRulesForm(store);
    EXPECT_EQ(store.Stored("FLAG"), "0");
    EXPECT_EQ(form.Text(RulesList::Combobags1), "50");
    // "CHECKBID" is stored as "1", but loading stopped at "MINBID" before reaching it.
    EXPECT_FALSE(form.Check1(1));
}

TEST(HouseRulesStore, BoxValuesThatNameNoStateAreSkipped) {
    RecordingStore store;
    store.Store(kChangedChoices);
    store.Store({{"0", ""},
                 {"1", "yes"},
                 {"2", "2"},
                 {"3", "-1"},
                 {"8", " 0"},
                 {"10", "0"},
                 {"BAGSON", "on"},
                 {"CHECKBID", "0"}});
    const HouseRulesForm form = LoadHouseRulesForm(store);
    // The seeded values for these boxes were "0", so seeing them on means that the default was
    // kept.
    for (const int n : {0, 1, 2, 3}) EXPECT_TRUE(form.Check3(n)) << n;
    EXPECT_FALSE(form.Check3(8));
    EXPECT_FALSE(form.Check1(0));
    EXPECT_FALSE(form.Check1(1));
    // Unlike a bad list text, a bad box value neither stops the load nor clears the flag.
    EXPECT_EQ(store.Stored("FLAG"), "1");
}

TEST(HouseRulesStore, LoadingWithoutPartnersDisablesPassing) {
    RecordingStore store;
    store.Store(kChangedChoices);
    store.Store({{"4", "0"}, {"PASSTRICK", "0"}});
    const HouseRulesForm form = LoadHouseRulesForm(store);
    EXPECT_FALSE(form.Check3(HouseRulesForm::kPlayWithPartners));
    EXPECT_FALSE(form.Check2Enabled());
    EXPECT_FALSE(form.PassCountEnabled());
}

TEST(HouseRulesStore, AMinimumTeamBidWithoutPartnersIsStoredButNotPlayed) {
    RecordingStore store;
    HouseRulesForm form = LoadHouseRulesForm(store);
    // The bid box is set while partners are still on; switching partners off next leaves its tick
    // in place.
    form.SetCheck1(1, true);
    form.SetCheck3(HouseRulesForm::kPlayWithPartners, false);
    const HouseRules rules = ConfirmHouseRulesForm(form, store);
    EXPECT_EQ(rules.MinimumTeamBidOn, 0);
    EXPECT_EQ(rules.MinimumTeamBid, 0);
    EXPECT_EQ(store.Stored("CHECKBID"), "1");
    EXPECT_EQ(store.Stored("MINBID"), "4");
    EXPECT_EQ(store.Stored("4"), "0");
    // The tick survives in the store and returns at the next opening, although the rules just
    // played left it out.
    EXPECT_TRUE(LoadHouseRulesForm(store).Check1(1));
}

}  // namespace
}  // namespace trumbello
