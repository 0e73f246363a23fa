/*
 * Picks which warning, if any, the player must answer before the program ends, going by the
 * connection, the hosting flag and the lobby flag, and returns the answer.
 */
#include "table/closing_questions.h"

#include "engine/game_state.h"
#include "engine/prompts.h"
#include "engine/user_text.h"

namespace trumbello {

bool ConfirmClose(const GameState& state, bool inLobby, Prompts& prompts) {
    // The two cases that include the lobby come first: the plain tests further down would match
    // them as well, and a player joined to a game from the lobby would be warned about the game
    // alone.
    if (state.ClientConnected() && inLobby) {
        return prompts.AskYesNo(
            USER_TEXT(
                "Prompts",
                "You are currently connected to a game and to The Raravi Vera.  Closing this "
                "application will disconnect you from both the game and The Raravi Vera.  Are you "
                "sure you want to exit?"),
            0);
    }
    if (state.Hosting && inLobby) {
        return prompts.AskYesNo(
            USER_TEXT(
                "Prompts",
                "You are currently hosting a game and are connected to The Raravi Vera.  Closing "
                "will terminate this game and disconnect you from The Raravi Vera.  Are you sure "
                "you "
                "want to exit?"),
            0);
    }
    if (state.ClientConnected()) {
        return prompts.AskYesNo(
            USER_TEXT(
                "Prompts",
                "You are currently connected to a game, closing this application will disconnect "
                "you from it.  Are you sure you want to exit?"),
            0);
    }
    if (state.Hosting) {
        return prompts.AskYesNo(
            USER_TEXT(
                "Prompts",
                "You are currently hosting a game.  Closing this will terminate this game and "
                "disconnect any players that have joined your table.  Are you sure you want to "
                "exit?"),
            0);
    }
    // Reached without a question when no game is joined or hosted, even while inLobby is true.
    return true;
}

}  // namespace trumbello
