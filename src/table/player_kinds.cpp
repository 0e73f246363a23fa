/*
 * Keeps what kind of player holds each seat and draws it as icons at the screen positions. Kinds
 * are indexed by seat and icons by position, and ShowFromSeat joins the two through SeatPositions.
 * Both SetKind and Clear change the kinds and then redraw from the seat last given.
 */
#include "table/player_kinds.h"

#include "engine/game_state.h"
#include "table/icon_image.h"
#include "table/seat_view.h"
#include "table/table_layout.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

TableIcon IconOf(SeatKind kind) {
    switch (kind) {
        case SeatKind::Human:
            return TableIcon::Human;
        case SeatKind::Computer:
            return TableIcon::Computer;
        case SeatKind::Free:
            break;
    }
    return TableIcon::None;
}

}  // namespace

PlayerKinds::PlayerKinds(QWidget* table) : QObject(table) {
    // Entries 0 and 1 of the icon array stay null, as the local position has no icon.
    for (int p = 2; p <= 4; ++p) {
        const layout::Place& place = layout::kPlayerKindIcons[static_cast<std::size_t>(p)];
        auto* icon = new IconImage(table);
        icon->setObjectName(QString("PlayerType%1").arg(p));
        PlaceInTwips(icon, {place.left, place.top, layout::kSmallIconSize, layout::kSmallIconSize});
        icons_[static_cast<std::size_t>(p)] = icon;
    }
}

void PlayerKinds::SetKind(int seat, SeatKind kind) {
    // Seat 0 and numbers past the last seat are ignored, so they never reach the array.
    if (seat < 1 || seat > kPlayerSeats) return;
    kinds_[static_cast<std::size_t>(seat)] = kind;
    ShowFromSeat(mySeat_);
}

void PlayerKinds::ShowFromSeat(int mySeat) {
    mySeat_ = mySeat;
    const std::array<int, 5> positions = SeatPositions(mySeat);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const int position = positions[static_cast<std::size_t>(seat)];
        // Position 1 has a null icon, which the lines below would dereference.
        if (position == 1) continue;
        IconImage* icon = Icon(position);
        icon->SetIcon(IconOf(kinds_[static_cast<std::size_t>(seat)]));
        // A seat without a known kind hides its icon instead of leaving an empty one in view.
        icon->setVisible(icon->Icon() != TableIcon::None);
        icon->raise();
    }
}

void PlayerKinds::Clear() {
    kinds_.fill(SeatKind::Free);
    ShowFromSeat(mySeat_);
}

}  // namespace trumbello
