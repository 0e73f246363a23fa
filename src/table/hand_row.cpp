/*
 * Draws a hand as a row of card images and turns mouse and keyboard input into a chosen card. The
 * tags decide what a slot of the player's own hand shows and accepts: Click leads to Raise, a
 * double-click emits cardChosen, and Fly takes a card out and has Shift close up the rest. Show
 * reads the attached state, so Attach has to come first. The keyboard calls share highlight_ and
 * use Choosable, so they follow the tags and the images.
 */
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

// A spectator's row: the watched hand's cards, each gone once it is played.
// A hidden hand (every entry gone) shows a back for each card the seats
// still hold after the tricks taken so far.
std::array<int, kHandSize> HandRow::WatchedPictures() const {
    std::array<int, kHandSize> pictures{};
    const bool hidden =
        std::none_of(watched_.begin(), watched_.end(), [](Card c) { return c > 0; });
    // With no entry above 0 the cards are not known, so only the number of backs is worked out:
    // with 13 cards to a hand and 4 tricks taken, the first 9 slots get a back and the last 4 stay
    // 0.
    if (hidden) {
        const int held = kHandSize - State().Stage.TricksTaken();
        std::fill_n(pictures.begin(), held, State().CardBackImage);
        return pictures;
    }
    std::transform(watched_.begin(), watched_.end(), pictures.begin(), [this](Card card) {
        // The test for a positive card comes first, as a -1 cast to an unsigned index would lie
        // far outside the set.
        const bool played =
            card > 0 && State().Client.PlayedCards.test(static_cast<std::size_t>(card));
        return played ? 0 : std::max(card, 0);
    });
    return pictures;
}

// The watched cards close up under the trick as the player's own do.
void HandRow::ShowWatched() {
    const std::array<int, kHandSize> pictures = WatchedPictures();
    const auto shown =
        std::count_if(pictures.begin(), pictures.end(), [](int p) { return p != 0; });
    // Each card gone moves the start one kShiftStep to the right: 9 of 13 shown put it 4 * 150 =
    // 600 twips right of kHandLeft.
    const int origin = layout::kHandLeft + kShiftStep * (kHandSize - static_cast<int>(shown));
    int k = 0;
    for (int slot = 0; slot < kHandSize; ++slot) {
        const int picture = pictures[static_cast<std::size_t>(slot)];
        CardImage* image = Image(slot);
        image->raise();
        ShowPicture(slot, picture);
        image->setEnabled(false);
        image->setVisible(picture != 0);
        if (picture != 0 && !shiftingDisabled_)
            MoveInTwips(image, {origin + layout::kHandStep * k++, layout::kHandTop});
    }
}

