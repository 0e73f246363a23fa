#include <gtest/gtest.h>

#include "settings/memory_settings_store.h"
#include "support/table_fixture.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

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
    CardPictures pictures;
    SoundPlayer sounds;
    FormMain window(pictures, sounds);
    testing_support::AnswerPrompts prompts;
    // The answer is always "No", so a window that does close shows that nothing was asked.
    prompts.answer = false;
    MemorySettingsStore settings;
    TableSession session(window, prompts, settings, 1);
    const ClosingCase& c = GetParam();
    session.GetTable().State.Hosting = c.Hosting;
    session.GetTable().State.ClientConnected = c.Client;
    // The session asks through this function, so no real lobby or server is needed.
    session.SetLobbyJoined([&c] { return c.Lobby; });
    window.show();

    const bool closed = window.close();

    if (c.Question.empty()) {
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_TRUE(closed);
    } else {
        ASSERT_EQ(prompts.questions.size(), 1u);
        // Only the start of the question is compared. The cases with and without the lobby already
        // differ right after the word "game", so the wrong wording cannot match.
        EXPECT_EQ(prompts.questions.front().substr(0, c.Question.size()), c.Question);
        EXPECT_FALSE(closed);  // "No" keeps the program open
    }
}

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
