#pragma once

#include <QObject>
#include <array>

#include "engine/cards.h"
#include "table/card_motion.h"

class QPushButton;
class QWidget;

namespace trumbello {

class CardImage;
class CardPictures;
struct GameState;

// The middle of the table: one holder per screen position for the card that
// seat put on the trick (or the marker of whose turn it is), the winner's
// blink, the trick's sweep to its winner, and the "Last Trick" button that
// shows the previous trick, marking who led it and who won it, and back.
class TrickArea : public QObject {
    Q_OBJECT
  public:
    TrickArea(CardPictures& pictures, QWidget* table);

    void Attach(const GameState& state) { state_ = &state; }
    void SetAnimation(AnimationSpeed speed) { speed_ = speed; }
    void SetPace(const GamePace& pace) { pace_ = pace; }

    QPushButton* LastTrickButton() const { return lastTrickButton_; }
    CardImage* Holder(int position) const { return holders_[static_cast<std::size_t>(position)]; }
    // Shows the holder with a picture (0 for none).
    void Show(int position, int picture);
    // Changes the picture only.
    void SetPicture(int position, int picture);
    void ClearPictures();
    // Every holder shown with the same picture: a game begins.
    void ShowAll(int picture);
    void HideAll();
    // The holders go behind the bid panel.
    void Lower();

    void Flash(int position, Card card);
    // The other three holders slide onto the winner's, then all four are emptied.
    void Collect(int winnerPosition);
    // Enabled at every trick end with the trick just done; disabled, it reads "Last Trick".
    void EnableLastTrick(bool enabled);

  private:
    const GameState& State() const { return *state_; }
    int Position(int seat) const;
    void ToggleLastTrick();
    // The marks of the previous trick's cards: "led", "won", both or none.
    void MarkLastTrick(bool shown);
    void KeepLastTrick();

    CardPictures& pictures_;
    const GameState* state_ = nullptr;
    AnimationSpeed speed_ = AnimationSpeed::Regular;
    GamePace pace_;
    std::array<CardImage*, 5> holders_{};
    std::array<int, 5> lastTrick_{};
    // Who led and who won the previous trick, by seat; 0 where not known.
    int lastLeader_ = 0;
    int lastWinner_ = 0;
    QPushButton* lastTrickButton_;
};

}  // namespace trumbello
