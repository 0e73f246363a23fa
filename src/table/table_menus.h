#pragma once

#include <QObject>

class QAction;
class QMenuBar;

namespace trumbello {

// The table window's menus: "&File" (with "Hint", key H, "&Undo", Ctrl+Z,
// "&Claim", key C, and "&Review Hands", key R), "&Multiplayer" and "&Help". Each item
// is reported as a signal; the items of network play follow the table's
// connection.
class TableMenus : public QObject {
    Q_OBJECT
  public:
    explicit TableMenus(QMenuBar* bar);

    // The network items of an idle table, a hosted one or one joined as a client.
    void ShowNetworkState(bool hosting, bool client);

  signals:
    void optionsChosen();
    void hintChosen();
    void undoChosen();
    void claimChosen();
    void reviewChosen();
    void newsChosen();
    void lobbyChosen();
    void gameSettingsChosen();
    void statisticsChosen();
    void exitChosen();
    void hostChosen();
    void connectChosen();
    void disconnectChosen();
    void exitHostChosen();
    void invitationChosen();
    void helpChosen();
    void aboutChosen();

  private:
    void AddFile(QMenuBar* bar);
    void AddMultiplayer(QMenuBar* bar);
    void AddHelp(QMenuBar* bar);

    QAction* connect_ = nullptr;
    QAction* disconnect_ = nullptr;
    QAction* exitHost_ = nullptr;
    QAction* host_ = nullptr;
    QAction* invite_ = nullptr;
};

}  // namespace trumbello
