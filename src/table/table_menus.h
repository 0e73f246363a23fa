#pragma once

#include <QObject>

class QMenuBar;

namespace trumbello {

// The table window's menus: "&File", "&Multiplayer" and "&Help". Each item
// is reported as a signal; the items of network play not yet offered are
// disabled.
class TableMenus : public QObject {
    Q_OBJECT
  public:
    explicit TableMenus(QMenuBar* bar);

  signals:
    void optionsChosen();
    void newsChosen();
    void gameSettingsChosen();
    void exitChosen();
    void hostChosen();
    void helpChosen();
    void aboutChosen();

  private:
    void AddFile(QMenuBar* bar);
    void AddMultiplayer(QMenuBar* bar);
    void AddHelp(QMenuBar* bar);
};

}  // namespace trumbello
