/*
 * Drives the lobby window and its server box through their real widgets and checks what ends up on
 * screen, in the client's settings and in an in-memory store. Where a modal box appears, a
 * ModalAnswer is set up before the action that opens it, and its callback plays the user. A
 * callback reports a mismatch by throwing, and the test then expects Failure() to be empty before
 * it trusts the rest.
 */
#include "lobby/qt/lobby_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include <stdexcept>

#include "engine/clock.h"
#include "lobby/qt/lobby_servers_dialog.h"
#include "qt/modal_answer.h"
#include "settings/memory_settings_store.h"
#include "ui/window_scale.h"

namespace trumbello {
namespace {

// Whole at the designed size and grown with a large table: the line fits
// the entry, and the status bar below covers none of it.
TEST(LobbyWindow, TheChatEntryShowsATypedLineWhole) {
    MemorySettingsStore store;
    LobbyWindow lobby(LobbySettings{}, LobbyTable{}, SteadyClock(), store);
    lobby.show();
    QTextEdit& entry = *lobby.ChatInput();
    entry.setPlainText("Ready for a game, Jg?");
    for (const double factor : {1.0, 2.8}) {
        ShowWindowAtScale(&lobby, TableScale(factor));
        // The document's height is that of the laid-out text and the viewport's is the visible
        // part, so a larger document would mean a line cut off or scrolled.
        EXPECT_LE(entry.document()->size().height(), entry.viewport()->height())
            << "at scale " << factor;
        // The entry's bottom edge is mapped into window coordinates because the status bar's
        // geometry is relative to the window; only then can the two heights be compared.
        const int entryBottom = entry.mapTo(&lobby, QPoint(0, entry.height())).y();
        EXPECT_LE(entryBottom, lobby.statusBar()->geometry().top()) << "at scale " << factor;
    }
}

void Fill(QDialog& box, std::size_t row, const QString& host, bool secure) {
    // Row 0 is the primary server and rows from 1 up are the alternates. The row must exist, as
    // findChild() gives null for an unknown name.
    box.findChild<QLineEdit*>(QString("server%1").arg(row))->setText(host);
    box.findChild<QCheckBox*>(QString("secure%1").arg(row))->setChecked(secure);
}

// The box shows the servers in use; what it sets is stored and used by the
// next connection.
TEST(LobbyServerBox, MarksServersSecureAndStoresThem) {
    MemorySettingsStore store;
    LobbySettings current;
    current.AlternateServers = {{"irc2.example.org", 6697, true}};
    LobbyWindow lobby(current, LobbyTable{}, SteadyClock(), store);
    testing_support::ModalAnswer<LobbyServersDialog> answer([](LobbyServersDialog& box) {
        if (box.findChild<QLineEdit*>("server1")->text() != "irc2.example.org:6697" ||
            !box.findChild<QCheckBox*>("secure1")->isChecked()) {
            throw std::runtime_error("the box does not show the alternate in use");
        }
        Fill(box, 0, "irc.example.org", true);
        // The scheme outranks the unticked box: this row is expected back as secure on port 7070.
        // Row 0 names no port and, being secure, gets 6697.
        Fill(box, 1, "ircs://irc2.example.org:7070", false);
        Fill(box, 2, "irc3.example.org:7000", false);
        box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    lobby.EditServers();
    ASSERT_EQ(answer.Failure(), "");
    EXPECT_EQ(lobby.Client().Settings().PrimaryServer,
              (LobbyServer{"irc.example.org", 6697, true}));
    EXPECT_EQ(lobby.Client().Settings().AlternateServers,
              (std::vector<LobbyServer>{{"irc2.example.org", 7070, true},
                                        {"irc3.example.org", 7000, false}}));
    EXPECT_EQ(store.Read("Grovane", "Internet", "LobbyPrimaryServer"),
              "ircs://irc.example.org:6697");
    // Reading the store back shows that the written form yields the same list the client now uses.
    EXPECT_EQ(ReadLobbySettings(store).AlternateServers,
              lobby.Client().Settings().AlternateServers);
}

TEST(LobbyServerBox, AServerItCannotReadKeepsTheBoxOpen) {
    LobbyServersDialog box(LobbySettings{});
    box.show();
    // 99999 lies above 65535, the highest TCP port, so the row cannot be turned into a server.
    Fill(box, 1, "irc2.example.org:99999", true);
    testing_support::ModalAnswer<QMessageBox> warning([](QMessageBox& message) {
        if (!message.text().contains("irc2.example.org:99999")) {
            throw std::runtime_error("the warning does not name the server");
        }
        message.accept();
    });
    box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(warning.Failure(), "");
    EXPECT_TRUE(box.isVisible());
    // A result of 0 is also what a dialog holds before it is answered, so this rules out
    // acceptance while the visibility check rules out closing.
    EXPECT_EQ(box.result(), 0);
}

}  // namespace
}  // namespace trumbello
