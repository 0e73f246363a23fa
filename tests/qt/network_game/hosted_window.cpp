/*
 * Opens a hosted table in the constructor, ready for clients, and closes it in the destructor. The
 * answers' view of the game state, the nickname and the port are all set before HostTable() opens
 * the table.
 */
#include "hosted_window.h"

#include "engine/select_players.h"
#include "engine/user_text.h"
#include "table/select_players_window.h"

namespace trumbello::testing_support {

bool HostAnswers::AskYesNo(std::string_view question, int) {
    questions.push_back(EnglishText(question));
    return true;
}

SelectPlayersChoice HostAnswers::SelectPlayers(const std::vector<std::string>& candidates,
                                               std::string_view hostName) {
    if (selectInWindow) return SelectPlayersWindow::Choose(candidates, hostName, nullptr);
    return JoinOrderChoice(*table);
}

HostedWindow::HostedWindow(std::uint64_t seed, FormMain::Animation animation)
    : session(window, prompts, settings, seed), state(session.GetTable().State) {
    prompts.table = &state;
    sounds.SetEnabled(false);
    window.SetAnimation(animation);
    session.SetNickname("host");
    state.TablePort = port;
    window.show();
    session.HostTable();
}

HostedWindow::~HostedWindow() {
    // The members still exist here, so the session closes while its window, prompts and settings
    // are alive.
    session.CloseAll();
}

}  // namespace trumbello::testing_support
