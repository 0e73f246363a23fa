/*
 * Ties the server and the client to the session, and handles opening, joining and leaving tables,
 * chat, and the start of a hosted game once enough people have joined. Changes reported by either
 * side go through TableChangedByPeer, which also calls CheckStartWhen. The address of the last
 * host is kept in the settings, written by the dialog and after a join, and read when the dialog
 * opens.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QTimer>

#include "engine/spectators.h"
#include "net/chat.h"
#include "net/host_address.h"
#include "settings/settings_store.h"
#include "table/form_main.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

// How long a start waits for a newcomer's join line to reach the table.
constexpr int kJoinLineWaitMilliseconds = 3000;

// Counting begins at seat 2, so seat 1 never adds to the number: people in seats 1, 2 and 4 give
// 2.
int JoinedPeople(const GameState& state) {
    int people = 0;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (IsHuman(state.Seats[seat])) ++people;
    }
    return people;
}

// Somebody has connected whose join line the table has not seen yet.
bool JoinLineDue(const GameState& state) {
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        // A connection counts as due in two stages: before its seat is marked human, and after
        // that while its join line is still pending.
        if (info.Connection > 0 && (!IsHuman(info) || info.JoinLinePending == 1)) return true;
    }
    return false;
}

}  // namespace

void TableSession::ConnectPeers() {
    connect(&server_, &TableServer::CaptionChanged, &window_, &QWidget::setWindowTitle);
    connect(&server_, &TableServer::TableReset, &window_, &FormMain::ResetTableView);
    connect(&server_, &TableServer::HostingChanged, this, &TableSession::ShowNetworkMode);
    connect(&server_, &TableServer::TableChanged, this, &TableSession::TableChangedByPeer);
    connect(&client_, &TableClient::Left, this, &TableSession::ClientLeft);
    connect(&client_, &TableClient::TableChanged, this, &TableSession::TableChangedByPeer);
    // Storing the address here also covers joins that never went through the dialog.
    connect(&client_, &TableClient::Joined, this, [this](const QString& address) {
        settings_.Write("Grovane", "Options", "LastIp", address.toStdString());
    });
}

void TableSession::HostTable() {
    server_.StartHosting(nickname_);
    // StartHosting's outcome is read from the Hosting flag afterwards. An active client means
    // there is still a game to play, so the run goes on.
    if (!quitAtEnd_ || table_.State.Hosting || client_.Active()) return;
    Later([this] { Quit(3); });
}

void TableSession::ExitHostMode() {
    server_.ExitHostMode();
}

// The link a friend opens to join this table, on the clipboard.
void TableSession::CopyInvitation() {
    if (!table_.State.Hosting) return;
    const QString link = QString::fromStdString(InvitationLink(server_.Address()));
    QGuiApplication::clipboard()->setText(link);
    window_.ShowStatus(tr("Invitation copied: %1").arg(link));
}

void TableSession::OpenConnectDialog() {
    if (table_.State.Hosting || client_.Active()) return;
    const QString last = QString::fromStdString(settings_.Read("Grovane", "Options", "LastIp"));
    bool answered = false;
    const QString answer = QInputDialog::getText(&window_, tr("Connect To Spades Host"),
                                                 tr("Address (and :port if not 702)"),
                                                 QLineEdit::Normal, last, &answered);
    // An entered address is stored before the attempt, so it is offered again even if the join
    // fails. Cancelling leaves the stored one as it was.
    if (answered) settings_.Write("Grovane", "Options", "LastIp", answer.toStdString());
    client_.Join(answered ? answer.toStdString() : std::string(), nickname_);
}

void TableSession::Join(const std::string& address) {
    client_.Join(address, nickname_);
}

void TableSession::Disconnect() {
    client_.Disconnect();
}

void TableSession::EnterChatLine(const QString& text) {
    // The line is converted to its own string first, so the work holds no reference to the
    // caller's text.
    table_.Work.Run([this, line = text.toStdString()] {
        HandleChatInput(table_, line, nickname_);
        ScheduleDriver();
    });
}

void TableSession::WhoListGesture() {
    if (table_.State.Hosting) {
        hostOptions_.Open(window_.SelectedWho(true));
        return;
    }
    RequestToWatch(table_, window_.SelectedWho(false).toStdString());
}

void TableSession::HostControlActed(HostControl control) {
    if (control == HostControl::Kick || control == HostControl::Mute) window_.ClearChatEntry();
    // A host control takes the same path as a packet from a peer, so seat offers, the driver and
    // the start count are all looked at again.
    TableChangedByPeer();
}

void TableSession::ShowNetworkMode() {
    window_.SetNetworkMenus(table_.State.Hosting, client_.Active());
}

void TableSession::CheckStartWhen() {
    const GameState& state = table_.State;
    if (startWhen_ < 1 || !state.Hosting || state.GameStarted) return;
    if (JoinedPeople(state) < startWhen_) return;
    // The newcomers' join lines come first, unless one is long in coming.
    if (JoinLineDue(state) && !joinLineWaitOver_) {
        // Peer changes can bring this method here many times during the wait; the flag keeps it to
        // one timer. When the timer fires all conditions are checked again, so if somebody has
        // left and the count is too low, the start stays armed.
        if (!joinLineWaiting_) {
            joinLineWaiting_ = true;
            QTimer::singleShot(kJoinLineWaitMilliseconds, this, [this] {
                joinLineWaitOver_ = true;
                CheckStartWhen();
            });
        }
        return;
    }
    // Cleared before the start is queued: GameStarted is not yet set, and another peer change
    // would otherwise queue a second start.
    startWhen_ = 0;
    Later([this] { StartGame(); });
}

}  // namespace trumbello
