// The local hand, its input, the bid panel and the card animations.

#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "engine/bid_options.h"
#include "engine/game_state.h"
#include "table/card_image.h"
#include "table/form_main.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

// Draws the local player's thirteen cards and turns clicks into choices, with one tag per slot as
// the shared state: clicks, the bid panel and the animations change tags, and ShowHand draws from
// them. A click raises a card, a double click or PlaySelected emits cardChosen, and FlyOwnCard
// later carries the card to holder 1 and closes up the row. The slides and blinks wait inside
// Pause, so a caller goes on only once the movement has been shown.
constexpr int kFrameMilliseconds = 16;

}  // namespace

void FormMain::ShowHand() {
    const bool spectator = State().MySeat > 4;
    for (int slot = 0; slot < 13; ++slot) {
        CardImage* image = hand_[static_cast<std::size_t>(slot)];
        // Raising in slot order leaves each card above its left neighbour where the two overlap.
        image->raise();
        // A spectator's seat number lies above 4, so it is not used to index Hands; card stays 0
        // and the back is drawn.
        const Card card = spectator ? 0 : State().Hands[State().MySeat][slot];
        const CardTag tag = Tag(slot);
        if (spectator || tag == CardTag::FaceDown) {
            image->SetPicture(State().CardBackImage,
                              PictureFor(State().CardBackImage, image->size()));
            image->setEnabled(false);
            image->show();
        } else if (tag == CardTag::Flying || tag == CardTag::Played || card <= 0) {
            // Cards already played and empty slots look the same: no picture, hidden.
            image->SetPicture(0, QPixmap());
            image->hide();
        } else {
            image->SetPicture(card, PictureFor(card, image->size()));
            image->setEnabled(true);
            image->show();
        }
    }
}

void FormMain::ResetHandTags() {
    tags_.fill(CardTag::InHand);
    ShowHand();
}

void FormMain::SetHandFaceDown() {
    // Changes the tags alone; the backs appear at the next ShowHand.
    tags_.fill(CardTag::FaceDown);
}

void FormMain::SetHandFaceUp() {
    for (int slot = 0; slot < 13; ++slot) {
        CardTag& tag = tags_[static_cast<std::size_t>(slot)];
        // Flying and Played tags are left as they are, so cards already played stay hidden when
        // the hand is turned up.
        if (tag == CardTag::FaceDown || tag == CardTag::Selected) tag = CardTag::InHand;
        PlaceCard(slot, layout::kHandTop);
    }
    ShowHand();
}

void FormMain::PlaceCard(int slot, int top) {
    hand_[static_cast<std::size_t>(slot)]->move(
        TwipsPoint(layout::kHandLeft + layout::kHandStep * slot, top));
}

void FormMain::ResetHandRow() {
    for (int slot = 0; slot < 13; ++slot) {
        PlaceCard(slot, layout::kHandTop);
        hand_[static_cast<std::size_t>(slot)]->raise();
    }
    // The next shift starts again from the left edge.
    shiftOrigin_ = layout::kHandLeft;
}

void FormMain::EnableCardInput() {
    handInProgress_ = true;
}

void FormMain::RaiseCard(int slot) {
    QWidget* card = hand_[static_cast<std::size_t>(slot)];
    // Only the height changes, because ShiftHand may have moved the card away from its slot's own
    // column.
    card->move(card->x(), Px(layout::kRaisedTop));
}

void FormMain::LowerAllCards() {
    for (int slot = 0; slot < 13; ++slot) {
        CardTag& tag = tags_[static_cast<std::size_t>(slot)];
        if (tag == CardTag::Selected) tag = CardTag::InHand;
        QWidget* card = hand_[static_cast<std::size_t>(slot)];
        card->move(card->x(), Px(layout::kHandTop));
    }
}

void FormMain::ShowCardBackInPlace(int slot) {
    CardImage* image = hand_[static_cast<std::size_t>(slot)];
    image->SetPicture(State().CardBackImage, PictureFor(State().CardBackImage, image->size()));
}