// The tag outranks the hand's entry: a flying or played card is hidden even while the state still
// holds its number, and a face-down one shows a back whatever its entry is.
void HandRow::ShowOwn() {
    for (int slot = 0; slot < 13; ++slot) {
        CardImage* image = Image(slot);
        image->raise();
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

void HandRow::Show() {
    if (State().MySeat > kPlayerSeats) {
        ShowWatched();
    } else {
        ShowOwn();
    }
    NameCards();
    // The redraw may have hidden or disabled the highlighted card, so the highlight is settled
    // last, without taking the focus.
    Highlight(highlight_, false);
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

// Flying and played cards keep their tags and so stay hidden. Place puts each image back at its
// unshifted spot, which also lowers a selected card.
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

// A card raised for the player to see (a hint, a received card) counts as chosen.
void HandRow::Raise(int slot) {
    // Only a card in hand becomes selected, but the image moves up whatever its tag. Its left edge
    // is read back so that a closed-up hand stays closed up.
    Tag& tag = tags_[static_cast<std::size_t>(slot)];
    if (tag == Tag::InHand) tag = Tag::Selected;
    CardImage* card = Image(slot);
    MoveInTwips(card, {TwipsPlaceOf(card).left(), layout::kRaisedTop});
    NameCards();
    Highlight(slot, HasFocus());
}

void HandRow::LowerAll() {
    for (int slot = 0; slot < 13; ++slot) {
        Tag& tag = tags_[static_cast<std::size_t>(slot)];
        if (tag == Tag::Selected) tag = Tag::InHand;
        CardImage* card = Image(slot);
        MoveInTwips(card, {TwipsPlaceOf(card).left(), layout::kHandTop});
    }
    NameCards();
}

void HandRow::ShowBackInPlace(int slot) {
    ShowPicture(slot, State().CardBackImage);
}

// One card is selected to play; while passing, up to the pass count.
void HandRow::Click(int slot) {
    if (!inProgress_ || State().ReceivedShown) return;
    Highlight(slot, false);
    Tag& tag = tags_[static_cast<std::size_t>(slot)];
    // Counted before this click takes effect: with a pass count of 3 the third card finds 2
    // selected and goes up, a fourth finds 3 and is refused.
    const auto selected = std::count(tags_.begin(), tags_.end(), Tag::Selected);
    if (tag == Tag::Selected) {
        // The tag is set first because Shift moves and counts only cards in hand, and Shift has to
        // follow Place, which returns the card to its unshifted spot.
        tag = Tag::InHand;
        Place(slot, layout::kHandTop);
        Shift(false);
        NameCards();
        return;
    }
    if (passing_) {
        if (tag != Tag::InHand || selected >= State().Rules.PassCount) return;
    } else {
        LowerAll();
        Shift(false);
        if (tag != Tag::InHand) return;
    }
    Raise(slot);
}

// The card is played whether the click before the double-click raised or lowered it.
void HandRow::DoubleClick(int slot) {
    const Tag tag = TagOf(slot);
    if (!inProgress_ || passing_ || (tag != Tag::Selected && tag != Tag::InHand)) return;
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
    // The origin moves 150 twips for each card gone and starts again at kHandLeft once past
    // kLastShiftOrigin. It advances even while shifting is off.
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

void HandRow::Fly(int slot, QPoint target, AnimationSpeed speed, const GamePace& pace) {
    CardImage* image = Image(slot);
    // Read before the hide below, which would take the focus from the card. The highlight goes to
    // a card on the right, else to one on the left; with no other card left it stays, and
    // Highlighted gives -1.
    const bool focused = image->hasFocus();
    const int next = Next(slot, 1) >= 0 ? Next(slot, 1) : Next(slot, -1);
    if (next >= 0) Highlight(next, focused);
    if (speed != AnimationSpeed::Off) image->raise();
    MoveCard(image, target, speed, kFlightStep, pace);
    // Hidden before it is put back at its slot, or it would be seen jumping from the trick to the
    // hand.
    image->hide();
    tags_[static_cast<std::size_t>(slot)] = Tag::Flying;
    Place(slot, layout::kHandTop);
    Shift(true);
}

bool HandRow::Choosable(int slot) const {
    if (slot < 0 || slot >= 13) return false;
    const Tag tag = TagOf(slot);
    const CardImage* image = Image(slot);
    return (tag == Tag::InHand || tag == Tag::Selected) && !image->isHidden() && image->isEnabled();
}

int HandRow::Next(int slot, int step) const {
    // The search starts beside `slot`, so 13 with -1 begins at the last card and -1 with 1 at the
    // first. A step of 2 from slot 3 tries 5, 7, 9 and 11. The step must not be 0.
    for (int next = slot + step; next >= 0 && next < 13; next += step) {
        if (Choosable(next)) return next;
    }
    return -1;
}

int HandRow::Highlighted() const {
    return Choosable(highlight_) ? highlight_ : -1;
}

bool HandRow::HasFocus() const {
    return std::any_of(images_.begin(), images_.end(), [](CardImage* c) { return c->hasFocus(); });
}

bool HandRow::Highlight(int slot, bool focus) {
    if (!Choosable(slot)) {
        const int right = Next(slot, 1);
        slot = right >= 0 ? right : Next(slot, -1);
    }
    if (slot < 0) return false;
    highlight_ = slot;
    // The hand is a single Tab stop: StrongFocus takes Tab and clicks, ClickFocus only clicks.
    for (int other = 0; other < 13; ++other) {
        Image(other)->setFocusPolicy(other == slot ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (focus) Image(slot)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool HandRow::FocusHand() {
    return Highlight(highlight_, true);
}

void HandRow::MoveHighlight(int step) {
    // Without the focus, a key press only brings it to the highlighted card; moving starts with
    // the next.
    if (!HasFocus() || !Choosable(highlight_)) {
        FocusHand();
        return;
    }
    const int next = Next(highlight_, step);
    Highlight(next >= 0 ? next : highlight_, true);
}

void HandRow::HighlightEnd(bool last) {
    const int end = last ? Next(13, -1) : Next(-1, 1);
    if (end >= 0) Highlight(end, true);
}

void HandRow::ToggleHighlighted() {
    if (Choosable(highlight_)) Click(highlight_);
}

void HandRow::PlayHighlighted() {
    if (Choosable(highlight_)) DoubleClick(highlight_);
}

void HandRow::NameCards() {
    for (int slot = 0; slot < 13; ++slot) {
        Image(slot)->SetNote(TagOf(slot) == Tag::Selected ? "raised" : QString());
    }
}

}  // namespace trumbello
