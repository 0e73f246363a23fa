/*
 * Builds the lobby's window and stands between its controls and client_: clicks and typed lines
 * become LobbyClient calls, and the client's signals refill the log, the lists, the status bar and
 * the menus. The game and name lists are only a view of the protocol's data, and a game is looked
 * up by the text of its row. The player's own table is reached through table_, whose state pointer
 * and functions may be unset and are tested before use. Controls and menus have to exist before
 * ConnectClient runs, since its slots write to them.
 */
#include "lobby/qt/lobby_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>

#include "engine/game_state.h"
#include "lobby/game_listing_messages.h"
#include "lobby/qt/lobby_servers_dialog.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

constexpr int kHelpContents = 10;
constexpr int kHelpLobby = 90;
// Width and height in twips, the least the window gets: the constructor takes the larger of this
// and the size hint. The controls end at 5955 (5580 + 375).
constexpr int kWidth = 9270;
constexpr int kHeight = 6270;

// The room button names the room it leads to, not the one the user is in.
constexpr const char* kToLounge = "Ruvor Ozidar";
constexpr const char* kToMainRoom = "Raravi Vera";

// A control's place in twips, relative to the central widget; Put converts it to a widget
// geometry.
struct Place {
    int Left, Top, Width, Height;
};
constexpr Place kHostButton{30, 30, 1395, 345};
constexpr Place kExitHostButton{1470, 30, 1395, 345};
constexpr Place kJoinButton{2930, 30, 1395, 345};
constexpr Place kRoomButton{4975, 30, 1395, 345};
constexpr Place kHelpButton{6420, 30, 1395, 345};
constexpr Place kExitButton{7860, 30, 1395, 345};
constexpr Place kGameList{0, 380, 9300, 2145};
constexpr Place kChatLog{0, 2520, 7815, 3075};
constexpr Place kNames{7800, 2520, 1500, 3075};
// Lies wholly inside the chat log: 2580 to 6315 across and 2700 to 5355 down, against the log's 0
// to 7815 and 2520 to 5595. It therefore has to be raised when shown and hidden otherwise.
constexpr Place kGameInfo{2580, 2700, 3735, 2655};
constexpr Place kChatInput{0, 5580, 9345, 375};

void Put(QWidget* widget, Place place) {
    widget->setGeometry(TwipsRect(place.Left, place.Top, place.Width, place.Height));
}

