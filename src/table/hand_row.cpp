#include "table/hand_row.h"

#include <algorithm>

#include "engine/game_state.h"
#include "table/card_image.h"
#include "table/table_layout.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

constexpr int kShiftStep = 150;
constexpr int kLastShiftOrigin = 4260;
constexpr int kFlightStep = 600;

}  // namespace

HandRow::HandRow(CardPictures& pictures, QWidget* table)
    : QObject(table), pictures_(pictures), shiftOrigin_(layout::kHandLeft) {
    for (int slot = 0; slot < 13; ++slot) {
        auto* card = new CardImage(table);
        images_[static_cast<std::size_t>(slot)] = card;
        Place(slot, layout::kHandTop);
        connect(card, &CardImage::clicked, this, [this, slot] { Click(slot); });
        connect(card, &CardImage::doubleClicked, this, [this, slot] { DoubleClick(slot); });
    }
}

QList<int> HandRow::SelectedSlots() const {
    QList<int> selected;
    for (int slot = 0; slot < 13; ++slot) {
        if (TagOf(slot) == Tag::Selected) selected.append(slot);
    }
    return selected;
}

void HandRow::ShowPicture(int slot, int picture) {
    Image(slot)->ShowFrom(pictures_, picture);
}

void HandRow::Show() {
    const bool spectator = State().MySeat > 4;
    for (int slot = 0; slot < 13; ++slot) {
        CardImage* image = Image(slot);
        image->raise();
        if (spectator) {
            const Card watched = watched_[static_cast<std::size_t>(slot)];
            ShowPicture(slot, watched > 0 ? watched : State().CardBackImage);
            image->setEnabled(false);
            image->show();
            continue;
        }
        const Card card = State().Hands[State().MySeat][slot];
        const Tag tag = TagOf(slot);
        if (tag == Tag::FaceDown) {
            ShowPicture(slot, State().CardBackImage);
            image->setEnabled(false);
            image->show();
        } else if (tag == Tag::Flying || tag == Tag::Played || card <= 0) {
            ShowPicture(slot, 0);
            image->hide();
        } else {
            ShowPicture(slot, card);
            image->setEnabled(true);
            image->show();
        }
    }
}

void HandRow::ShowWatched(const std::array<Card, kHandSize>& cards) {
    watched_ = cards;
    Show();
}

void HandRow::ResetTags() {
    tags_.fill(Tag::InHand);
    Show();
}

void HandRow::SetFaceDown() {
    tags_.fill(Tag::FaceDown);
}

void HandRow::SetFaceUp() {
    for (int slot = 0; slot < 13; ++slot) {
        Tag& tag = tags_[static_cast<std::size_t>(slot)];
        if (tag == Tag::FaceDown || tag == Tag::Selected) tag = Tag::InHand;
        Place(slot, layout::kHandTop);
    }
    Show();
}

void HandRow::Place(int slot, int top) {
    PlaceInTwips(Image(slot), {layout::kHandLeft + layout::kHandStep * slot, top,
                               layout::kCardWidth, layout::kCardHeight});
}

void HandRow::ResetRow() {
    for (int slot = 0; slot < 13; ++slot) {
        Place(slot, layout::kHandTop);
        Image(slot)->raise();
    }
    shiftOrigin_ = layout::kHandLeft;
}

void HandRow::Clear() {
    tags_.fill(Tag::None);
    watched_.fill(0);
    ResetRow();
    for (CardImage* card : images_) card->hide();
}

void HandRow::Raise(int slot) {
    CardImage* card = Image(slot);
    MoveInTwips(card, {TwipsPlaceOf(card).left(), layout::kRaisedTop});
}

void HandRow::LowerAll() {
    for (int slot = 0; slot < 13; ++slot) {
        Tag& tag = tags_[static_cast<std::size_t>(slot)];
        if (tag == Tag::Selected) tag = Tag::InHand;
        CardImage* card = Image(slot);
        MoveInTwips(card, {TwipsPlaceOf(card).left(), layout::kHandTop});
    }
}

void HandRow::ShowBackInPlace(int slot) {
    ShowPicture(slot, State().CardBackImage);
}

// One card is selected to play; while passing, up to the pass count.
void HandRow::Click(int slot) {
    if (!inProgress_ || State().ReceivedShown) return;
    Tag& tag = tags_[static_cast<std::size_t>(slot)];
    const auto selected = std::count(tags_.begin(), tags_.end(), Tag::Selected);
    if (tag == Tag::Selected) {
        tag = Tag::InHand;
        Place(slot, layout::kHandTop);
        Shift(false);
        return;
    }
    if (passing_) {
        if (tag != Tag::InHand || selected >= State().Rules.PassCount) return;
    } else {
        LowerAll();
        Shift(false);
        if (tag != Tag::InHand) return;
    }
    tag = Tag::Selected;
    Raise(slot);
}

void HandRow::DoubleClick(int slot) {
    if (TagOf(slot) != Tag::Selected) return;
    emit cardChosen(slot);
}

void HandRow::PlaySelected() {
    if (!inProgress_) return;
    for (int slot = 0; slot < 13; ++slot) {
        if (TagOf(slot) == Tag::Selected && Image(slot)->isEnabled()) {
            emit cardChosen(slot);
            return;
        }
    }
}

// The remaining cards close up under the trick, unless shifting is off.
void HandRow::Shift(bool advance) {
    if (advance) {
        shiftOrigin_ += kShiftStep;
        if (shiftOrigin_ > kLastShiftOrigin) shiftOrigin_ = layout::kHandLeft;
    }
    int k = 0;
    for (int slot = 0; slot < 13; ++slot) {
        const Tag tag = TagOf(slot);
        CardImage* card = Image(slot);
        if (tag == Tag::InHand && !shiftingDisabled_) {
            MoveInTwips(card, {shiftOrigin_ + layout::kHandStep * k++, TwipsPlaceOf(card).top()});
        }
        if (tag == Tag::Flying) tags_[static_cast<std::size_t>(slot)] = Tag::Played;
    }
}

void HandRow::Fly(int slot, QPoint target, AnimationSpeed speed) {
    CardImage* image = Image(slot);
    if (speed != AnimationSpeed::Off) image->raise();
    MoveCard(image, target, speed, kFlightStep);
    image->hide();
    tags_[static_cast<std::size_t>(slot)] = Tag::Flying;
    Place(slot, layout::kHandTop);
    Shift(true);
}

}  // namespace trumbello