void FormMain::ClickCard(int slot) {
    if (!handInProgress_ || State().ReceivedShown) return;
    CardTag& tag = tags_[static_cast<std::size_t>(slot)];
    // Counted before the click changes a tag: with a PassCount of 3 and three cards raised, 3 >= 3
    // ignores a fourth, while a raised card can still be lowered.
    const int selected =
        static_cast<int>(std::count(tags_.begin(), tags_.end(), CardTag::Selected));
    if (tag == CardTag::Selected) {
        tag = CardTag::InHand;
        // PlaceCard also puts the card back in its slot's own column, so ShiftHand must follow to
        // close the row up again.
        PlaceCard(slot, layout::kHandTop);
        ShiftHand(false);
        return;
    }
    if (passButton_->isVisible()) {
        if (tag != CardTag::InHand || selected >= State().Rules.PassCount) return;
    } else {
        // Outside passing only one card may be up. `tag` is a reference, so the test below sees
        // the tag as LowerAllCards left it; clicking a played card still lowers the others.
        LowerAllCards();
        ShiftHand(false);
        if (tag != CardTag::InHand) return;
    }
    tag = CardTag::Selected;
    QWidget* card = hand_[static_cast<std::size_t>(slot)];
    card->move(card->x(), Px(layout::kRaisedTop));
}

void FormMain::DoubleClickCard(int slot) {
    if (Tag(slot) != CardTag::Selected) return;
    emit cardChosen(slot);
}

void FormMain::PlaySelected() {
    if (!handInProgress_) return;
    for (int slot = 0; slot < 13; ++slot) {
        if (Tag(slot) == CardTag::Selected && hand_[static_cast<std::size_t>(slot)]->isEnabled()) {
            emit cardChosen(slot);
            // One card at most is played, even if several are raised.
            break;
        }
    }
}

// The remaining cards close up under the trick, unless shifting is off.
void FormMain::ShiftHand(bool advance) {
    if (advance) {
        // The row's left edge moves 150 twips with each card played and returns to the start once
        // it passes 4260.
        shiftOrigin_ += 150;
        if (shiftOrigin_ > 4260) shiftOrigin_ = layout::kHandLeft;
    }
    // k counts just the cards in hand, so gaps close: with slots 0, 2 and 5 left they take columns
    // 0, 1 and 2. A raised card takes no column and stays where it is.
    int k = 0;
    for (int slot = 0; slot < 13; ++slot) {
        const CardTag tag = Tag(slot);
        QWidget* card = hand_[static_cast<std::size_t>(slot)];
        if (tag == CardTag::InHand && !shiftingDisabled_) {
            card->move(Px(shiftOrigin_ + layout::kHandStep * k++), card->y());
        }
        // Done even when shifting is off, so a card that has flown ends as Played either way.
        if (tag == CardTag::Flying) tags_[static_cast<std::size_t>(slot)] = CardTag::Played;
    }
}

void FormMain::OpenBidPanel() {
    const BidOptions options = BidOptionsOfTurn(State());
    // Keeps the trick's cards from covering the panel.
    for (int p = 1; p <= 4; ++p) holders_[static_cast<std::size_t>(p)]->lower();
    bidList_->clear();
    for (const std::string& entry : options.List) bidList_->addItem(QText(entry));
    // The list can be used only after ShowCards; until then the buttons follow the FaceDown
    // options.
    bidList_->setEnabled(false);
    for (std::size_t i = 0; i < kBidButtons; ++i) bidButtons_[i]->setEnabled(options.FaceDown[i]);
    bidShape_->resize(bidShape_->width(), Px(layout::kBidShapeHeight));
    bidList_->setCurrentIndex(0);
    bidShape_->show();
    // The background goes up first, then the controls, or it would cover them.
    bidShape_->raise();
    bidList_->show();
    bidList_->raise();
    for (QPushButton* button : bidButtons_) {
        button->show();
        button->raise();
    }
    showCards_->setEnabled(true);
    showCards_->show();
    showCards_->raise();
    if (options.OpensWithCardsShown()) ShowCards();
}

void FormMain::ShowCards() {
    const BidOptions options = BidOptionsOfTurn(State());
    showCards_->setEnabled(false);
    showCards_->hide();
    bidList_->setEnabled(true);
    for (std::size_t i = 0; i < kBidButtons; ++i) bidButtons_[i]->setEnabled(options.FaceUp[i]);
    for (const int i : {1, 2, 3, 4}) bidButtons_[static_cast<std::size_t>(i)]->hide();
    bidShape_->resize(bidShape_->width(), Px(layout::kBidShapeShownHeight));
    SetHandFaceUp();
}

void FormMain::CloseBidPanel() {
    bidShape_->hide();
    showCards_->hide();
    bidList_->hide();
    for (QPushButton* button : bidButtons_) button->hide();
}

