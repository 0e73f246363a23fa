/*
 * Checks that the chat entry of the lobby window is tall enough for a line of text, tall and
 * hanging letters included, without scrolling.
 */
#include "lobby/qt/lobby_window.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include "engine/clock.h"

namespace trumbello {
namespace {

TEST(LobbyWindow, TheChatEntryShowsATypedLineWhole) {
    LobbyWindow lobby(LobbySettings{}, LobbyTable{}, SteadyClock());
    lobby.show();
    QTextEdit& entry = *lobby.ChatInput();
    entry.setPlainText("Ready for a game, Jg?");
    EXPECT_LE(entry.document()->size().height(), entry.viewport()->height());
}

}  // namespace
}  // namespace trumbello
