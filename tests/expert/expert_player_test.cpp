#include "ai/expert/expert_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <random>

#include "ai/expert/seat_knowledge.h"
#include "engine/bid_options.h"
#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"

namespace trumbello::expert {
namespace {

// Unused slots hold kGoneCard, the mark PlayRandomCard leaves for a played card, so a two-card
// list reads as a hand with eleven cards gone. The list must fit the array, because the copy has
// no bound of its own.
HandArray Hand(std::vector<Card> cards) {
    HandArray hand;
    hand.fill(kGoneCard);
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

// Trick 12 of 13: seats 3, 2 and 4 have played to it and seat 1 holds two cards.
GameState LateTrick(const std::array<std::string, 4>& bids, const std::array<int, 4>& caught,
                    std::array<Card, 4> played, std::vector<Card> mine,
                    const std::array<Card, 4>& lastCards) {
    GameState state;
    state.Stage = HandStage::Tricks(11);
    state.TrickLeader = 3;
    state.CurrentSeat = 1;
    state.SpadesBroken = true;
    state.Hands[1] = Hand(mine);
    for (int seat = 2; seat <= 4; ++seat) {
        state.Hands[seat] = Hand({lastCards[seat - 1]});
        state.TrickCards[seat] = played[seat - 1];
    }
    for (int seat = 1; seat <= 4; ++seat) {
        state.Tally[seat].Bid = bids[seat - 1];
        state.Tally[seat].Caught = caught[seat - 1];
    }
    return state;
}

// Hearts run from the two (40) to the ace (52), and seat 3's king (51) is winning. With 52 seat 1
// takes this trick and seat 2 trumps the last one with the two of spades (14): 11 + 1 + 1 = 13,
// the sum of the bids 7 and 6. With 42 this trick is lost and 12 is the most they can reach.
TEST(ExpertCard, TakesTheTrickItsContractNeeds) {
    // Blue has 11 of its 13: only the ace of hearts now keeps both tricks.
    const GameState state =
        LateTrick({"7", "6", "1", "1"}, {6, 5, 0, 0}, {0, 40, 51, 41}, {52, 42}, {0, 14, 43, 44});
    ExpertPlayer expert({.Playouts = 2000});
    EXPECT_EQ(expert.ChooseCard(state, 1), 52);
}

// Seat 3's ten of clubs (9) is winning, so the king (12) would take the trick and break the nil,
// while the three (2) stays below it. The king kept back cannot win the last trick: seat 3 leads a
// heart and seat 2 trumps it with 14.
TEST(ExpertCard, ANilBidderDucksUnderTheWinningCard) {
    const GameState state =
        LateTrick({"NIL", "6", "1", "1"}, {0, 11, 0, 0}, {0, 1, 9, 4}, {12, 2}, {0, 14, 43, 44});
    ExpertPlayer expert({.Playouts = 2000});
    EXPECT_EQ(expert.ChooseCard(state, 1), 2);
}

// The solving Expert in positions whose best card holds on every deal the
// seat may believe: the contract's last tricks, an overruff with a joker on a
// trick in progress, and a nil bidder keeping under the winning card.
TEST(SolverExpertCard, FindsTheCardThatHoldsOnEveryDeal) {
    struct Case {
        const char* name;
        GameState state;
        Card best;
    };
    GameState joker = LateTrick({"7", "6", "1", "1"}, {6, 5, 0, 0}, {0, 40, 51, 17},
                                {kLowJoker, 39}, {0, 2, 29, 8});
    joker.Rules.UseJokers = 1;  // void in hearts: the little joker overruffs the five of spades
    const std::vector<Case> cases{
        {"contract",
         LateTrick({"7", "6", "1", "1"}, {6, 5, 0, 0}, {0, 40, 51, 41}, {52, 42}, {0, 14, 43, 44}),
         52},
        {"joker", joker, kLowJoker},
        {"nil",
         LateTrick({"NIL", "6", "1", "1"}, {0, 11, 0, 0}, {0, 1, 9, 4}, {12, 2}, {0, 14, 43, 44}),
         2},
    };
    for (const Case& c : cases) {
        ExpertPlayer expert({.Search = CardSearch::Solver, .SolverDeals = 8});
        EXPECT_EQ(expert.ChooseCard(c.state, 1), c.best) << c.name;
        EXPECT_GT(expert.LastPlayouts(), 0) << c.name;
    }
}

// Each seat takes its own run of 13 shuffled cards, seat 2 positions 13 to 25, so no card is dealt
// twice. CurrentSeat keeps its default, and the bidding and passing tests set it themselves. The
// generator is passed by reference so that successive calls deal different hands.
GameState DealtForBidding(std::mt19937& random, const HouseRules& rules) {
    GameState state;
    state.Rules = rules;
    std::vector<Card> deck;
    for (Card card = 1; card <= kDeckSize; ++card) deck.push_back(card);
    std::shuffle(deck.begin(), deck.end(), random);
    for (int seat = 1; seat <= 4; ++seat)
        std::copy_n(deck.begin() + (seat - 1) * 13, 13, state.Hands[seat].begin());
    state.HandStarter = state.TrickLeader = 1;
    return state;
}

// Over random deals and house rules, each seat in turn bids something its
// panel offers, and the same position always gets the same bid.
TEST(ExpertBid, AlwaysABidThePanelOffersAndTheSameForTheSamePosition) {
    std::mt19937 random(5);
    // The rule switches repeat every 12 rounds, so 24 rounds go through the cycle twice with new
    // deals. Round 9 asks for no partners (9 % 3 is 0), a team minimum (9 % 2 is 1) and zero bids
    // (9 % 4 is 1), before ForcePartnerRules is applied.
    for (int round = 0; round < 24; ++round) {
        HouseRules rules;
        rules.PlayWithPartners = round % 3 == 0 ? 0 : 1;
        rules.MinimumTeamBidOn = round % 2;
        rules.MinimumTeamBid = 6;
        rules.AllowZeroBids = round % 4 == 1 ? 1 : 0;
        GameState state = DealtForBidding(random, ForcePartnerRules(rules));
        // The turns are counted by n because seat follows the order of play, not 1 to 4. Each bid
        // is stored at the end of its turn, so later seats choose with the earlier bids on the
        // table.
        for (int seat = 1, n = 0; n < 4; ++n, seat = NextSeat(seat)) {
            state.CurrentSeat = seat;
            ExpertPlayer expert({.BidDeals = 40});
            const std::string bid = expert.ChooseBid(state, seat);
            EXPECT_TRUE(BidOptionsFor(state, seat).Offers(bid)) << bid;
            EXPECT_FALSE(bid.starts_with("Blind")) << bid;
            // A second, fresh player must agree before the bid goes into Tally; storing it first
            // would change the position being compared.
            EXPECT_EQ(ExpertPlayer({.BidDeals = 40}).ChooseBid(state, seat), bid);
            state.Tally[seat].Bid = bid;
        }
    }
}

TEST(ExpertBid, EveryTrickInHandAndNoTrickInHand) {
    GameState state;
    state.HandStarter = state.TrickLeader = state.CurrentSeat = 1;
    // Slots 0 to 12 get cards 14 to 26. With no trump left for anyone else, all 13 tricks are
    // certain.
    for (int slot = 0; slot < 13; ++slot) {
        state.Hands[1][static_cast<std::size_t>(slot)] = 14 + slot;  // every spade
    }
    ExpertPlayer expert({.BidDeals = 60});
    EXPECT_EQ(expert.ChooseBid(state, 1), "TEN for 200");  // 200 and three overtricks

    // Five clubs and five diamonds up to the six, three hearts up to the four and no spade: hardly
    // a card here can win a trick.
    const HandArray weak{1,  2,  3,  4,  5,  27, 28,
                         29, 30, 31, 40, 41, 42};  // low clubs, diamonds, hearts
    state.Hands[1] = weak;
    EXPECT_EQ(expert.ChooseBid(state, 1), "NIL");
}

TEST(ExpertPass, PassesItsCountOfDistinctCardsItHolds) {
    std::mt19937 random(8);
    HouseRules rules;
    rules.PassingOn = 1;
    for (const int count : {1, 3, 6}) {
        rules.PassCount = count;
        GameState state = DealtForBidding(random, rules);
        const std::array<std::string, 4> bids{"4", "3", "NIL", "5"};
        for (int seat = 1; seat <= 4; ++seat) state.Tally[seat].Bid = bids[seat - 1];
        state.CurrentSeat = 3;
        const std::vector<Card> passed = ExpertPlayer({.PassDeals = 20}).ChoosePass(state, 3);
        ASSERT_EQ(static_cast<int>(passed.size()), count);
        for (const Card card : passed) {
            EXPECT_NE(std::find(state.Hands[3].begin(), state.Hands[3].end(), card),
                      state.Hands[3].end());
            // The size check alone would accept 5, 5, 9 for a count of 3; here card 5 is counted
            // twice and fails.
            EXPECT_EQ(std::count(passed.begin(), passed.end(), card), 1);
        }
    }
}

// Plays a random legal card for the seat to play, completing the trick when
// it is the fourth; returns the card.
Card PlayRandomCard(GameState& state, std::mt19937& random) {
    const int seat = state.CurrentSeat;
    std::vector<Card> legal;
    for (const Card card : state.Hands[seat])
        if (IsLegalCard(state, card)) legal.push_back(card);
    const Card card =
        legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
    std::replace(state.Hands[seat].begin(), state.Hands[seat].end(), card, kGoneCard);
    state.TrickCards[seat] = card;
    state.CurrentSeat = NextSeat(seat);
    if (TrickComplete(state)) {
        const TrickSettlement settled = SettleTrick(state);
        TakeTrick(state, settled);
        ClearTrick(state, settled);
    }
    return card;
}

// Random hands under house rules with and without jokers and partners, and
// bids with nil among them, played at random into the last six tricks and
// into tricks in progress: there the solving Expert always plays a legal card.
TEST(SolverExpertCard, PlaysALegalCardInTheLastTricks) {
    std::mt19937 random(31);
    for (int hand = 0; hand < 24; ++hand) {
        HouseRules rules;
        rules.UseJokers = hand % 2;
        rules.PlayWithPartners = hand % 3 == 2 ? 0 : 1;
        GameState state = DealtForBidding(random, ForcePartnerRules(rules));
        if (rules.UseJokers == 1) {
            for (auto& held : state.Hands) std::replace(held.begin(), held.end(), 27, kLowJoker);
            for (auto& held : state.Hands) std::replace(held.begin(), held.end(), 40, kHighJoker);
        }
        const std::array<std::string, 4> bids{"NIL", "4", "3", hand % 4 == 0 ? "NIL" : "2"};
        for (int seat = 1; seat <= 4; ++seat) state.Tally[seat].Bid = bids[seat - 1];
        state.Stage = HandStage::Tricks(0);
        state.TrickCards.fill(kGoneCard);
        const int turns = 28 + static_cast<int>(random() % 12);
        ExpertPlayer expert({.Search = CardSearch::Solver, .SolverDeals = 3});
        int solved = 0;
        for (int turn = 0; turn < 52; ++turn) {
            const int seat = state.CurrentSeat;
            if (turn >= turns) {
                const Card card = expert.ChooseCard(state, seat);
                ASSERT_TRUE(IsLegalCard(state, card)) << "hand " << hand << " turn " << turn;
                solved += expert.LastPlayouts();
            }
            PlayRandomCard(state, random);
        }
        EXPECT_GT(solved, 0) << "hand " << hand;
    }
}

// Random hands played on the engine's state with every seat remembering what
// it sees: the voids remembered are true, and every deal sampled from a
// seat's knowledge gives each seat its count, the unseen cards and nothing of
// a suit it is known to lack.
TEST(DealSampler, DealsAgreeWithEverythingTheSeatKnows) {
    std::mt19937 random(99);
    PlayMemory memory;
    FastRandom sampling(3);
    for (int hand = 0; hand < 60; ++hand) {
        GameState state = DealtForBidding(random, HouseRules{});
        state.Stage = HandStage::Tricks(0);
        state.TrickCards.fill(kGoneCard);
        for (int turn = 0; turn < 52; ++turn) {
            const int seat = state.CurrentSeat;
            memory.Observe(state, seat);
            const DealKnowledge knowledge = *KnowledgeOf(state, seat, memory.Voids(seat));
            for (int s = 1; s <= 4; ++s) {
                const CardSet real = SetOfHand(state.Hands[s]);
                for (int suit = 0; suit < 4; ++suit) {
                    const bool lacks =
                        (memory.Voids(seat)[static_cast<std::size_t>(SearchSeat(s))] >> suit) & 1;
                    if (lacks) {
                        ASSERT_EQ(real & SuitMask(suit), 0U) << "seat " << s << " suit " << suit;
                    }
                }
            }
            for (int sample = 0; sample < 4; ++sample) {
                const SearchState deal = SampleDeal(knowledge, sampling);
                CardSet others = 0;
                for (int s = 1; s <= 4; ++s) {
                    const CardSet dealt = deal.Hands[static_cast<std::size_t>(SearchSeat(s))];
                    ASSERT_EQ(Count(dealt), Count(SetOfHand(state.Hands[s])));
                    if (s == seat) {
                        ASSERT_EQ(dealt, SetOfHand(state.Hands[s]));
                        continue;
                    }
                    others |= dealt;
                    for (int suit = 0; suit < 4; ++suit) {
                        const bool lacks =
                            (knowledge.Voids[static_cast<std::size_t>(SearchSeat(s))] >> suit) & 1;
                        if (lacks) {
                            ASSERT_EQ(dealt & SuitMask(suit), 0U);
                        }
                    }
                }
                ASSERT_EQ(others, knowledge.Unseen);
            }
            PlayRandomCard(state, random);
        }
    }
}

// What a joined player's table holds: its own hand and the cards it saw played.
GameState MirrorOf(const GameState& host, int seat, const std::bitset<kHighJoker + 1>& played) {
    // The other hands become kNoCard, not the kGoneCard of a played card. The seat's own hand, the
    // trick and the tallies stay as on the host. The bitset is indexed by card number, hence its
    // size of kHighJoker + 1.
    GameState mirror = host;
    for (int s = 1; s <= 4; ++s)
        if (s != seat) mirror.Hands[s].fill(kNoCard);
    mirror.MySeat = seat;
    mirror.Client.Phase = ClientState::Seated;
    mirror.Client.PlayedCards = played;
    return mirror;
}

// At every turn of random hands, a joined seat's mirror gives the search what
// the host's whole table gives it; a mirror that missed a card gives nothing.
TEST(SeatKnowledge, AJoinedPlayerKnowsWhatItWouldKnowOnTheHost) {
    std::mt19937 random(7);
    for (int hand = 0; hand < 20; ++hand) {
        GameState state = DealtForBidding(random, HouseRules{});
        state.Stage = HandStage::Tricks(0);
        state.TrickCards.fill(kGoneCard);
        std::bitset<kHighJoker + 1> played;
        Card last = kNoCard;
        for (int turn = 0; turn < 52; ++turn) {
            const int seat = state.CurrentSeat;
            const DealKnowledge host = *KnowledgeOf(state, seat, {});
            const auto joined = KnowledgeOf(MirrorOf(state, seat, played), seat, {});
            ASSERT_TRUE(joined.has_value()) << "turn " << turn;
            EXPECT_EQ(joined->Unseen, host.Unseen);
            EXPECT_EQ(joined->Counts, host.Counts);
            EXPECT_EQ(joined->Public.Hands, host.Public.Hands);
            EXPECT_EQ(joined->Public.ToPlay, host.Public.ToPlay);
            if (last != kNoCard) {
                std::bitset<kHighJoker + 1> missed = played;
                missed.reset(static_cast<std::size_t>(last));
                EXPECT_FALSE(KnowledgeOf(MirrorOf(state, seat, missed), seat, {}).has_value());
            }
            last = PlayRandomCard(state, random);
            played.set(static_cast<std::size_t>(last));
        }
    }
}

// Auto-play at a joined table decides on a copy that is no client any more
// (its connection's state idle) but keeps the connection the host gave it:
// the copy still knows only what the player's table knows.
TEST(SeatKnowledge, TheCopyAJoinedPlayersAutoPlayDecidesOnIsStillItsMirror) {
    std::mt19937 random(11);
    GameState state = DealtForBidding(random, HouseRules{});
    state.Stage = HandStage::Tricks(0);
    state.TrickCards.fill(kGoneCard);
    GameState mirror = MirrorOf(state, 2, {});
    mirror.MyConnection = 3;
    const auto seated = KnowledgeOf(mirror, 2, {});
    mirror.Client.Phase = ClientState::Idle;
    const auto copy = KnowledgeOf(mirror, 2, {});
    ASSERT_TRUE(seated.has_value());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Unseen, seated->Unseen);
    EXPECT_EQ(copy->Counts, seated->Counts);
}

TEST(DealSampler, CardsPassedToThePartnerStayWithThePartner) {
    DealKnowledge knowledge;
    knowledge.Me = 0;
    knowledge.Public.Hands[0] = SuitMask(0) & 0x3FFE;  // thirteen spades
    knowledge.Unseen = SuitMask(1) | SuitMask(2) | SuitMask(3);
    // Each suit has its own group of 16 bits. This clears bits 14 and 15 in three of them, as the
    // mask 0x3FFE did for the spades.
    knowledge.Unseen &= ~(BitSet(16 + 14) | BitSet(16 + 15) | BitSet(32 + 14) | BitSet(32 + 15) |
                          BitSet(48 + 14) | BitSet(48 + 15));
    knowledge.Counts = {13, 13, 13, 13};
    // Known and Voids pull on the same suit: search seat 1 must get the ace of diamonds, while
    // search seat 2 may get no diamond at all.
    knowledge.Known[1] = BitSet(BitOf(39)) | BitSet(BitOf(52));  // aces of diamonds and hearts
    knowledge.Voids[2] = 0b0010;                                 // seat 3 lacks diamonds
    FastRandom random(1);
    for (int n = 0; n < 200; ++n) {
        const SearchState deal = SampleDeal(knowledge, random);
        // The intersection equals Known only if both aces are in the hand; its other cards are
        // free to vary.
        EXPECT_EQ(deal.Hands[1] & knowledge.Known[1], knowledge.Known[1]);
        EXPECT_EQ(deal.Hands[2] & SuitMask(1), 0U);
        EXPECT_EQ(Count(deal.Hands[3]), 13);
    }
}

}  // namespace
}  // namespace trumbello::expert
