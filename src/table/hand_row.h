#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <array>

#include "engine/cards.h"
#include "table/card_motion.h"

class QWidget;

namespace trumbello {

class CardImage;
class CardPictures;
struct GameState;

// The local player's 13 cards along the bottom of the table: image i shows
// hand slot i of the own seat. It keeps each card's state (its tag), turns
// clicks into selection and double-clicks into a chosen card, closes the hand
// up after a card is played and flies the played card to the trick.
//
// For the keyboard one card of the hand is highlighted: it is the one the
// hand gives the focus to (and outlined while it has it). The highlight moves
// over the cards that can be chosen and passes to a neighbour when its card
// leaves the hand.
class HandRow : public QObject {
    Q_OBJECT
  public:
    // No table, in hand, selected (raised), flying to the trick, played, dealt face down.
    enum class Tag { None, InHand, Selected, Flying, Played, FaceDown };

    HandRow(CardPictures& pictures, QWidget* table);

    // The game state whose hand the row shows; set before the first game.
    void Attach(const GameState& state) { state_ = &state; }
    void SetShiftingDisabled(bool disabled) { shiftingDisabled_ = disabled; }
    // While the pass button is up, clicks select several cards, up to the pass count.
    void SetPassing(bool passing) { passing_ = passing; }

    Tag TagOf(int slot) const { return tags_[static_cast<std::size_t>(slot)]; }
    CardImage* Image(int slot) const { return images_[static_cast<std::size_t>(slot)]; }
    QList<int> SelectedSlots() const;

    // Redraws every card from the hand and the tags; a spectator's row shows
    // the hand it watches.
    void Show();
    // A spectator's view of the hand it watches: card numbers, a back for 0 or -1.
    void ShowWatched(const std::array<Card, kHandSize>& cards);
    void ResetTags();
    void SetFaceDown();
    void SetFaceUp();
    // Every card back at its designed place, in slot order; no shifting yet.
    void ResetRow();
    // No table: the cards are hidden and have no tag.
    void Clear();
    // A hand is in progress: clicks count from now on.
    void EnableInput() { inProgress_ = true; }
    void Raise(int slot);
    void LowerAll();
    void ShowBackInPlace(int slot);
    // The card in `slot` flies to `target`, disappears, and the hand closes up.
    void Fly(int slot, QPoint target, AnimationSpeed speed, const GamePace& pace);
    // The "Play" button: the first selected card is chosen as by a double-click.
    void PlaySelected();

    // The highlighted slot, or -1 while no card can be chosen.
    int Highlighted() const;
    // Whether one of the cards has the keyboard focus.
    bool HasFocus() const;
    // Gives the focus to the highlighted card; false if no card can be chosen.
    bool FocusHand();
    // Moves the highlight `step` cards to the right (left when negative), or
    // to the first or last card, and gives it the focus.
    void MoveHighlight(int step);
    void HighlightEnd(bool last);
    // Space: the highlighted card is raised or lowered as by a click.
    void ToggleHighlighted();
    // Enter: the highlighted card is chosen as by a double-click.
    void PlayHighlighted();

  signals:
    void cardChosen(int slot);

  private:
    const GameState& State() const { return *state_; }
    void Click(int slot);
    void DoubleClick(int slot);
    void Place(int slot, int top);
    void Shift(bool advance);
    void ShowPicture(int slot, int picture);
    bool Choosable(int slot) const;
    // The choosable card nearest to `slot` in the direction `step`; -1 if none.
    int Next(int slot, int step) const;
    // Moves the highlight to `slot` (or the nearest choosable card), giving it
    // the focus when `focus` is set; the other cards take the focus only by a click.
    bool Highlight(int slot, bool focus);
    void NameCards();
    std::array<int, kHandSize> WatchedPictures() const;
    void ShowWatched();
    void ShowOwn();

    CardPictures& pictures_;
    const GameState* state_ = nullptr;
    std::array<CardImage*, 13> images_{};
    std::array<Tag, 13> tags_{};
    std::array<Card, kHandSize> watched_{};
    bool inProgress_ = false;
    bool passing_ = false;
    bool shiftingDisabled_ = false;
    int shiftOrigin_;
    int highlight_ = 0;
};

}  // namespace trumbello
