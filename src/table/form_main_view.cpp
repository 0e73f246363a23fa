// The table window as the engine sees it: every visible effect of the game,
// handed to the part that shows it, with seats turned into screen positions.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

#include "engine/bid_text.h"
#include "engine/game_state.h"
#include "table/bid_panel.h"
#include "table/button_row.h"
#include "table/card_image.h"
#include "table/chat_area.h"
#include "table/chat_log.h"
#include "table/connection_indicator.h"
#include "table/fitting_label.h"
#include "table/form_main.h"
#include "table/hand_report.h"
#include "table/notice_window.h"
#include "table/pass_panel.h"
#include "table/player_kinds.h"
#include "table/score_boxes.h"
#include "table/score_windows.h"
#include "table/seat_boxes.h"
#include "table/seat_view.h"
#include "table/sound_player.h"
#include "table/spectator_eye.h"
#include "table/table_colours.h"
#include "table/trick_area.h"
#include "ui/qt_text.h"

namespace trumbello {

// Maps a seat number to the place where it is drawn as seen from State().MySeat. The seat is an
// unchecked index, so it has to be a valid one. The answer holds for the current MySeat: whatever
// was drawn under an earlier one has to be placed again.
int FormMain::Position(int seat) const {
    return SeatPositions(State().MySeat)[static_cast<std::size_t>(seat)];
}

// With partners a team's score is kept in the box of its colour.
int FormMain::ScoreBoxOf(int seat) const {
    // Seats 1 and 2 share box 0 and seats 3 and 4 box 1; without partners seat 3 has box 2. The
    // box follows the seat and not its screen position, so it stays the same whatever seat sits at
    // the bottom.
    return State().Partners() ? (seat <= 2 ? 0 : 1) : seat - 1;
}

CardImage* FormMain::Holder(int position) const {
    return trick_->Holder(position);
}

TableShape* FormMain::BidMarker(int position) const {
    return seats_->BidMarker(position);
}

QLabel* FormMain::BidLine(int position) const {
    return seats_->BidLine(position);
}

QLabel* FormMain::SeatName(int position) const {
    return seats_->Name(position);
}

TableShape* FormMain::SeatPlate(int position) const {
    return seats_->Plate(position);
}

int FormMain::TurnPlate() const {
    return seats_->TurnMarked();
}

TableShape* FormMain::ScoreBox(int box) const {
    return scoreBoxes_->Score(box);
}

// Qt keeps override cursors on a stack: Busy pushes one and the other values pop one. Calls must
// therefore come in pairs, and two Busy calls need two releases before the normal pointer is back.
void FormMain::SetBusyPointer(Pointer pointer) {
    if (pointer == Pointer::Busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

void FormMain::PlaySoundEvent(std::string_view name) {
    sounds_.Play(QText(name));
}

void FormMain::ShowHand() {
    hand_->Show();
}

void FormMain::ResetHandTags() {
    hand_->ResetTags();
}

void FormMain::SetHandFaceDown() {
    hand_->SetFaceDown();
}

void FormMain::SetHandFaceUp() {
    hand_->SetFaceUp();
}

void FormMain::ResetHandRow() {
    hand_->ResetRow();
}

void FormMain::EnableCardInput() {
    hand_->EnableInput();
}

void FormMain::RaiseCard(int slot) {
    hand_->Raise(slot);
}

void FormMain::LowerAllCards() {
    hand_->LowerAll();
}

void FormMain::ShowCardBackInPlace(int slot) {
    hand_->ShowBackInPlace(slot);
}

// Holder 1 receives the own card whatever the own seat number is, so Position is not asked. Its
// place is the target of the flight, and the holder is given the card after the call to Fly.
void FormMain::FlyOwnCard(int slot, Card card) {
    hand_->Fly(slot, trick_->Holder(1)->pos(), animation_, pace_);
    trick_->Show(1, card);
}

void FormMain::ShowTrickPicture(int seat, int picture) {
    // A seat outside 1 to 4 shows nothing; the test has to come before Position, which would use
    // the number as an index.
    if (seat < 1 || seat > 4) return;
    trick_->Show(Position(seat), picture);
}

void FormMain::ClearTurnMarkers() {
    trick_->ClearPictures();
}

void FormMain::FlashWinningCard(int seat, Card card) {
    trick_->Flash(Position(seat), card);
}

void FormMain::CollectTrick(int winner) {
    trick_->Collect(Position(winner));
}

void FormMain::EnableLastTrick(bool enabled) {
    trick_->EnableLastTrick(enabled);
}

// The place follows the screen position but the colour follows the seat, so a player or team keeps
// its colour from whichever seat the table is seen.
void FormMain::ShowBidMarker(int seat, std::string_view bid, int fontSize) {
    seats_->ShowBidMarker(Position(seat), QText(bid), fontSize,
                          SeatColour(seat, State().Partners()));
}

void FormMain::HideBidMarkers() {
    seats_->HideBidMarkers();
}

void FormMain::SetBidLabel(int seat, std::string_view text) {
    seats_->SetBidLine(Position(seat), QText(text));
}

void FormMain::OpenBidPanel() {
    trick_->Lower();
    bidPanel_->Open();
    // The panel opens in either case; it takes the keyboard only when MayTakeFocus allows it.
    if (MayTakeFocus()) bidPanel_->FocusDefault();
}

void FormMain::CloseBidPanel() {
    // The focus is asked for before closing, because a hidden panel no longer has it. It goes back
    // to the table only if the panel held it, so closing takes no focus from another part, such as
    // the chat.
    const bool focused = bidPanel_->HasFocus();
    bidPanel_->Close();
    if (focused) FocusTable();
}

// The caption is looked up for translation in the "Table" context. The hand is put into passing
// mode here and taken out of it by HidePassButton, so the two calls belong together.
void FormMain::ShowPassButton(std::string_view caption, bool focus) {
    hand_->SetPassing(true);
    passPanel_->Show(Translated("Table", caption), focus);
}

void FormMain::HidePassButton(std::string_view caption) {
    hand_->SetPassing(false);
    passPanel_->Hide(Translated("Table", caption));
}

void FormMain::SetAutoPlayCaption(std::string_view caption) {
    buttons_->SetAutoPlayCaption(caption);
}

// With partners both seats of a team lead to one box, so the later of two calls for a team is the
// score that stays.
void FormMain::SetScoreLabel(int seat, int score) {
    scoreBoxes_->SetScore(ScoreBoxOf(seat), score);
}

void FormMain::SetBagLabel(int seat, int bags) {
    scoreBoxes_->SetBags(ScoreBoxOf(seat), bags);
}

void FormMain::ShowGameResult(GameResult result) {
    scores_->ShowGameResult(result);
}

void FormMain::HistoryChanged(bool partners) {
    scores_->HistoryChanged(partners);
}

void FormMain::SetSheetTotals(bool partners) {
    scores_->SetSheetTotals(partners);
}

void FormMain::BringScoreSheetToFront(bool partners) {
    scores_->BringScoreSheetToFront(partners);
}

// Shows the report first and then emits handReported, so directly connected slots run with the
// report already requested. A positive autoDismiss_, in milliseconds, also closes it without a
// click.
void FormMain::ShowHandReport(bool partners) {
    scores_->ShowHandReport(partners);
    emit handReported();
    if (autoDismiss_ > 0) {
        QTimer::singleShot(autoDismiss_, this, [this] {
            // The reports are looked up when the timer fires instead of being captured: a report
            // deletes itself on closing, so a kept pointer could be dangling by then.
            for (HandReport* report : findChildren<HandReport*>()) report->close();
        });
    }
}

void FormMain::ShowStartButton(std::string_view caption) {
    buttons_->ShowStart(caption);
}

void FormMain::SetStartCaption(std::string_view caption) {
    buttons_->SetStartCaption(caption);
}

void FormMain::ShowSeatName(int seat, std::string_view name) {
    seats_->ShowName(Position(seat), QText(name));
    scores_->NamesChanged();
}

void FormMain::ShowChatLine(std::string_view text) {
    chat_->Log()->ShowChatLine(ShownText(text));
}

void FormMain::ShowNotice(std::string_view text) {
    notice_->ShowNotice(ShownText(text));
    if (autoDismiss_ <= 0) return;
    // Nobody reads a notice that closes by itself: a scripted run keeps it
    // on the standard error.
    QTextStream(stderr) << "trumbello: " << ShownText(text) << Qt::endl;
    // The notice window is the timer's context, so the call is dropped if that window is destroyed
    // first. It is hidden and not deleted, since the next notice uses it again.
    QTimer::singleShot(autoDismiss_, notice_, &QWidget::hide);
}

void FormMain::SetCaption(std::string_view caption) {
    setWindowTitle(ShownText(caption));
}

void FormMain::ShowNetworkMenus(bool connected) {
    SetNetworkMenus(State().Hosting, connected);
}

void FormMain::ClearChat() {
    chat_->Log()->Clear();
}

// The entries replace the old list; an empty vector leaves it empty.
void FormMain::ShowWhoList(const std::vector<std::string>& entries) {
    QListWidget* list = chat_->WhoList();
    list->clear();
    for (const std::string& entry : entries) list->addItem(QText(entry));
}

void FormMain::ShowConnectionIndicator(bool connected) {
    indicator_->Show(connected);
}

void FormMain::ShowSpectatorIcon(bool shown) {
    eye_->Show(shown);
}

// Passes the seat itself and not its position: kinds_ learns the own seat through ShowFromSeat.
void FormMain::ShowPlayerKind(int seat, SeatKind kind) {
    kinds_->SetKind(seat, kind);
}

void FormMain::ShowWatchedHand(const std::array<Card, kHandSize>& cards) {
    hand_->ShowWatched(cards);
}

// Every seat's name and kind move to their places around the new bottom seat.
void FormMain::ShowTableFromSeat(int mySeat) {
    // ShowSeatName places each name by State().MySeat, while the kinds use the argument, so the
    // state must already hold mySeat when this is called.
    for (int seat = 1; seat <= 4; ++seat) {
        ShowSeatName(seat, State().Seats[static_cast<std::size_t>(seat)].Name);
    }
    kinds_->ShowFromSeat(mySeat);
}

// The window shows the rules the state holds, which the host's packet has just set.
void FormMain::ShowGameSettings(const HouseRules& /*rules*/) {
    scores_->ShowGameSettings();
}

void FormMain::SuggestBid(const std::string& bid) {
    bidPanel_->Suggest(bid);
}

bool FormMain::BidPanelShown() const {
    return bidPanel_->Shown();
}

void FormMain::ShowTableForGame() {
    trick_->ShowAll(State().CardBackImage);
    seats_->ShowForGame();
    ResetHandRow();
}

// Also a spectator who comes during a game sees every plate with its bid line.
void FormMain::PrepareTableForGame() {
    seats_->ShowForGame();
    // Comes after ShowForGame, so the markers end up hidden whatever that call has shown.
    HideBidMarkers();
    EnableLastTrick(false);
    CloseBidPanel();
    const bool partners = State().Partners();
    scoreBoxes_->Prepare(partners, State().Rules.SandbaggingOn == 1);
    // Colours depend on whether partners play, so they are set again for each game, in place of
    // the team colours that ResetTableView gives.
    for (int seat = 1; seat <= 4; ++seat)
        seats_->SetPlateColour(Position(seat), SeatColour(seat, partners));
}

void FormMain::NewGameReset() {
    // Emitted before anything is cleared, so directly connected slots run while the last game is
    // still on display.
    emit gameStarted();
    scores_->NewGame();
    seats_->SetAllBidLines(QText(BidLabel("?", 0)));
    trick_->ClearPictures();
    ResetHandTags();
    ResetHandRow();
}

void FormMain::ResetTableView() {
    statusBar()->clearMessage();
    emit tableCleared();
    trick_->HideAll();
    // Entry 0 is a filler that keeps an invalid colour, so that 1 to 4 can be used as indexes.
    // Team colours are used here whatever the rules say about partners.
    std::array<QColor, 5> teamColours{};
    for (int p = 1; p <= 4; ++p) teamColours[static_cast<std::size_t>(p)] = SeatColour(p, true);
    seats_->Reset(teamColours);
    kinds_->Clear();
    eye_->Show(false);
    HideBidMarkers();
    // This also ends the hand's passing mode, before the hand is cleared below.
    HidePassButton("Pass Across");
    scoreBoxes_->Reset();
    hand_->Clear();
    CloseBidPanel();
    EnableLastTrick(false);
    SetStartCaption("Start");
}

}  // namespace trumbello
