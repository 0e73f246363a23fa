/*
 * Starts games on a host table and checks who sits where afterwards, what the host was asked and
 * which packets went out. A test fills a StartTable, puts the host's answer into prompts.selection
 * and calls StartGame, then reads the seats from state, the question from prompts and the packets
 * from sink. The answer must be set first, because StartGame asks for it while it runs. A person's
 * connection number stays the same when the seat changes, so it identifies people after the move.
 * Separate tests cover JoinOrderChoice, which builds such an answer from the seats, and
 * ComputerNames, which supplies names for the computers.
 */
#include "engine/game_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/select_players.h"
#include "support/table_fixture.h"

namespace trumbello {
namespace {

using testing_support::TableFixture;

// One test compares twelve draws with this whole set, so it must hold exactly the names that
// ComputerNames can give.
const std::set<std::string> kComputerNames{"Number5", "C3P0",    "Mr. Bits", "Dipswitch",
                                           "64Megs",  "Bitwise", "Sprocket", "PCbytes",
                                           "Relay42", "R2D2",    "CrazyNil", "OverTrik"};

// A host before the start: people sit where they joined (each reached on the
// connection numbered like the seat it joined in), seats 2..4 nobody took
// are empty.
struct StartTable : TableFixture {
    explicit StartTable(const std::map<int, std::string>& people = {}) {
        // Has to come before people are placed; the other order would wipe out someone who joined
        // in seat 2, 3 or 4.
        for (int seat = 2; seat <= kPlayerSeats; ++seat) state.Seats[seat] = SeatInfo{};
        for (const auto& [seat, name] : people) {
            MakeRemoteHuman(seat);
            state.Seats[seat].Name = name;
        }
    }

