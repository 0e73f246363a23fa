#include "lobby/qt/lobby_client.h"

#include "engine/game_state.h"
#include "lobby/table_listing.h"
#include "ui/qt_text.h"

// What the lobby sends (chat, room, whois, the hosted table's listing) and
// what the protocol shows through it (the log, notices, status).

namespace trumbello {

bool LobbyClient::SendChat(const QString& input) {
    if (!Opened() || !ReadyToSend()) return false;
    protocol_.SendChat(input.toStdString());
    return true;
}

void LobbyClient::SwitchRoom() {
    protocol_.SwitchRoom();
}

void LobbyClient::Whois(const QString& name) {
    if (ReadyToSend()) protocol_.Whois(name.toStdString());
}

// The search goes on undisturbed: what the user typed waits for no server.
bool LobbyClient::ReadyToSend() {
    if (!IsSeeking(link_)) return true;
    Log(tr("Still searching for The Raravi Vera: nothing was sent.").toStdString());
    return false;
}

// Not while the connection is being closed: the menus (and whoever follows
// them) hear of a closing before its socket has gone.
void LobbyClient::HostingChanged(bool hosting) {
    if (!IsOnline(link_) || !SocketConnected()) return;
    if (!hosting) {
        protocol_.WithdrawTable();
    } else if (!TableListening()) {
        Log(tr("Your table is not listed: nobody else can join it (the table's chat says why).")
                .toStdString());
    } else {
        AdvertiseTable();
    }
}

bool LobbyClient::TableListening() const {
    return !table_.Listening || table_.Listening();
}

void LobbyClient::AdvertiseTable() {
    if (!table_.State || !table_.ListedAddress || !table_.Nickname || !TableListening()) return;
    protocol_.AdvertiseTable(table_.ListedAddress(),
                             ListingEntryText(*table_.State, table_.Nickname()),
                             GameInfoText(*table_.State));
}

// A line finds the socket closed only once a connection was made (while a
// server is sought there is none yet, and the line is dropped).
void LobbyClient::Send(std::string_view line) {
    if (IsSeeking(link_)) return;
    const auto state = socket_.state();
    if (state == QAbstractSocket::UnconnectedState || state == QAbstractSocket::ClosingState) {
        Move(LobbyEvent::Dropped);
        Close();
        Notice(tr("Connection to The Raravi Vera has been lost.").toStdString());
        return;
    }
    if (state != QAbstractSocket::ConnectedState || line.empty()) return;
    socket_.write(QByteArray::fromStdString(OutgoingLine(line)));
}

void LobbyClient::AddLogLine(const QString& text) {
    Log(text.toStdString());
}

void LobbyClient::Log(std::string_view text) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    log_ += "\n" + ShownText(text);
    if (log_.size() > kMostLogCharacters) log_ = log_.right(kKeptLogCharacters);
    emit logChanged(log_);
}

void LobbyClient::ClearLog() {
    log_.clear();
    emit logChanged(log_);
}

void LobbyClient::Notice(std::string_view text) {
    emit noticeRequested(ShownText(text));
}

void LobbyClient::TableNotice(std::string_view text) {
    emit tableNoticeRequested(QText(text));
}

void LobbyClient::SetCaption(std::string_view caption) {
    emit captionChanged(QText(caption));
}

void LobbyClient::LoggedInAs(std::string_view nickname) {
    emit loggedInAs(QText(nickname));
}

void LobbyClient::SeenAt(std::string_view address) {
    emit seenAt(QText(address));
}

void LobbyClient::SetStatus(std::string_view status) {
    if (status == "Connected" && protocol_.OnAlternate()) status = "Connected (Backup)";
    Move(LobbyEvent::LoggedIn);
    emit statusChanged(QText(status));
}

void LobbyClient::ListsChanged() {
    emit listsChanged();
}

void LobbyClient::Refused(std::string_view logLine) {
    Move(LobbyEvent::Close);
    ++generation_;
    Close();
    protocol_.End();
    log_ = ShownText(logLine);
    emit logChanged(log_);
    emit serverChanged("");
    emit statusChanged(QT_TRANSLATE_NOOP("Lobby", "Not Connected"));
}
}  // namespace trumbello
