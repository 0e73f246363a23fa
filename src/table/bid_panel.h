#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <string>

class QComboBox;
class QPushButton;
class QWidget;

namespace trumbello {

class TableShape;
struct GameState;

// The panel in the middle of the table where the local player bids: the list
// of numeric bids, one button per special bid and "Show Cards". It opens with
// the blind bids while the hand is face down; "Show Cards" leaves the numbers,
// "NIL" and "TEN for 200". Which bids it offers is the turn's BidOptions.
class BidPanel : public QObject {
    Q_OBJECT
  public:
    explicit BidPanel(QWidget* table);

    void Attach(const GameState& state) { state_ = &state; }

    // The turn to bid reaches the local player: the list and the buttons
    // offer what the engine's bid options of this turn allow.
    void Open();
    void Close();
    bool Shown() const;
    // Whether one of the panel's controls has the keyboard focus.
    bool HasFocus() const;
    // The focus goes to the button Enter presses: "Show Cards", else "&Bid".
    void FocusDefault();
    // Enter: presses the panel's button that has the focus, else the default one.
    void PressDefault();
    // A number key: selects the numeric bid typed, two digits when typed in quick succession.
    void TypeDigit(int digit);
    // Selects `bid` for the player to press: its list entry with "&Bid"
    // focused, or its own button; the cards are shown first.
    void Suggest(const std::string& bid);

  signals:
    // Button 0 "&Bid" (with the list's text), 1 "Blind Nil", 2 "Blind Moon",
    // 3 "Blind 6", 4 "Blind 5", 5 "NIL", 6 "TEN for 200".
    void bidChosen(int button, const QString& listText);
    // "Show Cards" was pressed (or pressed itself): the hand turns face up.
    void cardsShown();

  private:
    const GameState& State() const { return *state_; }
    QPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    void ShowCards();
    void SetShapeHeight(int heightTwips);

    const GameState* state_ = nullptr;
    TableShape* shape_;
    QComboBox* list_;
    std::array<QPushButton*, 7> buttons_{};
    QPushButton* showCards_;
    QString typed_;
    QElapsedTimer sinceDigit_;
};

}  // namespace trumbello