QFont BoldFont(double points, bool serif = false) {
    QFont font(serif ? "Serif" : "Sans Serif");
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Only an explicit Yes counts; closing the box is a no.
bool AskYesNo(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, " The Raravi Vera", question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

// table_ copies the parameter before client_ moves from it. Members are initialised in the order
// the class declares them, whatever the order written here, so table_ must stay declared ahead of
// client_.
LobbyWindow::LobbyWindow(LobbySettings settings, LobbyTable table, const Clock& clock,
                         SettingsStore& store, QWidget* parent)
    : QMainWindow(parent),
      table_(table),
      store_(store),
      client_(std::move(settings), std::move(table), clock, store, this),
      ask_([this](const QString& question) { return AskYesNo(this, question); }) {
    setWindowTitle(" The Raravi Vera");
    BuildControls();
    BuildMenus();
    // With the menu bar and the status bar in place, so neither takes room from the controls.
    setFixedSize(sizeHint().expandedTo(TwipsSize(kWidth, kHeight)));
    ConnectClient();
    move(0, 0);
}

void LobbyWindow::BuildControls() {
    auto* area = new QWidget(this);
    // Down to the chat entry's lower edge, so the status bar below covers none of it.
    area->setMinimumSize(TwipsSize(kWidth, kChatInput.Top + kChatInput.Height));
    setCentralWidget(area);
    // Makes one button of the top row; `action` may be a member function of the window or a
    // lambda.
    const auto button = [&](const QString& caption, Place place, auto action) {
        auto* made = new QPushButton(caption, area);
        made->setFont(BoldFont(8.25));
        Put(made, place);
        connect(made, &QPushButton::clicked, this, action);
        return made;
    };
    button(tr("Host Game"), kHostButton, &LobbyWindow::HostGame);
    button(tr("Exit Host"), kExitHostButton, [this] {
        if (table_.ExitHost) table_.ExitHost();
    });
    button(tr("Join"), kJoinButton, &LobbyWindow::JoinButton);
    room_ = button(QString::fromLatin1(kToLounge), kRoomButton, [this] { client_.SwitchRoom(); });
    button(tr("Help"), kHelpButton, [this] { emit helpRequested(kHelpLobby); });
    button(tr("Exit"), kExitButton, &LobbyWindow::ExitLobby);

    games_ = new QListWidget(area);
    games_->setFont(BoldFont(9.75, true));
    games_->setStyleSheet("QListWidget { color: white; background: #000080; }");
    Put(games_, kGameList);
    // Mouse events on the rows go to the list's viewport, not to the list itself, so the filter
    // has to sit there.
    games_->viewport()->installEventFilter(this);
    connect(games_, &QListWidget::itemDoubleClicked, this, &LobbyWindow::JoinSelected);

    log_ = new QPlainTextEdit(area);
    log_->setReadOnly(true);
    log_->setFont(BoldFont(9.75));
    log_->setStyleSheet("QPlainTextEdit { color: white; background: black; }");
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Put(log_, kChatLog);

    names_ = new QListWidget(area);
    names_->setFont(BoldFont(9.75));
    names_->setStyleSheet("QListWidget { color: black; background: white; }");
    Put(names_, kNames);
    connect(names_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { client_.Whois(item->text()); });

    // The pop-up with a game's details, shown by ShowGameInfo while the right mouse button is held
    // on the game list.
    gameInfo_ = new QTextEdit(area);
    gameInfo_->setReadOnly(true);
    gameInfo_->setFont(BoldFont(9.75));
    gameInfo_->setAlignment(Qt::AlignCenter);
    gameInfo_->setStyleSheet("QTextEdit { color: black; background: white; }");
    Put(gameInfo_, kGameInfo);
    gameInfo_->hide();

    // A multi-line editor used as a one-line entry: eventFilter catches Return and Enter before
    // they could insert a line break, and pasted text loses its formatting.
    input_ = new QTextEdit(area);
    input_->setAcceptRichText(false);
    input_->setFont(BoldFont(9.75));
    // One line of the font fills the entry: no margin or scroll bar eats it.
    input_->document()->setDocumentMargin(1);
    input_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Put(input_, kChatInput);
    input_->installEventFilter(this);

    tip_ = new QLabel(this);
    status_ = new QLabel(Translated("Lobby", "Not Connected"), this);
    server_ = new QLabel(this);
    server_->setObjectName("serverStatus");
    // The tip takes the spare width; the server and the status stay at the right edge, where
    // temporary status messages do not cover them.
    statusBar()->addWidget(tip_, 1);
    statusBar()->addPermanentWidget(server_);
    statusBar()->addPermanentWidget(status_);
}

void LobbyWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Options"), QKeySequence("Ctrl+O"), this, &LobbyWindow::optionsRequested);
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &LobbyWindow::ExitLobby);
    QMenu* lobby = menuBar()->addMenu("&Raravi Vera");
    connect_ = lobby->addAction(tr("&Connect to The Raravi Vera"), &client_, &LobbyClient::Connect);
    disconnect_ = lobby->addAction(tr("&Disconnect from The Raravi Vera"), &client_,
                                   &LobbyClient::Disconnect);
    // Matches a client that starts out closed; from then on connectionStateChanged switches both
    // entries.
    disconnect_->setEnabled(false);
    lobby->addSeparator();
    lobby->addAction(tr("&Servers..."), this, &LobbyWindow::EditServers);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("C&ontents"), QKeySequence("F1"), this,
                    [this] { emit helpRequested(kHelpContents); });
    help->addSeparator();
    help->addAction(tr("A&bout"), this, &LobbyWindow::aboutRequested);
}

