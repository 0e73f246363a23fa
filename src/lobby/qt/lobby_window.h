#pragma once

#include <QMainWindow>

#include <functional>

#include "lobby/qt/lobby_client.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace trumbello {

// The lobby window, " The Raravi Vera": the advertised tables on top, the
// chat log with the room's names beside it, the chat input line, the buttons
// to host, leave host mode, join, change rooms, get help and leave, and the
// status bar with tips and the connection status.
class LobbyWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Asks a Yes/No question; true for Yes.
    using Question = std::function<bool(const QString&)>;

    // `store` keeps the servers the server box sets and the trusted certificates.
    LobbyWindow(LobbySettings settings, LobbyTable table, const Clock& clock, SettingsStore& store,
                QWidget* parent = nullptr);

    LobbyClient& Client() { return client_; }
    // "&Join The Raravi Vera": the window comes up and connects unless it is.
    void Enter();
    void SetQuestion(Question question) { ask_ = std::move(question); }

    // The controls, for the program's tests.
    QListWidget* GameList() const { return games_; }
    QListWidget* NamesList() const { return names_; }
    QPlainTextEdit* ChatLog() const { return log_; }
    QTextEdit* ChatInput() const { return input_; }
    QTextEdit* GameInfoPopup() const { return gameInfo_; }
    QPushButton* RoomButton() const { return room_; }
    QAction* ConnectAction() const { return connect_; }
    QAction* DisconnectAction() const { return disconnect_; }
    QString Status() const;
    // The status bar's line that names the server tried or in use.
    QString ServerStatus() const;

    // "Join" and a double click on a listed table.
    void JoinSelected();
    void HostGame();
    void ShowGameInfo(bool shown);
    // "&Servers...": the server box; what it sets is stored and used from the
    // next connection on.
    void EditServers();

  signals:
    void noticeRequested(const QString& text);
    void helpRequested(int topic);
    void optionsRequested();
    void aboutRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void ConnectClient();
    void ShowLists();
    void JoinButton();
    void SendInput();
    void ExitLobby();
    void Notice(const QString& text);

    LobbyTable table_;
    SettingsStore& store_;
    LobbyClient client_;
    Question ask_;
    QListWidget* games_ = nullptr;
    QListWidget* names_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QTextEdit* input_ = nullptr;
    QTextEdit* gameInfo_ = nullptr;
    QPushButton* room_ = nullptr;
    QLabel* tip_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* server_ = nullptr;
    QAction* connect_ = nullptr;
    QAction* disconnect_ = nullptr;
};

}  // namespace trumbello
