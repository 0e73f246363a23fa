#include "lobby/lobby_link.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trumbello {
namespace {

using L = LobbyLink;
using E = LobbyEvent;

struct Step {
    L From;
    E Event;
    L To;
};

std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << static_cast<int>(step.From) << " --" << static_cast<int>(step.Event) << "--> "
               << static_cast<int>(step.To);
}

class LinkSteps : public testing::TestWithParam<Step> {};

TEST_P(LinkSteps, LeadWhereTheConnectionGoes) {
    EXPECT_EQ(NextLink(GetParam().From, GetParam().Event), GetParam().To);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkSteps,
    testing::Values(
        // The user's search, its certificate question, its end either way.
        Step{L::Closed, E::Open, L::Searching}, Step{L::Offline, E::Open, L::Searching},
        Step{L::Searching, E::AttemptFailed, L::Searching},
        Step{L::Searching, E::CertificateRefused, L::Asking},
        Step{L::Asking, E::Attempt, L::Searching}, Step{L::Asking, E::AttemptFailed, L::Searching},
        Step{L::Asking, E::GaveUp, L::Offline}, Step{L::Searching, E::GaveUp, L::Offline},
        Step{L::Searching, E::Reached, L::Online}, Step{L::Online, E::LoggedIn, L::Online},
        // Lost once joined it is wanted back; lost before, or found closed, not.
        Step{L::Online, E::LostJoined, L::Rejoining}, Step{L::Online, E::Dropped, L::Offline},
        // The way back keeps its mark through every stage until the login.
        Step{L::Rejoining, E::Open, L::SearchingToRejoin},
        Step{L::SearchingToRejoin, E::AttemptFailed, L::SearchingToRejoin},
        Step{L::SearchingToRejoin, E::CertificateRefused, L::AskingToRejoin},
        Step{L::AskingToRejoin, E::Attempt, L::SearchingToRejoin},
        Step{L::SearchingToRejoin, E::GaveUp, L::Rejoining},
        Step{L::SearchingToRejoin, E::Reached, L::OnlineToRejoin},
        Step{L::OnlineToRejoin, E::Dropped, L::Rejoining},
        Step{L::OnlineToRejoin, E::LostJoined, L::Rejoining},
        Step{L::OnlineToRejoin, E::LoggedIn, L::Online},
        // Closing ends everything; a closed connection hears no late news.
        Step{L::Online, E::Close, L::Closed}, Step{L::AskingToRejoin, E::Close, L::Closed},
        Step{L::Rejoining, E::Close, L::Closed}, Step{L::Closed, E::Reached, L::Closed},
        Step{L::Closed, E::CertificateRefused, L::Closed}, Step{L::Closed, E::GaveUp, L::Closed},
        Step{L::Closed, E::LoggedIn, L::Closed},
        // Events that cannot come in a state leave it as it is.
        Step{L::Searching, E::Dropped, L::Searching}, Step{L::Asking, E::Dropped, L::Asking},
        Step{L::SearchingToRejoin, E::Dropped, L::SearchingToRejoin},
        Step{L::Searching, E::LostJoined, L::Searching},
        Step{L::Offline, E::LostJoined, L::Offline}, Step{L::Rejoining, E::Dropped, L::Rejoining}));

// The menus offer Connect in these states and Disconnect in the others; a
// line typed while a server is sought is held back instead of sent.
TEST(LinkStates, SayWhatTheMenusOfferAndWhenNoLineCanGo) {
    struct Kind {
        L Link;
        bool Idle;
        bool Seeking;
    };
    for (const Kind& kind : {Kind{L::Closed, true, false}, Kind{L::Offline, true, false},
                             Kind{L::Rejoining, true, false}, Kind{L::Searching, false, true},
                             Kind{L::SearchingToRejoin, false, true}, Kind{L::Asking, false, true},
                             Kind{L::AskingToRejoin, false, true}, Kind{L::Online, false, false},
                             Kind{L::OnlineToRejoin, false, false}}) {
        EXPECT_EQ(IsIdle(kind.Link), kind.Idle) << static_cast<int>(kind.Link);
        EXPECT_EQ(IsSeeking(kind.Link), kind.Seeking) << static_cast<int>(kind.Link);
    }
}

}  // namespace
}  // namespace trumbello
