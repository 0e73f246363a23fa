#pragma once

#include <QObject>
#include <array>

#include "engine/seat_kind.h"

class QWidget;

namespace trumbello {

class IconImage;

// The small icon on the name plates of the other three seats: a person for a
// seat a human holds, a screen for a computer player, nothing for a seat of
// no known kind. The kinds are kept by seat and drawn at the seats' screen
// positions; the local player's own position (1) gets no icon.
class PlayerKinds : public QObject {
    Q_OBJECT
  public:
    explicit PlayerKinds(QWidget* table);

    void SetKind(int seat, SeatKind kind);
    // Draws every seat's kind at its position seen from `mySeat`.
    void ShowFromSeat(int mySeat);
    // No kind is known: every icon is emptied.
    void Clear();

  private:
    IconImage* Icon(int position) const { return icons_[static_cast<std::size_t>(position)]; }

    std::array<IconImage*, 5> icons_{};  // positions 2..4
    std::array<SeatKind, 5> kinds_{};    // seats 1..4
    int mySeat_ = 1;
};

}  // namespace trumbello