void LobbyWindow::ConnectClient() {
    // The signal carries the whole log, not just the new line. Replacing the text loses the scroll
    // position, so the view is moved to the end each time.
    connect(&client_, &LobbyClient::logChanged, this, [this](const QString& text) {
        log_->setPlainText(text);
        log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
    });
    connect(&client_, &LobbyClient::noticeRequested, this, &LobbyWindow::Notice);
    // The caption signal also serves as the news of a room change: the button's text is worked out
    // from the protocol's current room, which must already be the new one by then.
    connect(&client_, &LobbyClient::captionChanged, this, [this](const QString& caption) {
        setWindowTitle(caption);
        const bool lounge = client_.Protocol().CurrentRoom() == LobbyProtocol::Room::Lounge;
        room_->setText(lounge ? kToMainRoom : kToLounge);
    });
    // The client sends the status untranslated, and that text is the key for the translation. The
    // tips below work the same way.
    connect(&client_, &LobbyClient::statusChanged, status_, [this](const QString& status) {
        status_->setText(Translated("Lobby", status.toStdString()));
    });
    connect(&client_, &LobbyClient::serverChanged, server_, &QLabel::setText);
    // The question box runs its own event loop inside this slot, so the client gets its answer
    // before its emit returns.
    connect(&client_, &LobbyClient::certificateRefused, this,
            [this](const QString& question) { client_.AnswerCertificate(ask_(question)); });
    connect(&client_, &LobbyClient::tipChanged, tip_,
            [this](const QString& tip) { tip_->setText(Translated("Lobby", tip.toStdString())); });
    connect(&client_, &LobbyClient::listsChanged, this, &LobbyWindow::ShowLists);
    connect(&client_, &LobbyClient::connectionStateChanged, this, [this](bool idle) {
        connect_->setEnabled(idle);
        disconnect_->setEnabled(!idle);
    });
}

QString LobbyWindow::Status() const {
    return status_->text();
}

QString LobbyWindow::ServerStatus() const {
    return server_->text();
}

// The new list is both saved in the store and given to the running client; after Cancel neither is
// touched.
void LobbyWindow::EditServers() {
    LobbyServersDialog box(client_.Settings(), this);
    if (box.exec() != QDialog::Accepted) return;
    const LobbySettings servers = box.Servers();
    WriteLobbyServers(store_, servers);
    client_.SetServers(servers);
}

// Coming back to the window while the connection is up only brings it to the front and starts no
// new one.
void LobbyWindow::Enter() {
    show();
    raise();
    activateWindow();
    if (!client_.SocketConnected()) client_.Connect();
}

// Refills both lists from the protocol. Clearing deletes the rows, so the selected game is
// remembered by its text and selected again if an entry still reads the same; a game whose text
// has changed loses the selection. The selection in the name list is not restored.
void LobbyWindow::ShowLists() {
    const QString selected = games_->currentItem() ? games_->currentItem()->text() : QString();
    games_->clear();
    for (const std::string& entry : client_.Protocol().Games().Entries()) {
        games_->addItem(QText(entry));
        if (QText(entry) == selected) games_->setCurrentRow(games_->count() - 1);
    }
    names_->clear();
    for (const std::string& name : client_.Protocol().Names().Names()) names_->addItem(QText(name));
}

// Does nothing when the player is already hosting or sitting at someone else's table, so the log
// line appears only when Host is really called.
void LobbyWindow::HostGame() {
    const GameState* state = table_.State;
    if (!state || state->Hosting || state->ClientConnected() || !table_.Host) return;
    client_.AddLogLine(tr("*** You are now hosting a game.  Players may join your table."));
    table_.Host();
}

void LobbyWindow::JoinButton() {
    JoinSelected();
}

