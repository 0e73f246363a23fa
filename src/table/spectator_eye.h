#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace trumbello {

class IconImage;
struct GameState;

// The spectator eye beside the local seat, shown while somebody watches the
// table. While a mouse button is held on it, a list beside it names the
// spectators, one a line; releasing the button hides and empties the list.
class SpectatorEye : public QObject {
    Q_OBJECT
  public:
    explicit SpectatorEye(QWidget* table);

    void Attach(const GameState& state) { state_ = &state; }
    void Show(bool shown);

    // The list's text: the names of the human spectators (seats 5..20), each
    // followed by a line break, once a game has started or at a client's
    // table; "No spectators." when there are none.
    static QString SpectatorList(const GameState& state);

  private:
    void OpenList();
    void CloseList();

    const GameState* state_ = nullptr;
    IconImage* eye_;
    QLabel* list_;
};

}  // namespace trumbello
