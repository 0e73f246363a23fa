/*
 * Draws the trick in the middle of the table from a game state it only reads, so Attach must come
 * before anything that turns a seat into a screen position. Pictures reach the holders through
 * SetPicture, where 0 empties one. At a trick's end EnableLastTrick(true) keeps a copy of the
 * cards with their leader and winner, and ToggleLastTrick then switches the same four holders
 * between that copy and the live trick.
 */
#include "table/trick_area.h"

#include <QPushButton>
#include <algorithm>

#include "engine/game_state.h"
#include "engine/trick_play.h"
#include "table/card_image.h"
#include "table/seat_view.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

constexpr int kSweepStep = 500;
// Indexed by screen position, 1 to 4, so slot 0 is only a filler. The macro merely marks the texts
// for translation; tr() in the constructor looks them up.
constexpr std::array<const char*, 5> kPlaces{
    "", QT_TRANSLATE_NOOP("trumbello::TrickArea", "Your card"),
    QT_TRANSLATE_NOOP("trumbello::TrickArea", "North's card"),
    QT_TRANSLATE_NOOP("trumbello::TrickArea", "West's card"),
    QT_TRANSLATE_NOOP("trumbello::TrickArea", "East's card")};

}  // namespace

TrickArea::TrickArea(CardPictures& pictures, QWidget* table) : QObject(table), pictures_(pictures) {
    using namespace layout;
    for (int p = 1; p <= 4; ++p) {
        auto* holder = new CardImage(table);
        PlaceInTwips(holder, {kHolders[p].left, kHolders[p].top, kHolderWidth, kHolderHeight});
        // Clicks go through a holder to whatever lies beneath it.
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        holder->setAccessibleDescription(tr(kPlaces[static_cast<std::size_t>(p)]));
        holders_[static_cast<std::size_t>(p)] = holder;
    }
    lastTrickButton_ = TableButton(tr("Last Trick"), kLastTrickButton, kSideButtonWidth, table);
    lastTrickButton_->setObjectName(QStringLiteral("lastTrickButton"));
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

// Shows card, empty, card, empty with a pause after each, four pauses in all, and leaves the card
// showing.
void TrickArea::Flash(int position, Card card) {
    for (int blink = 0; blink < 2; ++blink) {
        SetPicture(position, card);
        HoldInput(pace_.BlinkMilliseconds);
        SetPicture(position, 0);
        HoldInput(pace_.BlinkMilliseconds);
    }
    SetPicture(position, card);
}

void TrickArea::Collect(int winnerPosition) {
    // Read once before the slides: the winner's holder stays still, so the target holds for the
    // other three.
    const QPoint target = Holder(winnerPosition)->pos();
    for (int p = 1; p <= 4; ++p) {
        if (p == winnerPosition) continue;
        Holder(p)->raise();
        MoveCard(Holder(p), target, speed_, kSweepStep, pace_);
    }
    for (int p = 1; p <= 4; ++p) {
        // Emptied before it goes back, so that no card is seen jumping from the winner to its old
        // place.
        SetPicture(p, 0);
        ReturnToPlace(Holder(p));
    }
}

void TrickArea::EnableLastTrick(bool enabled) {
    lastTrickButton_->setEnabled(enabled);
    MarkLastTrick(false);
    if (!enabled) lastTrickButton_->setText(tr("Last Trick"));
    if (enabled) KeepLastTrick();
}

// While the finished trick still lies on the table its leader and winner are
// known; a trick that arrives afterwards (a client's trick result) keeps the
// marks taken for the same cards, or knows only its winner, who leads next.
void TrickArea::KeepLastTrick() {
    const GameState& state = State();
    if (state.TrickCards == state.LastTrick) {
        lastLeader_ = state.TrickLeader;
        lastWinner_ = TrickWinnerSoFar(state);
    } else if (lastTrick_ != state.LastTrick) {
        lastLeader_ = 0;
        lastWinner_ = state.TrickLeader;
    }
    // Set last, because the test above compares with the cards kept before.
    lastTrick_ = state.LastTrick;
}

void TrickArea::MarkLastTrick(bool shown) {
    for (int p = 1; p <= 4; ++p) Holder(p)->SetBadge({});
    if (!shown) return;
    for (int seat = 1; seat <= 4; ++seat) {
        QStringList marks;
        // Seats start at 1, so a leader or winner of 0 marks nobody. A seat that did both reads
        // "led, won"; one that did neither gets an empty badge.
        if (seat == lastLeader_) marks.append(tr("led"));
        if (seat == lastWinner_) marks.append(tr("won"));
        Holder(Position(seat))->SetBadge(marks.join(", "));
    }
}

void TrickArea::ToggleLastTrick() {
    // The button's label is the only record of which trick is showing: "Done" means the previous
    // one.
    if (lastTrickButton_->text() != tr("Done")) {
        lastTrickButton_->setText(tr("Done"));
        // Slot 0 belongs to no seat and is skipped. If any seat has no card, as before the first
        // trick when all are 0, the label goes back and the button is turned off instead of
        // showing part of a trick.
        if (std::any_of(lastTrick_.begin() + 1, lastTrick_.end(), [](int c) { return c <= 0; })) {
            lastTrickButton_->setText(tr("Last Trick"));
            lastTrickButton_->setEnabled(false);
            return;
        }
        for (int seat = 1; seat <= 4; ++seat)
            SetPicture(Position(seat), lastTrick_[static_cast<std::size_t>(seat)]);
        MarkLastTrick(true);
        return;
    }
    lastTrickButton_->setText(tr("Last Trick"));
    MarkLastTrick(false);
    for (int seat = 1; seat <= 4; ++seat) {
        const Card card = State().TrickCards[seat];
        SetPicture(Position(seat), card > 0 ? card : 0);
    }
    // The previous trick's pictures also replaced the turn marker, so the card back is put on the
    // current seat again, unless that seat has already played.
    if (State().Stage.InPlay() && State().TrickCards[State().CurrentSeat] <= 0) {
        SetPicture(Position(State().CurrentSeat), State().CardBackImage);
    }
}

}  // namespace trumbello