    // The seat each "YOUARE" told its connection, in the order sent.
    std::vector<std::pair<int, int>> YouAre() const {
        std::vector<std::pair<int, int>> told;
        // Going by connection puts the pairs in ascending connection order, whatever order the
        // seats were handled in. Seating sorts its expected pairs to match.
        for (int connection = 1; connection <= kMaxSeats; ++connection) {
            for (const GamePacket& packet : sink.PacketsTo(connection)) {
                if (packet.Command == "YOUARE")
                    told.emplace_back(connection, std::stoi(packet.Text));
            }
        }
        return told;
    }
};

// One start with people at the table: who sits where before it, what the
// host picks, and where each person (named by the seat it joined in) sits
// after it. Seats 2..4 nobody fills hold computers; all other seats are empty.
struct SeatingCase {
    const char* label;
    std::map<int, std::string> people;
    SelectPlayersChoice choice;
    // Keyed by the new seat: {5, 2} says that the person who joined in seat 2 ends up in seat 5.
    std::map<int, int> joinedSeatAt;  // new seat -> the seat the person joined in
};

void PrintTo(const SeatingCase& c, std::ostream* os) {
    *os << c.label;
}

class Seating : public ::testing::TestWithParam<SeatingCase> {};

// One pass over the seats checks their occupants and also collects the YOUARE packets that must
// have been sent. Comparing the connection as well as the name tells apart two people with the
// same name.
TEST_P(Seating, SeatsThePickedAndMovesTheOthersUp) {
    const SeatingCase& c = GetParam();
    StartTable t(c.people);
    t.prompts.selection = c.choice;

    ASSERT_TRUE(StartGame(t.table, "host"));

    ASSERT_EQ(t.prompts.offered.size(), 1u);
    EXPECT_EQ(t.prompts.offeredHost, "host");
    std::vector<std::pair<int, int>> expectedYouAre;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = t.state.Seats[seat];
        const auto person = c.joinedSeatAt.find(seat);
        if (person != c.joinedSeatAt.end()) {
            EXPECT_EQ(info.Kind, SeatKind::Human) << "seat " << seat;
            EXPECT_EQ(info.Connection, person->second) << "seat " << seat;
            EXPECT_EQ(info.Name, c.people.at(person->second)) << "seat " << seat;
            expectedYouAre.emplace_back(person->second, seat);
        } else if (seat <= kPlayerSeats) {
            EXPECT_EQ(info.Kind, SeatKind::Computer) << "seat " << seat;
            EXPECT_TRUE(kComputerNames.contains(info.Name)) << "seat " << seat << " " << info.Name;
        } else {
            EXPECT_EQ(info.Kind, SeatKind::Free) << "seat " << seat;
        }
    }
    std::sort(expectedYouAre.begin(), expectedYouAre.end());
    EXPECT_EQ(t.YouAre(), expectedYouAre);
}

std::map<int, std::string> Everybody() {
    std::map<int, std::string> people;
    for (int seat = 2; seat <= kMaxSeats; ++seat) people[seat] = "p" + std::to_string(seat);
    return people;
}

// The picked p2, p3 and p4 keep their seats, and joined seats 5 to 17 move up by three, to 8 to
// 20. People from 18, 19 and 20 would pass the last seat, so they take 5, 6 and 7, which are free
// because the people from seats 2 to 4 were picked.
std::map<int, int> EverybodyAfterTheStart() {
    std::map<int, int> seats{{2, 2}, {3, 3}, {4, 4}, {5, 18}, {6, 19}, {7, 20}};
    for (int joined = 5; joined <= 17; ++joined) seats[joined + 3] = joined;
    return seats;
}

// A choice names the partner for seat 2, then the opponents for seats 3 and 4. Someone not picked
// moves up three seats: in ThreePeopleOnePicked bob gets seat 2, ann goes from 2 to 5, cy from 4
// to 7, and seat 6 stays free. A pick uses up the seat it matched, so the second "noname" finds
// seat 3. From seats 19 and 20 there is no room to move up by three, so yan and zed take 7 and 8,
// the first free seats behind ann and bob.
INSTANTIATE_TEST_SUITE_P(
    StartGame, Seating,
    ::testing::Values(SeatingCase{"TwoPeopleBothRed",
                                  {{2, "ann"}, {3, "bob"}},
                                  {std::nullopt, {"bob", "ann"}},
                                  {{3, 3}, {4, 2}}},
                      SeatingCase{"ThreePeopleOnePicked",
                                  {{2, "ann"}, {3, "bob"}, {4, "cy"}},
                                  {"bob", {}},
                                  {{2, 3}, {5, 2}, {7, 4}}},
                      SeatingCase{"PartnerAndBothOpponents",
                                  {{2, "ann"}, {3, "bob"}, {4, "cy"}, {6, "dan"}},
                                  {"dan", {"cy", "ann"}},
                                  {{2, 6}, {3, 4}, {4, 2}, {6, 3}}},
                      SeatingCase{"NamesThatMatchNoSeatLeaveComputers",
                                  {{2, "ann"}},
                                  {"ghost", {"nobody", "ann"}},
                                  {{4, 2}}},
                      SeatingCase{"NamesAreComparedExactly", {{2, "ann"}}, {"ANN", {}}, {{5, 2}}},
                      SeatingCase{"TwoPeopleOfOneNameAreTwoSeats",
                                  {{2, "noname"}, {3, "noname"}},
                                  {std::nullopt, {"noname", "noname"}},
                                  {{3, 2}, {4, 3}}},
                      SeatingCase{"LastSeatsNotPickedTakeFreeSeatsAfterTheOthers",
                                  {{2, "ann"}, {3, "bob"}, {19, "yan"}, {20, "zed"}},
                                  {},
                                  {{5, 2}, {6, 3}, {7, 19}, {8, 20}}},
                      SeatingCase{"FullTableKeepsEverybody",
                                  Everybody(),
                                  {"p2", {"p3", "p4"}},
                                  EverybodyAfterTheStart()}),
    [](const auto& param) { return std::string(param.param.label); });

// A newcomer past seat 4 that has not named itself yet moves up with the
// others; a person from the last seats must not be seated over it.
TEST(StartGame, ANewcomerNotYetNamedKeepsTheSeatItMovedUpTo) {
    // Nobody is picked, so ann, bob and cy move to 5, 6 and 7 and the newcomer from 5 to 8. Yan
    // cannot go up to 22 and needs a free seat; 8 counts as taken although it has no name yet,
    // which leaves 9.
    StartTable t({{2, "ann"}, {3, "bob"}, {4, "cy"}, {19, "yan"}});
    t.state.Seats[5].Connection = 5;
    ASSERT_TRUE(IsReservedSeat(t.state.Seats[5]));

    ASSERT_TRUE(StartGame(t.table, "host"));

    EXPECT_EQ(t.state.Seats[8].Connection, 5);
    EXPECT_TRUE(IsReservedSeat(t.state.Seats[8]));
    EXPECT_EQ(t.state.Seats[9].Name, "yan");
    EXPECT_EQ(t.state.Seats[9].Connection, 19);
}

TEST(StartGame, HostAloneGetsThreeComputersWithDifferentNamesAndNoSelection) {
    StartTable t;
    ASSERT_TRUE(StartGame(t.table, "host"));
    // With no people at the table there is nobody to choose from, so the host is not asked.
    EXPECT_TRUE(t.prompts.offered.empty());
    std::set<std::string> names;
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        EXPECT_EQ(t.state.Seats[seat].Kind, SeatKind::Computer);
        EXPECT_TRUE(kComputerNames.contains(t.state.Seats[seat].Name));
        names.insert(t.state.Seats[seat].Name);
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(t.YouAre().empty());
}

// Seats 2 and 4 are filled before the question, so the list is ann, zed, two new computers and
// then R2D2 from seat 12. Once picked, R2D2 sits in seat 2; zed goes up from 9 to 12, and seat 15,
// three above R2D2's old seat, stays free.
TEST(StartGame, OffersThePeopleFirstThenEveryComputerAndCanPickAComputer) {
    StartTable t({{3, "ann"}, {9, "zed"}});
    t.state.Seats[12].Kind = SeatKind::Computer;  // a spectator who left
    t.state.Seats[12].Name = "R2D2";
    t.prompts.selection = {"R2D2", {"ann"}};

    ASSERT_TRUE(StartGame(t.table, "host"));

    ASSERT_EQ(t.prompts.offered.size(), 1u);
    const std::vector<std::string>& offered = t.prompts.offered[0];
    ASSERT_EQ(offered.size(), 5u);  // seats 2 and 4 got computers first
    EXPECT_EQ(offered[0], "ann");
    EXPECT_EQ(offered[1], "zed");
    EXPECT_EQ(offered[4], "R2D2");
    EXPECT_EQ(t.state.Seats[2].Name, "R2D2");
    EXPECT_EQ(t.state.Seats[2].Kind, SeatKind::Computer);
    EXPECT_EQ(t.state.Seats[3].Name, "ann");
    EXPECT_EQ(t.state.Seats[12].Name, "zed");
    EXPECT_EQ(t.state.Seats[15].Kind, SeatKind::Free);  // the computer left its spectator seat
}

TEST(StartGame, SeatsAndNamesReachEveryPersonAfterYouAre) {
    StartTable t({{2, "ann"}, {3, "bob"}});
    t.prompts.selection = {std::nullopt, {"ann"}};
    ASSERT_TRUE(StartGame(t.table, "host"));

    std::vector<std::string> toBob = t.sink.CommandsTo(3);  // bob now watches from seat 6
    // Guards begin() + 4 below, which would run past the end of a shorter list.
    ASSERT_GE(toBob.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(toBob.begin(), toBob.begin() + 4),
              (std::vector<std::string>{"PCHAT", "YOUARE", "STARTINFO", "PTYPE"}));
    const auto packets = t.sink.PacketsTo(2);
    const auto names = std::find_if(packets.begin(), packets.end(),
                                    [](const GamePacket& p) { return p.Command == "NAMES"; });
    ASSERT_NE(names, packets.end());
    // Params count from 0 and seats from 1, so ann, the first opponent in seat 3, is Params[2].
    EXPECT_EQ(names->Params[0], "host");
    EXPECT_EQ(names->Params[2], "ann");
    EXPECT_TRUE(kComputerNames.contains(names->Params[1]));
    EXPECT_TRUE(kComputerNames.contains(names->Params[3]));
}

// The seats are searched upwards and the computer in seat 2 is skipped, so ann from seat 3 becomes
// the partner, and bob and cy the opponents. Dan comes fourth, is not picked and moves up from 7
// to 10.
TEST(JoinOrderChoice, FirstThreePeopleTakeSeatsTwoToFourInJoiningOrder) {
    StartTable t({{3, "ann"}, {5, "bob"}, {6, "cy"}, {7, "dan"}});
    t.state.Seats[2].Kind = SeatKind::Computer;  // the first joiner left
    t.state.Seats[2].Name = "C3P0";
    const SelectPlayersChoice choice = JoinOrderChoice(t.state);
    EXPECT_EQ(choice, (SelectPlayersChoice{"ann", {"bob", "cy"}}));

    t.prompts.selection = choice;
    ASSERT_TRUE(StartGame(t.table, "host"));
    EXPECT_EQ(t.state.Seats[2].Name, "ann");
    EXPECT_EQ(t.state.Seats[3].Name, "bob");
    EXPECT_EQ(t.state.Seats[4].Name, "cy");
    EXPECT_EQ(t.state.Seats[10].Name, "dan");
}

TEST(JoinOrderChoice, OnePersonIsTheHostsPartner) {
    StartTable t({{2, "ann"}});
    EXPECT_EQ(JoinOrderChoice(t.state), (SelectPlayersChoice{"ann", {}}));
}

TEST(ComputerNames, TwelveDrawsUseEveryNameThenTheNamesComeAgain) {
    Random rng(11);
    ComputerNames names;
    std::set<std::string> drawn;
    for (int draw = 0; draw < 12; ++draw) drawn.insert(names.Draw(rng));
    // Twelve draws can fill a set of twelve names only if none of them repeats.
    EXPECT_EQ(drawn, kComputerNames);
    EXPECT_TRUE(kComputerNames.contains(names.Draw(rng)));
}

TEST(StartGame, AllTwelveNamesUsedStillNamesEveryComputer) {
    StartTable t;
    // Uses up the table's own names beforehand, so StartGame has to draw from a list that begins
    // again and still give three different names.
    for (int draw = 0; draw < 12; ++draw) t.table.Names.Draw(t.rng);
    ASSERT_TRUE(StartGame(t.table, "host"));
    std::set<std::string> names;
    for (int seat = 2; seat <= kPlayerSeats; ++seat) names.insert(t.state.Seats[seat].Name);
    EXPECT_EQ(names.size(), 3u);
    for (const std::string& name : names) EXPECT_TRUE(kComputerNames.contains(name));
}

}  // namespace
}  // namespace trumbello
