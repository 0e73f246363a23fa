/*
 * Plays whole games with sim::SelfPlay, logs them to a temporary file and judges the log from the
 * outside. HandChecker takes the lines in the order they were written and rebuilds hands, turns
 * and scores from them, asking the engine's own functions whether each card was legal and who won
 * each trick. It keeps state from line to line, so a line left out or moved would make later
 * checks fail. Other tests compare whole logs to show that a seed fixes the game, that paired
 * games share their deals and that the hand limit ends a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"
#include "log_reader.h"
#include "self_play.h"
#include "support/test_rules.h"

namespace trumbello {
namespace {

using testing_support::TestRules;

using sim_test::NumbersOf;
using sim_test::TextOf;
using sim_test::TextsOf;

// unique_ptr does not call its deleter for a null pointer, so fclose never gets one, even if no
// temporary file could be opened.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Plays the games and returns their log, one line per event.
std::vector<std::string> PlayAndLog(const sim::SimOptions& options) {
    // Declared before the player that writes to it, so the file is closed only after the player is
    // destroyed.
    const std::unique_ptr<std::FILE, CloseFile> file(std::tmpfile());
    sim::SelfPlay play(options, file.get());
    for (int game = 1; game <= options.Games; ++game) play.PlayGame(game);
    // Besides going back to the start, this is the repositioning that C requires between writing
    // to a stream and reading from it.
    std::rewind(file.get());
    std::vector<std::string> lines;
    std::string line;
    // The character is kept as an int so that EOF stays distinct from every byte value.
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return lines;
}

// Follows a game through its log and checks every hand against the rules,
// with a game state of its own built from the events alone.
class HandChecker {
  public:
    // Events without a branch here, such as "pass", are skipped. A failed ASSERT in a helper
    // leaves only that helper, so the lines that follow are still checked.
    void Check(const std::string& line) {
        const std::string event = TextOf(line, "event");
        if (event == "game") StartGame(line);
        if (event == "deal" || event == "exchange") TakeHands(line, event == "deal");
        if (event == "play") Play(NumbersOf(line, "seat")[0], NumbersOf(line, "card")[0]);
        if (event == "trick") Trick(NumbersOf(line, "winner")[0]);
        if (event == "score") Score(line);
        if (event == "end") ++gamesEnded;
    }

    // Counts "score" lines, that is, hands played to their end. The tests compare it with the
    // number of games and of passes.
    int hands = 0;
    int gamesEnded = 0;

  private:
    void StartGame(const std::string& line) {
        state_ = GameState{};
        // The rules are logged as a plain list, so their position gives their meaning: 0 is play
        // with partners, 10 is jokers. The length check guards both lookups.
        const auto rules = NumbersOf(line, "rules");
        ASSERT_EQ(rules.size(), 21U);
        state_.Rules.PlayWithPartners = rules[0];
        state_.Rules.UseJokers = rules[10];
        // Scores run on from hand to hand and start again only with a new game.
        scores_.fill(0);
    }

    // Serves both the deal and the hands after an exchange. The list is flat with 13 cards a seat,
    // so seat 3 has entries 26 to 38.
    void TakeHands(const std::string& line, bool deal) {
        const auto cards = NumbersOf(line, "hands");
        ASSERT_EQ(cards.size(), 52U);
        std::set<int> distinct(cards.begin(), cards.end());
        EXPECT_EQ(distinct.size(), 52U);
        // With jokers, cards 53 and 54 take the place of 27 and 40, so the deck stays at 52 cards.
        EXPECT_EQ(distinct.count(27) + distinct.count(40), state_.Rules.UseJokers ? 0U : 2U);
        EXPECT_EQ(distinct.count(53) + distinct.count(54), state_.Rules.UseJokers ? 2U : 0U);
        for (int seat = 1; seat <= 4; ++seat) {
            std::copy_n(cards.begin() + (seat - 1) * 13, 13, state_.Hands[seat].begin());
        }
        // An exchange replaces the hands alone; the starter, the spades flag and the counters set
        // by the deal stay as they are.
        if (!deal) return;
        state_.TrickLeader = state_.CurrentSeat = NumbersOf(line, "starter")[0];
        state_.SpadesBroken = false;
        state_.TrickCards.fill(-1);
        plays_ = tricks_ = 0;
    }

    // The steps depend on their order. IsLegalCard is given no seat, so CurrentSeat must be set
    // before it is asked, and the card must still be in the hand and not yet on the table. Only
    // then does the card move and the turn pass on. Within a trick, the second to fourth cards
    // must come from the seat that NextSeat named after the card before.
    void Play(int seat, Card card) {
        if (plays_ % 4 == 0) state_.TrickLeader = seat;  // the high bidder may lead the first
        EXPECT_EQ(seat, plays_ % 4 == 0 ? state_.TrickLeader : state_.CurrentSeat);
        state_.CurrentSeat = seat;
        HandArray& hand = state_.Hands[seat];
        const auto held = std::find(hand.begin(), hand.end(), card);
        ASSERT_NE(held, hand.end()) << "seat " << seat << " does not hold " << card;
        EXPECT_TRUE(IsLegalCard(state_, card)) << "seat " << seat << " may not play " << card;
        *held = kGoneCard;
        state_.TrickCards[seat] = card;
        state_.CurrentSeat = NextSeat(seat);
        ++plays_;
    }

    void Trick(int winner) {
        // Settled while the four cards are still in the state, since ClearTrick changes it.
        const TrickSettlement settled = SettleTrick(state_);
        EXPECT_EQ(winner, settled.Winner);
        ClearTrick(state_, settled);
        ++tricks_;
    }

    void Score(const std::string& line) {
        // A complete hand is 13 tricks of four cards, which makes 52 plays.
        EXPECT_EQ(tricks_, 13);
        EXPECT_EQ(plays_, 52);
        const auto points = NumbersOf(line, "hand_points");
        const auto scores = NumbersOf(line, "scores");
        const auto penalties = PenaltiesOf(line);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            // Penalties are negative and are added: a seat at 120 with 43 points and a penalty of
            // -100 must be logged at 63. Seats count from 0 here, and from 1 in the message.
            scores_[seat] += points[seat] + penalties[seat];
            EXPECT_EQ(scores[seat], scores_[seat]) << "seat " << seat + 1 << " hand " << hands;
        }
        ++hands;
    }

    // With partners the penalties are the bag_penalty fields; without, the
    // history's penalty lines name the seat by where they stand.
    std::array<int, 4> PenaltiesOf(const std::string& line) const {
        std::array<int, 4> penalties{};
        if (state_.Rules.PlayWithPartners == 1) {
            const auto fields = NumbersOf(line, "bag_penalty");
            std::copy_n(fields.begin(), 4, penalties.begin());
            return penalties;
        }
        // The column of the minus sign tells the seat: a "-" at column 20 is the second entry, so
        // the amount goes to seat 2.
        constexpr std::array<std::size_t, 4> kIndent{1, 20, 38, 54};
        for (const std::string& text : TextsOf(line, "lines")) {
            if (text.find(" bags)") == std::string::npos) continue;
            const std::size_t indent = text.find('-');
            const auto seat = std::find(kIndent.begin(), kIndent.end(), indent) - kIndent.begin();
            // stoi starts at the minus sign and stops at the first character after the digits, so
            // the amount comes out negative.
            penalties[static_cast<std::size_t>(seat)] += std::stoi(text.substr(indent));
        }
        return penalties;
    }

    GameState state_;
    std::array<int, 4> scores_{};
    // Counted from the deal. The remainder by 4 is the place in the trick, and 0 means a lead.
    int plays_ = 0;
    int tricks_ = 0;
};

TEST(SelfPlayLog, EveryHandOfRandomGamesKeepsTheRules) {
    sim::SimOptions options;
    options.Games = 150;
    options.Seed = 7;
    options.RandomRules = true;
    options.BidPolicy = sim::Policy::Random;
    // Bounds the length of games whose bids are random.
    options.MaxHands = 60;
    HandChecker checker;
    for (const std::string& line : PlayAndLog(options)) checker.Check(line);
    EXPECT_EQ(checker.gamesEnded, options.Games);
    // More hands than games means that some game went past its first hand, so the running scores
    // are tested as well.
    EXPECT_GT(checker.hands, options.Games);
}

TEST(SelfPlayLog, ComputerGamesWithPassingKeepTheRules) {
    sim::SimOptions options;
    options.Games = 40;
    options.Seed = 11;
    options.Rules = TestRules(options.Rules).Passing(3).Jokers();
    HandChecker checker;
    const auto lines = PlayAndLog(options);
    for (const std::string& line : lines) checker.Check(line);
    EXPECT_EQ(checker.gamesEnded, options.Games);
    const auto passes = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return TextOf(l, "event") == "pass";
    });
    // Each seat logs one pass in each hand, however many cards it passes; the test that passes two
    // cards expects the same count.
    EXPECT_EQ(passes, 4 * checker.hands);
}

TEST(SelfPlayLog, SameSeedSameLog) {
    sim::SimOptions options;
    options.Games = 20;
    options.Seed = 99;
    options.RandomRules = true;
    options.BidPolicy = sim::Policy::Random;
    options.PlayPolicy = sim::Policy::Random;
    const auto first = PlayAndLog(options);
    EXPECT_EQ(PlayAndLog(options), first);
    // Another seed must change the log, or a player that ignored its seed would pass the check
    // above.
    options.Seed = 100;
    EXPECT_NE(PlayAndLog(options), first);
}

TEST(SelfPlayLog, ExpertSeatsKeepTheRulesAndTheSameSeedGivesTheSameLog) {
    sim::SimOptions options;
    options.Games = 3;
    options.Seed = 21;
    options.RandomRules = true;
    options.MaxHands = 6;
    options.Computers = {ComputerKind::Expert, ComputerKind::Classic, ComputerKind::Expert,
                         ComputerKind::Classic};
    options.ExpertPlayouts = 150;
    HandChecker checker;
    const auto lines = PlayAndLog(options);
    for (const std::string& line : lines) checker.Check(line);
    EXPECT_EQ(checker.gamesEnded, options.Games);
    EXPECT_EQ(TextsOf(lines.front(), "computers"),
              (std::vector<std::string>{"expert", "classic", "expert", "classic"}));
    // Holds only if the Expert's search takes nothing from outside the options; a search cut off
    // by the clock could choose other cards on the second run.
    EXPECT_EQ(PlayAndLog(options), lines);
}

// A solving Expert beside one that rolls out: the rules hold, the same seed
// gives the same log, and the game line names each seat's search (which a
// log without a solving Expert leaves out, as before).
TEST(SelfPlayLog, SolvingExpertsKeepTheRulesAndTheSameSeedGivesTheSameLog) {
    sim::SimOptions options;
    options.Games = 1;
    options.Seed = 22;
    options.RandomRules = true;
    options.MaxHands = 3;
    options.Computers = {ComputerKind::Expert, ComputerKind::Classic, ComputerKind::Expert,
                         ComputerKind::Classic};
    options.ExpertPlayouts = 150;
    // Index 0 is seat 1. The other seats keep the default, which is why even the Classic seats
    // appear as "rollout" in the game line.
    options.ExpertSearch[0] = CardSearch::Solver;
    options.SolverDeals = 4;
    HandChecker checker;
    const auto lines = PlayAndLog(options);
    for (const std::string& line : lines) checker.Check(line);
    EXPECT_EQ(checker.gamesEnded, options.Games);
    EXPECT_EQ(TextsOf(lines.front(), "expert_search"),
              (std::vector<std::string>{"solver", "rollout", "rollout", "rollout"}));
    EXPECT_EQ(PlayAndLog(options), lines);
    options.ExpertSearch[0] = CardSearch::Rollout;
    EXPECT_EQ(PlayAndLog(options).front().find("expert_search"), std::string::npos);
}

TEST(SelfPlayLog, ExpertPassesKeepTheRules) {
    sim::SimOptions options;
    options.Games = 1;
    options.Seed = 4;
    options.Rules = TestRules(options.Rules).Passing(2);
    options.MaxHands = 3;
    options.Computers = {ComputerKind::Expert, ComputerKind::Expert, ComputerKind::Expert,
                         ComputerKind::Expert};
    options.ExpertPlayouts = 100;
    HandChecker checker;
    const auto lines = PlayAndLog(options);
    for (const std::string& line : lines) checker.Check(line);
    const auto passes = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return TextOf(l, "event") == "pass";
    });
    EXPECT_EQ(passes, 4 * checker.hands);
}

// The second game of a pair is dealt the first game's hands, each moved one
// seat on in turn order (1 to 3, 3 to 2, 2 to 4, 4 to 1), under the same rules.
TEST(SelfPlayLog, DuplicateGamesDealTheSameHandsMovedOneSeatOn) {
    sim::SimOptions options;
    options.Games = 2;
    options.Seed = 8;
    options.RandomRules = true;
    options.MaxHands = 4;
    options.Duplicate = true;
    const std::unique_ptr<std::FILE, CloseFile> file(std::tmpfile());
    sim::SelfPlay play(options, file.get());
    // Even games pass true and replay the hands of the odd game before them, so games 1 and 2 form
    // one pair and games 3 and 4 the other.
    for (int game = 1; game <= 4; ++game) play.PlayGame(game, game % 2 == 0);
    std::rewind(file.get());
    std::vector<std::vector<std::string>> games;
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, file.get()) != nullptr) {
        const std::string line(buffer);
        // A "game" line opens a new list and has to come first, since back() needs a list to
        // exist.
        if (TextOf(line, "event") == "game") games.emplace_back();
        games.back().push_back(line);
    }
    ASSERT_EQ(games.size(), 4U);
    constexpr std::array<int, 4> kFrom{4, 3, 1, 2};  // seat s holds the hand of seat kFrom[s - 1]
    for (std::size_t pair = 0; pair < 4; pair += 2) {
        EXPECT_EQ(NumbersOf(games[pair][0], "rules"), NumbersOf(games[pair + 1][0], "rules"));
        std::vector<std::vector<int>> first, second;
        for (const auto& line : games[pair])
            if (TextOf(line, "event") == "deal") first.push_back(NumbersOf(line, "hands"));
        for (const auto& line : games[pair + 1])
            if (TextOf(line, "event") == "deal") second.push_back(NumbersOf(line, "hands"));
        ASSERT_FALSE(first.empty());
        // The same hands can be bid and played differently by other seats, so the two games may
        // differ in length; only the hands both reached are compared.
        for (std::size_t hand = 0; hand < std::min(first.size(), second.size()); ++hand) {
            for (int seat = 1; seat <= 4; ++seat) {
                // For seat 1, kFrom gives 4, so its 13 cards in the second game must equal entries
                // 39 to 51 of the first game's deal.
                const auto moved = first[hand].begin() + (kFrom[seat - 1] - 1) * 13;
                EXPECT_TRUE(std::equal(moved, moved + 13, second[hand].begin() + (seat - 1) * 13))
                    << "hand " << hand + 1 << " seat " << seat;
            }
        }
    }
    EXPECT_NE(games[0][1], games[2][1]);  // each pair its own deals
}

// Games keeps its default, and two deals in the whole log show that one game was played and
// stopped at the limit.
TEST(SelfPlayLog, HandLimitEndsTheGameWithResultZero) {
    sim::SimOptions options;
    options.Seed = 3;
    options.MaxHands = 2;
    const auto lines = PlayAndLog(options);
    const auto deals = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return TextOf(l, "event") == "deal";
    });
    EXPECT_EQ(deals, 2);
    EXPECT_EQ(lines.back(), R"({"event":"end","result":0})");
}

}  // namespace
}  // namespace trumbello