// Serves both the Join button and a double click. Hosting or already being at a table is answered
// with a notice; having no row selected, or a row the protocol knows no address for, ends quietly.
void LobbyWindow::JoinSelected() {
    const GameState* state = table_.State;
    if (!state) return;
    if (state->Hosting) {
        Notice(
            tr("You are currently hosting game.  First exit host mode before joining another "
               "player's table."));
        return;
    }
    if (state->ClientConnected()) {
        Notice(
            tr("You are currently at a table.  First disconnect from the table you are on before "
               "joining another."));
        return;
    }
    const QListWidgetItem* item = games_->currentItem();
    if (!item) return;
    // The row's text is the lookup key, so rows must show the protocol's entries unaltered.
    const auto address = client_.Protocol().Games().AddressOf(item->text().toStdString());
    if (!address || !table_.Join) return;
    // Only a table this program listens for can be its own: another copy on
    // this machine, not hosting, may join one listed at the address it would use.
    const bool listening = table_.Listening && table_.Listening();
    // Compared as text, which works because ListedAddress is also what the client advertises for
    // this table.
    if (listening && table_.ListedAddress && *address == table_.ListedAddress()) {
        Notice(tr("You cannot connect to yourself."));
        return;
    }
    // The listed form is turned into an address to join first; if that gives nothing, no join is
    // attempted.
    if (const auto joinAt = ListedTableAddress(*address)) table_.Join(*joinAt);
}

// Called with true on pressing the right button and false on releasing it. The pop-up is emptied
// first and stays hidden when no row is selected or the protocol has no details for it.
void LobbyWindow::ShowGameInfo(bool shown) {
    gameInfo_->clear();
    const QListWidgetItem* item = games_->currentItem();
    const auto info =
        item ? client_.Protocol().Games().GameInfoOf(item->text().toStdString()) : std::nullopt;
    if (!shown || !info) {
        gameInfo_->hide();
        return;
    }
    QString text;
    for (const std::string& line : GameInfoPopupLines(*info)) text += ShownText(line) + '\n';
    gameInfo_->setPlainText(text.remove('\r'));
    // Alignment applies to the selected paragraphs, so all the new text is selected before it is
    // centred. Moving the cursor to the start then drops the selection and shows the top.
    gameInfo_->selectAll();
    gameInfo_->setAlignment(Qt::AlignCenter);
    gameInfo_->moveCursor(QTextCursor::Start);
    gameInfo_->raise();
    gameInfo_->show();
}

// The entry is emptied only if the client took the line; one turned down while a server is still
// being sought stays for another try.
void LobbyWindow::SendInput() {
    if (client_.SendChat(input_->toPlainText())) input_->clear();
}

// close() runs closeEvent, which puts its question only if the protocol still counts as joined
// after this disconnect.
void LobbyWindow::ExitLobby() {
    client_.Disconnect();
    close();
}

// Shows no box itself: the client's notices and the refusals in JoinSelected leave by the same
// signal, for its receiver to display.
void LobbyWindow::Notice(const QString& text) {
    emit noticeRequested(text);
}

// Asks for confirmation only while the lobby is joined, with a different warning when a hosted
// game would drop off the list. A no keeps both the window and the connection; otherwise the
// client is disconnected before the window closes, joined or not.
void LobbyWindow::closeEvent(QCloseEvent* event) {
    if (client_.Protocol().Joined()) {
        const bool hosting = table_.State && table_.State->Hosting;
        const QString question =
            hosting ? tr("Exiting The Raravi Vera will remove your game from the available games "
                         "listing for others to join.  Are you sure you want to do this?")
                    : tr("You are currently connected to The Raravi Vera, are you sure you want "
                         "to exit?");
        if (!ask_(question)) {
            event->ignore();
            return;
        }
    }
    client_.Disconnect();
    event->accept();
}

// Handles Return in the chat entry and the right button on the game list. Returning true ends the
// event here, so the editor adds no line break and the list does not react to the click itself.
bool LobbyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        // Modifier keys are not looked at, so Shift+Return sends the line too.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SendInput();
            return true;
        }
    }
    if (watched == games_->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                          event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const bool pressed = event->type() == QEvent::MouseButtonPress;
            if (pressed) {
                // The position is already relative to the viewport, as itemAt expects. A press on
                // empty space finds no row and leaves the selection alone, so the details shown
                // are those of the game selected before.
                QListWidgetItem* item = games_->itemAt(mouse->position().toPoint());
                if (item) games_->setCurrentItem(item);
            }
            ShowGameInfo(pressed);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace trumbello
