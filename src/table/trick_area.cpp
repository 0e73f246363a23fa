#include "table/trick_area.h"

#include <QPushButton>
#include <algorithm>

#include "engine/game_state.h"
#include "table/card_image.h"
#include "table/seat_view.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

constexpr int kSweepStep = 500;

}  // namespace

TrickArea::TrickArea(CardPictures& pictures, QWidget* table) : QObject(table), pictures_(pictures) {
    using namespace layout;
    for (int p = 1; p <= 4; ++p) {
        auto* holder = new CardImage(table);
        PlaceInTwips(holder, {kHolders[p].left, kHolders[p].top, kHolderWidth, kHolderHeight});
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        holders_[static_cast<std::size_t>(p)] = holder;
    }
    lastTrickButton_ = TableButton("Last Trick", kLastTrickButton, kSideButtonWidth, table);
    connect(lastTrickButton_, &QPushButton::clicked, this, &TrickArea::ToggleLastTrick);
}

int TrickArea::Position(int seat) const {
    return SeatPositions(State().MySeat)[static_cast<std::size_t>(seat)];
}

void TrickArea::SetPicture(int position, int picture) {
    Holder(position)->ShowFrom(pictures_, picture);
}

void TrickArea::Show(int position, int picture) {
    Holder(position)->show();
    SetPicture(position, picture);
}

void TrickArea::ClearPictures() {
    for (int p = 1; p <= 4; ++p) SetPicture(p, 0);
}

void TrickArea::ShowAll(int picture) {
    for (int p = 1; p <= 4; ++p) Show(p, picture);
}

void TrickArea::HideAll() {
    for (int p = 1; p <= 4; ++p) Holder(p)->hide();
}

void TrickArea::Lower() {
    for (int p = 1; p <= 4; ++p) Holder(p)->lower();
}

void TrickArea::Flash(int position, Card card) {
    for (int blink = 0; blink < 2; ++blink) {
        SetPicture(position, card);
        HoldInput(blinkMilliseconds_);
        SetPicture(position, 0);
        HoldInput(blinkMilliseconds_);
    }
    SetPicture(position, card);
}

void TrickArea::Collect(int winnerPosition) {
    const QPoint target = Holder(winnerPosition)->pos();
    for (int p = 1; p <= 4; ++p) {
        if (p == winnerPosition) continue;
        Holder(p)->raise();
        MoveCard(Holder(p), target, speed_, kSweepStep);
    }
    for (int p = 1; p <= 4; ++p) {
        SetPicture(p, 0);
        ReturnToPlace(Holder(p));
    }
}

void TrickArea::EnableLastTrick(bool enabled) {
    lastTrickButton_->setEnabled(enabled);
    if (!enabled) lastTrickButton_->setText("Last Trick");
    if (enabled) lastTrick_ = State().LastTrick;
}

void TrickArea::ToggleLastTrick() {
    if (lastTrickButton_->text() != "Done") {
        lastTrickButton_->setText("Done");
        if (std::any_of(lastTrick_.begin() + 1, lastTrick_.end(), [](int c) { return c <= 0; })) {
            lastTrickButton_->setText("Last Trick");
            lastTrickButton_->setEnabled(false);
            return;
        }
        for (int seat = 1; seat <= 4; ++seat)
            SetPicture(Position(seat), lastTrick_[static_cast<std::size_t>(seat)]);
        return;
    }
    lastTrickButton_->setText("Last Trick");
    for (int seat = 1; seat <= 4; ++seat) {
        const Card card = State().TrickCards[seat];
        SetPicture(Position(seat), card > 0 ? card : 0);
    }
    if (State().Stage >= 0 && State().TrickCards[State().CurrentSeat] <= 0) {
        SetPicture(Position(State().CurrentSeat), State().CardBackImage);
    }
}

}  // namespace trumbello
