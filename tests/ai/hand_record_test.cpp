// The game keeps one record of each hand as it is played: the deal, the bids,
// the passes and every card with its player, for the hand under way and for
// every hand of the score history; the record survives as a line of text.

#include "engine/hand_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "ai/solo_game.h"
#include "engine/game_start.h"

namespace trumbello {
namespace {

using testing_support::SoloGame;

// The events the game's log heard, hand by hand, in the record's terms.
std::vector<HandRecord> RecordsOfLog(const std::string& log, bool partners) {
    std::vector<HandRecord> hands;
    std::istringstream lines(log);
    std::string word;
    while (lines >> word) {
        if (word == "deal") {
            hands.emplace_back().Partners = partners;
        } else if (word == "bid" || word == "pass" || word == "play") {
            int seat = 0;
            lines >> seat;
            std::string rest;
            std::getline(lines, rest);
            std::istringstream values(rest);
            if (word == "bid") hands.back().Bids[seat] = rest.substr(1);
            for (Card card = 0; word != "bid" && values >> card;) {
                if (word == "pass") hands.back().Passed[seat].push_back(card);
                if (word == "play") hands.back().Plays.push_back({seat, card});
            }
        } else {
            std::getline(lines, word);
        }
    }
    return hands;
}

class KeptRecords : public testing::TestWithParam<bool> {};

TEST_P(KeptRecords, HoldEveryHandOfTheGameAsTheLogHeardIt) {
    HouseRules rules;
    rules.PlayWithPartners = GetParam() ? 1 : 0;
    rules.PassingOn = 1;
    rules.PassCount = 2;
    rules.UseJokers = 1;
    rules.TargetScore = 200;
    rules = ForcePartnerRules(rules);
    SoloGame game(41, rules);
    ASSERT_TRUE(StartGame(game.table, "me"));
    game.PlayUntil([](const GameState&) { return false; });
    ASSERT_TRUE(game.state.GameOver);

    const std::vector<HandRecord> heard = RecordsOfLog(game.log.text, GetParam());
    const std::vector<HandRecord>& kept = game.state.PastHands;
    ASSERT_GE(kept.size(), 2U);
    ASSERT_EQ(kept.size(), heard.size());
    for (std::size_t hand = 0; hand < kept.size(); ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand + 1));
        EXPECT_TRUE(kept[hand].Jokers);
        EXPECT_EQ(kept[hand].Partners, GetParam());
        EXPECT_EQ(kept[hand].Bids, heard[hand].Bids);
        EXPECT_EQ(kept[hand].Passed, heard[hand].Passed);
        EXPECT_EQ(kept[hand].Plays, heard[hand].Plays);
        ASSERT_EQ(kept[hand].Plays.size(), 52U);
        // The hands the play began with are the cards each seat played.
        const auto hands = PlayedHands(kept[hand]);
        for (int seat = 1; seat <= kPlayerSeats; ++seat) {
            std::vector<Card> played;
            for (const PlayedCard& play : kept[hand].Plays)
                if (play.Seat == seat) played.push_back(play.Played);
            std::vector<Card> held = hands[static_cast<std::size_t>(seat)];
            std::sort(played.begin(), played.end());
            std::sort(held.begin(), held.end());
            EXPECT_EQ(held, played) << "seat " << seat;
        }
        const std::optional<HandRecord> read = HandRecordFromText(HandRecordText(kept[hand]));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, kept[hand]);
    }
}

INSTANTIATE_TEST_SUITE_P(PartnersOrNot, KeptRecords, testing::Bool());

TEST(HandRecord, TheHandUnderWayHoldsTheCardsPlayedSoFar) {
    SoloGame game(8, {});
    ASSERT_TRUE(StartGame(game.table, "me"));
    game.PlayUntil([](const GameState& s) {
        return s.Stage == HandStage::Tricks(5) && s.TrickCards[s.TrickLeader] > 0;
    });
    const HandRecord& hand = game.state.Hand;
    ASSERT_EQ(hand.Plays.size(), 21U);
    EXPECT_EQ(hand.Plays.back().Seat, game.state.TrickLeader);
    EXPECT_EQ(hand.Plays.back().Played, game.state.TrickCards[game.state.TrickLeader]);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) EXPECT_FALSE(hand.Bids[seat].empty());
}

TEST(HandRecord, ALineThatIsNoWholeRecordIsRefused) {
    SoloGame game(8, {});
    ASSERT_TRUE(StartGame(game.table, "me"));
    game.PlayUntil([](const GameState& s) { return s.Stage == HandStage::Tricks(1); });
    const std::string good = HandRecordText(game.state.Hand);
    ASSERT_TRUE(HandRecordFromText(good).has_value());
    const std::size_t plays = good.rfind('|');
    for (const std::string& bad : {
             std::string(), good.substr(0, good.size() / 2),
             "2" + good.substr(1),                          // a flag that is no flag
             good + " 3",                                   // a seat without its card
             good.substr(0, plays + 1) + "5 20",            // no such seat
             good.substr(0, plays + 1) + "1 77",            // no such card
             good + "|",                                    // a field too many
             "1 0|1 2 3" + good.substr(good.find('|', 2)),  // too few dealt cards
         }) {
        EXPECT_FALSE(HandRecordFromText(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace trumbello
