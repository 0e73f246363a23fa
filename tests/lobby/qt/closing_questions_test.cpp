/*
 * Closes the table window in different combinations of hosting, being seated as a client and being
 * in the lobby, and checks which question is asked. Each case sets that state on a one-off table
 * whose prompts record the questions and answer No.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qt/solo_table.h"

namespace trumbello {
namespace {

struct ClosingCase {
    bool Hosting;
    bool Client;
    bool Lobby;
    std::string Question;  // empty: the program closes without one
};

class ClosingQuestions : public testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingQuestions, NameTheLobbyWhileItIsJoined) {
    testing_support::SoloTable table(1);
    table.prompts.answer = false;
    const ClosingCase& c = GetParam();
    table.state.Hosting = c.Hosting;
    table.state.Client.Phase = c.Client ? ClientState::Seated : ClientState::Idle;
    // Capturing c by reference is fine: gtest keeps the parameter alive for the whole test.
    table.session.SetLobbyJoined([&c] { return c.Lobby; });

    const bool closed = table.window.close();

    const std::vector<std::string>& questions = table.prompts.questions;
    if (c.Question.empty()) {
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(closed);
    } else {
        // Fatal on purpose, since front() on an empty list is undefined.
        ASSERT_EQ(questions.size(), 1u);
        // Only the opening words are compared, so a case may stop partway through the question.
        EXPECT_EQ(questions.front().substr(0, c.Question.size()), c.Question);
        EXPECT_FALSE(closed);  // "No" keeps the program open
    }
}

// Being in the lobby alone asks nothing; it only changes the wording when a game is also running.
INSTANTIATE_TEST_SUITE_P(
    States, ClosingQuestions,
    testing::Values(
        ClosingCase{false, true, true,
                    "You are currently connected to a game and to The Raravi Vera."},
        ClosingCase{true, false, true,
                    "You are currently hosting a game and are connected to The Raravi Vera."},
        ClosingCase{false, true, false,
                    "You are currently connected to a game, closing this application"},
        ClosingCase{true, false, false, "You are currently hosting a game.  Closing this"},
        ClosingCase{false, false, true, ""}));

}  // namespace
}  // namespace trumbello
