// A solo game saved at any moment and restored in a fresh program (another
// clock seed, a fresh table), and shown there, plays on exactly as the
// unbroken game does; a
// file that is no whole saved game changes nothing.

#include "engine/saved_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ai/solo_game.h"
#include "engine/game_start.h"
#include "engine/resumed_game.h"
#include "engine/user_text.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using testing_support::SoloGame;

// Counts the seats with a bid text. A nil counts too, because it is stored as text and not as an
// empty bid. Seats run from 1 to kPlayerSeats inclusive.
int BidsMade(const GameState& s) {
    int bids = 0;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) bids += s.Tally[seat].Bid.empty() ? 0 : 1;
    return bids;
}

// Counts the cards lying in the current trick; zero or a negative value marks a seat that has not
// played.
int TrickCardsDown(const GameState& s) {
    int down = 0;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) down += s.TrickCards[seat] > 0 ? 1 : 0;
    return down;
}

// A point in a game at which to save. The moment is used both to stop the play and to confirm that
// it stopped there, and it is asked again at each step, so it must depend on the state alone.
struct StageCase {
    const char* name;
    bool partners;
    bool passing;
    std::function<bool(const GameState&)> moment;
};

void PrintTo(const StageCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedAtEveryStage : public testing::TestWithParam<StageCase> {};

// Plays the same seeded game twice, once straight through and once cut by a save and a restore.
// The two halves of the cut game must add up to the whole one.
TEST_P(SavedAtEveryStage, TheRestoredGamePlaysOnAsTheUnbrokenOne) {
    const TestRules chosen = TestRules().Partners(GetParam().partners).Target(300);
    const HouseRules rules = ForcePartnerRules(GetParam().passing ? chosen.Passing(2) : chosen);
    constexpr std::uint64_t kSeed = 2029;

    // The reference run. Its stop condition never holds, so it ends when no step is left or at the
    // step limit; the GameOver check below rules out the limit and a stuck game.
    SoloGame unbroken(kSeed, rules);
    ASSERT_TRUE(StartGame(unbroken.table, "me"));
    unbroken.PlayUntil([](const GameState&) { return false; });
    ASSERT_TRUE(unbroken.state.GameOver);

    // Same seed and rules as the reference, so both deal the same cards and their logs can be
    // compared.
    SoloGame before(kSeed, rules);
    ASSERT_TRUE(StartGame(before.table, "me"));
    before.PlayUntil(GetParam().moment);
    // PlayUntil also returns when the game ends or the step limit is reached. Without this check a
    // finished game could be saved and the case would prove nothing about its stage.
    ASSERT_TRUE(GetParam().moment(before.state)) << "the moment never came";
    // The generator is saved with the state, because the later hands still draw from it.
    const std::string saved = SavedGameText(before.state, before.rng);

    SoloGame after(99, {});  // another program: another seed, the default rules
    // An empty reason means success. Here state refers to the table's own state, so the restored
    // game is at once the one the table plays.
    ASSERT_EQ(RestoreSavedGame(saved, after.state, after.rng), "");
    // Writing the restored game again must give the same text, which shows a value that was saved
    // but not read back.
    EXPECT_EQ(SavedGameText(after.state, after.rng), saved);
    ShowResumedGame(after.table);  // the local seat's open turn is handed out again
    after.PlayUntil([](const GameState&) { return false; });
    EXPECT_TRUE(after.state.GameOver);
    // The logs must join without a gap or a repeated event. If showing the resumed game logged a
    // second "deal", for instance, the texts would differ.
    EXPECT_EQ(before.log.text + after.log.text, unbroken.log.text);
    EXPECT_EQ(after.state.PartnershipHistory, unbroken.state.PartnershipHistory);
    EXPECT_EQ(after.state.IndividualHistory, unbroken.state.IndividualHistory);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SavedAtEveryStage,
    testing::Values(StageCase{"Bidding", true, false,
                              [](const GameState& s) {
                                  return s.Stage.IsBidding() && BidsMade(s) == 2;
                              }},
                    StageCase{"Passing", true, true,
                              [](const GameState& s) {
                                  // A pass lands with the partner, and seats 1 and 2 are partners:
                                  // seat 1 has passed to seat 2 but has received nothing yet.
                                  return s.Stage.IsPassing() && s.ReceivedCards[2][1] > 0 &&
                                         s.ReceivedCards[1][1] == 0;
                              }},
                    StageCase{"MidTrick", true, false,
                              [](const GameState& s) {
                                  return s.Stage == HandStage::Tricks(6) && TrickCardsDown(s) == 2;
                              }},
                    StageCase{"AfterATrick", false, false,
                              [](const GameState& s) {
                                  return s.Stage == HandStage::Tricks(3) && TrickCardsDown(s) == 0;
                              }},
                    StageCase{"BetweenHands", true, true,
                              [](const GameState& s) {
                                  // A filled history means that a hand has been scored, which
                                  // tells this bidding from that of the first hand.
                                  return !s.PartnershipHistory.empty() && s.Stage.IsBidding() &&
                                         BidsMade(s) == 0;
                              }}),
    [](const testing::TestParamInfo<StageCase>& stage) { return std::string(stage.param.name); });

// One way to spoil a save: damage receives a sound saved text and returns the text to be read.
struct DamagedCase {
    const char* name;
    std::function<std::string(const std::string& saved)> damage;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedSave : public testing::TestWithParam<DamagedCase> {};

// Whatever is wrong, the reader says so and leaves the game and the generator as they were.
TEST_P(DamagedSave, IsRefusedWithAReasonAndChangesNothing) {
    SoloGame source(5, {});
    ASSERT_TRUE(StartGame(source.table, "me"));
    source.PlayUntil([](const GameState& s) { return s.Stage == HandStage::Tricks(4); });
    const std::string damaged = GetParam().damage(SavedGameText(source.state, source.rng));

    // Another seed than the source, so that a partly applied restore would show up in the
    // comparison at the end.
    SoloGame fresh(6, {});
    const std::string before = SavedGameText(fresh.state, fresh.rng);
    const std::string reason = RestoreSavedGame(damaged, fresh.state, fresh.rng);
    EXPECT_NE(EnglishText(reason), "");
    // The reason is one the window can translate.
    EXPECT_EQ(SplitComposed(reason).Context, "SavedGame") << EnglishText(reason);
    EXPECT_EQ(SavedGameText(fresh.state, fresh.rng), before);
}

// The saved text with one part changed; the part must be there.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Changes the first match only. ADD_FAILURE is used because it does not return, as an ASSERT
    // would, which is not possible in a function with a result.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "no \"" << from << "\" in the saved game";
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Some replacements insert and do not overwrite. Putting 9 after "currentseat " turns seat 1 into
// 91, and "hand1 77 " pushes the old cards one place on. CutAtALineEnd keeps whole lines, so the
// loss cannot be noticed from a broken line. TooManyDraws replaces what follows the last space of
// the text.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    testing::Values(
        DamagedCase{"Empty", [](const std::string&) { return std::string(); }},
        DamagedCase{"CutInALine", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        DamagedCase{
            "CutAtALineEnd",
            [](const std::string& s) { return s.substr(0, s.find('\n', s.size() / 2) + 1); }},
        DamagedCase{"AnotherVersion",
                    [](const std::string& s) {
                        return Replaced(s, "Trumbello saved game 2", "Trumbello saved game 3");
                    }},
        DamagedCase{"Binary",
                    [](const std::string&) {
                        // The length is given because the text holds zero bytes, at which a plain
                        // literal would end after six of its nine bytes. The literal is split so
                        // that the E is not read as part of the hex escape.
                        return std::string(
                            "\x7f"
                            "ELF\x02\x01\0\0\n",
                            9);
                    }},
        DamagedCase{"AnotherFile",
                    [](const std::string&) { return std::string("[Grovane]\nSound=1\n"); }},
        DamagedCase{
            "SeatOutOfRange",
            [](const std::string& s) { return Replaced(s, "\ncurrentseat ", "\ncurrentseat 9"); }},
        DamagedCase{"CardOutOfRange",
                    [](const std::string& s) { return Replaced(s, "\nhand1 ", "\nhand1 77 "); }},
        DamagedCase{
            "UnknownKind",
            [](const std::string& s) { return Replaced(s, "\nkind2 Computer", "\nkind2 Robot"); }},
        DamagedCase{
            "TooManyDraws",
            [](const std::string& s) { return s.substr(0, s.rfind(' ') + 1) + "999999999999\n"; }},
        DamagedCase{"DamagedHandRecord",
                    [](const std::string& s) { return Replaced(s, "\nhand ", "\nhand 7 "); }},
        DamagedCase{
            "TooFewPastHands",
            [](const std::string& s) { return Replaced(s, "\npasthands 0", "\npasthands 2"); }},
        DamagedCase{"ExtraLine", [](const std::string& s) { return s + "more 1\n"; }}),
    [](const testing::TestParamInfo<DamagedCase>& file) { return std::string(file.param.name); });

// A game saved before the program kept the hands' records is read as it was,
// with no record of its hands.
TEST(SavedGame, AGameOfTheFirstVersionIsStillRead) {
    SoloGame source(5, {});
    ASSERT_TRUE(StartGame(source.table, "me"));
    // Stops in a hand after the first, so the source has a finished hand as well as one in play.
    source.PlayUntil([](const GameState& s) {
        return !s.PartnershipHistory.empty() && s.Stage == HandStage::Tricks(2);
    });
    std::string text = SavedGameText(source.state, source.rng);
    text = Replaced(text, "Trumbello saved game 2", "Trumbello saved game 1");
    // The space after "hand" keeps numbered lines such as "hand1 " from matching.
    const std::size_t records = text.find("\nhand ");
    const std::size_t random = text.find("\nrandom ");
    // Fails if no record was found, since npos is the largest value, and keeps the subtraction
    // below from wrapping.
    ASSERT_LT(records, random);
    // Erases from the line break before the first record up to the one before "random", so one
    // line break remains between the neighbours.
    text.erase(records, random - records);

    SoloGame fresh(6, {});
    ASSERT_EQ(RestoreSavedGame(text, fresh.state, fresh.rng), "");
    EXPECT_EQ(fresh.state.PartnershipHistory, source.state.PartnershipHistory);
    EXPECT_EQ(fresh.state.Hands, source.state.Hands);
    // Both record lists stay empty although the source had scored a hand and was in its second
    // trick.
    EXPECT_TRUE(fresh.state.PastHands.empty());
    EXPECT_TRUE(fresh.state.Hand.Plays.empty());
}

}  // namespace
}  // namespace trumbello