void FormMain::Pause(int milliseconds) {
    // A nested event loop keeps timers and painting running during the wait. User input and socket
    // events are held back until later, so no click or packet is handled in the middle of an
    // animation.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

// Moves the widget in steps of `stepTwips` toward the target, each step shown
// for one frame; it may stop short of the target by less than a step.
void FormMain::SlideTo(QWidget* widget, QPoint target, int stepTwips) {
    const QPoint start = widget->pos();
    const int dx = Twips(target.x() - start.x());
    const int dy = Twips(target.y() - start.y());
    // The longer axis sets the number of steps. For 1500 by 600 twips and a step of 600, i is 0,
    // 600 and 1200, so t ends at 0.8; callers must not count on the exact target being reached.
    const int n = std::max(std::abs(dx), std::abs(dy));
    // With n at 0 the loop is skipped, which also avoids dividing by zero.
    for (int i = 0; n > 0 && i <= n; i += stepTwips) {
        const double t = static_cast<double>(i) / n;
        widget->move(start.x() + static_cast<int>(std::floor(t * Px(dx) + 0.5)),
                     start.y() + static_cast<int>(std::floor(t * Px(dy) + 0.5)));
        Pause(kFrameMilliseconds);
    }
}

void FormMain::FlyOwnCard(int slot, Card card) {
    CardImage* image = hand_[static_cast<std::size_t>(slot)];
    const QPoint target = holders_[1]->pos();
    if (animation_ == Animation::Off) {
        image->move(target);
    } else {
        image->raise();
        SlideTo(image, target, animation_ == Animation::Regular ? 600 : 1200);
    }
    image->hide();
    // Tagged before anything redraws the hand, so ShowHand keeps the card hidden; ShiftHand below
    // turns the tag into Played.
    tags_[static_cast<std::size_t>(slot)] = CardTag::Flying;
    holders_[1]->show();
    ShowHolder(1, card);
    // The hidden image goes home, ready for the next deal.
    PlaceCard(slot, layout::kHandTop);
    ShiftHand(true);
}

void FormMain::FlashWinningCard(int seat, Card card) {
    const int position = Position(seat);
    for (int blink = 0; blink < 2; ++blink) {
        ShowHolder(position, card);
        Pause(blinkMilliseconds_);
        ShowHolder(position, 0);
        Pause(blinkMilliseconds_);
    }
    // Ends with the card showing, after two blinks of two pauses each.
    ShowHolder(position, card);
}

void FormMain::CollectTrick(int winner) {
    const int target = Position(winner);
    // Saved before anything moves, since the holders themselves travel. Positions run from 1 to 4
    // and index 0 is unused.
    std::array<QPoint, 5> places{};
    for (int p = 1; p <= 4; ++p)
        places[static_cast<std::size_t>(p)] = holders_[static_cast<std::size_t>(p)]->pos();
    for (int p = 1; p <= 4; ++p) {
        if (p == target) continue;
        CardImage* holder = holders_[static_cast<std::size_t>(p)];
        holder->raise();
        if (animation_ == Animation::Off) {
            holder->move(places[static_cast<std::size_t>(target)]);
        } else {
            SlideTo(holder, places[static_cast<std::size_t>(target)],
                    animation_ == Animation::Regular ? 500 : 1000);
        }
    }
    for (int p = 1; p <= 4; ++p) {
        // Emptied before it moves back, so the card is not seen jumping home.
        ShowHolder(p, 0);
        holders_[static_cast<std::size_t>(p)]->move(places[static_cast<std::size_t>(p)]);
    }
}

void FormMain::ToggleLastTrick() {
    // The button's text is the state: "Done" means the last trick is on show.
    if (lastTrickButton_->text() != "Done") {
        lastTrickButton_->setText("Done");
        // Index 0 belongs to no seat. If a seat has no card there is no full trick to show, so the
        // button is reset and disabled and the holders stay untouched.
        if (std::any_of(lastTrick_.begin() + 1, lastTrick_.end(), [](int c) { return c <= 0; })) {
            lastTrickButton_->setText("Last Trick");
            lastTrickButton_->setEnabled(false);
            return;
        }
        for (int seat = 1; seat <= 4; ++seat)
            ShowHolder(Position(seat), lastTrick_[static_cast<std::size_t>(seat)]);
        return;
    }
    lastTrickButton_->setText("Last Trick");
    for (int seat = 1; seat <= 4; ++seat) {
        // Back to the trick in play, read afresh from the state, so cards played in the meantime
        // appear.
        const Card card = State().TrickCards[seat];
        ShowHolder(Position(seat), card > 0 ? card : 0);
    }
    if (State().Stage >= 0 && State().TrickCards[State().CurrentSeat] <= 0) {
        // A card back marks the seat whose card is awaited.
        ShowHolder(Position(State().CurrentSeat), State().CardBackImage);
    }
}

}  // namespace trumbello
