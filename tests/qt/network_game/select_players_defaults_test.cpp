// "Select Players" answered with its defaults (OK at once) at a table hosted
// here, with one, two and three copies of the program joined: the people take
// the seats in the order they joined, computers only the seats left.

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "hosted_window.h"
#include "program_copy.h"
#include "qt/modal_answer.h"
#include "table/select_players_window.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::HostedWindow;
using testing_support::ModalAnswer;
using testing_support::Waited;

struct SelectPlayersDefaults : HostedWindow, testing::WithParamInterface<int> {
    SelectPlayersDefaults() : HostedWindow(31, FormMain::Animation::Off) {
        prompts.selectInWindow = true;
    }

    // Seat `seat` holds the person `name`, whose join line the table has seen.
    bool Joined(int seat, const std::string& name) const {
        const SeatInfo& info = state.Seats[static_cast<std::size_t>(seat)];
        return info.Kind == SeatKind::Human && info.Name == name && info.JoinLinePending == 0;
    }
};

TEST_P(SelectPlayersDefaults, OkSeatsThePeopleInJoinOrderAndComputersInTheOtherSeats) {
    const int joiners = GetParam();
    const std::vector<std::string> names{"ann", "bob", "cid"};
    std::vector<std::unique_ptr<Copy>> copies;
    for (int i = 0; i < joiners; ++i) {
        copies.push_back(Client(QString::fromStdString(names[static_cast<std::size_t>(i)])));
        ASSERT_TRUE(Waited([&] { return Joined(i + 2, names[static_cast<std::size_t>(i)]); }))
            << names[static_cast<std::size_t>(i)] << " did not join";
    }

    const ModalAnswer<SelectPlayersWindow> ok(
        [](SelectPlayersWindow& select) { select.findChild<QPushButton*>()->click(); });
    session.StartGame();
    EXPECT_EQ(ok.Failure(), "");
    ASSERT_TRUE(state.GameStarted);
    for (int seat = 2; seat <= kPlayerSeats; ++seat) {
        const SeatInfo& info = state.Seats[static_cast<std::size_t>(seat)];
        if (seat - 2 < joiners) {
            EXPECT_EQ(info.Kind, SeatKind::Human) << "seat " << seat;
            EXPECT_EQ(info.Name, names[static_cast<std::size_t>(seat - 2)]) << "seat " << seat;
        } else {
            EXPECT_EQ(info.Kind, SeatKind::Computer) << "seat " << seat;
        }
    }
    for (int seat = kPlayerSeats + 1; seat <= kMaxSeats; ++seat) {
        EXPECT_NE(state.Seats[static_cast<std::size_t>(seat)].Kind, SeatKind::Human)
            << "somebody watches from seat " << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Joiners, SelectPlayersDefaults, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& joiners) {
                             return std::to_string(joiners.param) + "Joined";
                         });

}  // namespace
}  // namespace trumbello
