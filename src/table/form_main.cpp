/*
 * Builds the table window from its parts and links them. Some of their signals leave the window
 * directly as its own signals; a chosen card or a pass is first checked here against the game
 * state. Attach has to follow construction before any play, since the state pointer and the score
 * windows are null until then and State() dereferences that pointer. Keys that the focused control
 * leaves alone end in keyPressEvent, which drives the hand or the open panel.
 */
#include "table/form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "engine/game_state.h"
#include "extras/about_box.h"
#include "extras/help_viewer.h"
#include "settings/player_preferences.h"
#include "table/bid_panel.h"
#include "table/button_row.h"
#include "table/card_image.h"
#include "table/card_pictures.h"
#include "table/chat_area.h"
#include "table/connection_indicator.h"
#include "table/eliding_status_bar.h"
#include "table/hand_review_window.h"
#include "table/notice_window.h"
#include "table/pass_panel.h"
#include "table/play_feedback.h"
#include "table/player_kinds.h"
#include "table/review_worker.h"
#include "table/score_boxes.h"
#include "table/score_sheet.h"
#include "table/score_windows.h"
#include "table/seat_boxes.h"
#include "table/sound_player.h"
#include "table/spectator_eye.h"
#include "table/table_colours.h"
#include "table/table_felt.h"
#include "table/table_layout.h"
#include "table/table_menus.h"
#include "table/trick_area.h"
#include "table/window_place.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "ui/window_scale.h"

namespace trumbello {

FormMain::FormMain(CardPictures& pictures, SoundPlayer& sounds)
    : pictures_(pictures), sounds_(sounds) {
    setWindowTitle(" Trumbello");
    // The parts and the menus must exist before ConnectParts and ConnectMenus link their signals.
    BuildTable();
    menus_ = new TableMenus(menuBar());
    reviewWorker_ = new ReviewWorker(this);
    ConnectParts();
    ConnectMenus();
    setStatusBar(new ElidingStatusBar(this));
    statusBar()->setAccessibleName(tr("Status line"));
    statusBar()->setSizeGripEnabled(false);
    // The layout sizes cover the table alone, so the heights of the menu bar and the status bar
    // are added. The new status bar has to be in place by now for its height to count.
    setMinimumSize(Px(layout::kWindowWidth), Px(layout::kMinClientHeight) +
                                                 menuBar()->sizeHint().height() +
                                                 statusBar()->sizeHint().height());
    resize(minimumSize());
    move(1, 1);
    qApp->installEventFilter(new SideWindowScale(this));
    help_ = new HelpViewer(this);
    // Comes last, when the parts are built; state_ is still null here.
    ResetTableView();
}

// Defined here, where ScoreWindows is a complete type: the header only declares it, and the
// unique_ptr to it could not be destroyed there.
FormMain::~FormMain() = default;

// The parts in the order they lie on the table, the later above the earlier.
void FormMain::BuildTable() {
    felt_ = new TableFelt(QSize(layout::kWindowWidth, layout::kMinClientHeight), this);
    table_ = felt_->Table();
    // Needs felt_, whose palette it changes.
    SetTableColour(kGreenTable);
    setCentralWidget(felt_);
    scoreBoxes_ = new ScoreBoxes(table_);
    seats_ = new SeatBoxes(table_);
    kinds_ = new PlayerKinds(table_);
    indicator_ = new ConnectionIndicator(table_);
    trick_ = new TrickArea(pictures_, table_);
    bidPanel_ = new BidPanel(table_);
    passPanel_ = new PassPanel(table_);
    hand_ = new HandRow(pictures_, table_);
    buttons_ = new ButtonRow(table_);
    chat_ = new ChatArea(table_);
    eye_ = new SpectatorEye(table_);
    notice_ = new NoticeWindow(this);
}

void FormMain::ConnectParts() {
    connect(hand_, &HandRow::cardChosen, this, &FormMain::ChooseCard);
    connect(bidPanel_, &BidPanel::bidChosen, this, &FormMain::bidChosen);
    connect(bidPanel_, &BidPanel::cardsShown, this, &FormMain::SetHandFaceUp);
    connect(passPanel_, &PassPanel::pressed, this, &FormMain::PressPass);
    connect(buttons_, &ButtonRow::startPressed, this, &FormMain::startRequested);
    connect(buttons_, &ButtonRow::playPressed, hand_, &HandRow::PlaySelected);
    connect(buttons_, &ButtonRow::autoPlayPressed, this, &FormMain::autoPlayPressed);
    // scores_ does not exist yet when this is connected, so it is looked up at the press, as is
    // the choice between the partners' sheet and the other one.
    connect(buttons_, &ButtonRow::scorePressed, this,
            [this] { scores_->ShowScoreSheet(State().Partners()); });
    connect(buttons_, &ButtonRow::soundPressed, this, &FormMain::soundsRequested);
    connect(buttons_, &ButtonRow::helpPressed, this, [this] { ShowHelp(10); });
    connect(chat_, &ChatArea::lineEntered, this, &FormMain::chatLineEntered);
    connect(chat_, &ChatArea::whoListGesture, this, &FormMain::whoListGesture);
    // "Last Trick" takes its turn in the tab order after the other buttons.
    QWidget::setTabOrder(buttons_->AutoPlayButton(), trick_->LastTrickButton());
}

void FormMain::ConnectMenus() {
    connect(menus_, &TableMenus::optionsChosen, this, &FormMain::optionsRequested);
    connect(menus_, &TableMenus::hintChosen, this, &FormMain::hintRequested);
    connect(menus_, &TableMenus::undoChosen, this, &FormMain::undoRequested);
    connect(menus_, &TableMenus::claimChosen, this, &FormMain::claimRequested);
    connect(menus_, &TableMenus::reviewChosen, this, &FormMain::OpenReview);
    connect(menus_, &TableMenus::newsChosen, this, &FormMain::newsRequested);
    connect(menus_, &TableMenus::lobbyChosen, this, &FormMain::lobbyRequested);
    connect(menus_, &TableMenus::gameSettingsChosen, this, [this] { scores_->ShowGameSettings(); });
    connect(menus_, &TableMenus::statisticsChosen, this, &FormMain::statisticsRequested);
    // Leaving by the menu takes the same way as closing the window, so closeEvent still remembers
    // the place.
    connect(menus_, &TableMenus::exitChosen, this, &QWidget::close);
    connect(menus_, &TableMenus::hostChosen, this, &FormMain::hostRequested);
    connect(menus_, &TableMenus::connectChosen, this, &FormMain::connectRequested);
    connect(menus_, &TableMenus::disconnectChosen, this, &FormMain::disconnectRequested);
    connect(menus_, &TableMenus::exitHostChosen, this, &FormMain::exitHostRequested);
    connect(menus_, &TableMenus::invitationChosen, this, &FormMain::invitationRequested);
    connect(menus_, &TableMenus::helpChosen, this, [this] { ShowHelp(10); });
    connect(menus_, &TableMenus::aboutChosen, this, &FormMain::ShowAbout);
}

void FormMain::KeepPlaceIn(SettingsStore& settings) {
    // Kept for closeEvent, so the settings must live at least until the window has closed.
    placeSettings_ = &settings;
    const QSize table = TwipsSize(layout::kWindowWidth, layout::kMinClientHeight);
    const WindowPlace place = OpeningPlace(settings, screen()->availableGeometry(), table,
                                           menuBar()->sizeHint().height());
    setGeometry(place.Geometry);
    // The geometry is set first, so that the window has a normal size to return to when it is no
    // longer maximised. The other state flags are kept.
    if (place.Maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

TableScale FormMain::Scale() const {
    return felt_->Scale();
}

void FormMain::Attach(const GameState& state) {
    // Only the address is kept: the state must outlive its use by this window, and later changes
    // to it are seen without another call.
    state_ = &state;
    hand_->Attach(state);
    trick_->Attach(state);
    bidPanel_->Attach(state);
    eye_->Attach(state);
    scores_ = std::make_unique<ScoreWindows>(state, *this);
    // Both score sheets can ask for the review, the partners' one and the other.
    for (const bool partners : {true, false})
        connect(&scores_->Sheet(partners), &ScoreSheet::reviewRequested, this,
                &FormMain::OpenReview);
}

void FormMain::ShowHelp(int topic) {
    help_->ShowHelp(topic);
}

void FormMain::ShowAbout() {
    // Made at the first request and used again afterwards.
    if (about_ == nullptr) about_ = new AboutBox(this);
    about_->ShowBeside(this, lobby_);
}

void FormMain::SetTableColour(const QColor& colour) {
    QPalette palette = felt_->palette();
    palette.setColor(QPalette::Window, colour);
    felt_->setPalette(palette);
}

void FormMain::SetAnimation(Animation mode) {
    animation_ = mode;
    trick_->SetAnimation(mode);
}

void FormMain::ApplyPreferences(const PlayerPreferences& preferences) {
    const Rgb& rgb = preferences.TableBackground.Colour;
    SetTableColour(QColor(rgb.Red, rgb.Green, rgb.Blue));
    SetAnimation(static_cast<Animation>(preferences.AnimationMode));
    SetSpeed(preferences.Speed);
    // Only a stored 1 switches this on, and likewise the sounds below; any other number counts as
    // off.
    SetShiftingDisabled(preferences.DisableShifting == 1);
    sounds_.SetEnabled(preferences.SoundsOn == 1);
    UseCardDeck(preferences.CardDeck);
    // Follows the new deck and shifting setting, so that the hand is shown with both.
    ShowHand();
}

void FormMain::UseCardDeck(std::string_view stored) {
    const QString file = SystemDeckFor(stored).Deck.File;
    // Compares the file of the deck found, not the stored name, so a name that leads to the deck
    // already in use causes no redrawing.
    if (file == pictures_.DeckFile()) return;
    pictures_.UseDeck(file);
    for (CardImage* card : findChildren<CardImage*>()) card->Redraw();
}

void FormMain::SetShiftingDisabled(bool disabled) {
    hand_->SetShiftingDisabled(disabled);
}

void FormMain::OpenReview() {
    const GameState& state = State();
    // Without a finished hand there is nothing to review, and a review window already open is left
    // alone.
    if (state.PastHands.empty()) {
        ShowStatus(tr("No hand of this game has been played to its end yet"));
        return;
    }
    // The old window deletes itself once closed, and review_, a QPointer, turns null when a window
    // closed by the player is gone, so no stale pointer is used here.
    if (review_) review_->close();
    std::array<std::string, 5> names;
    // Seats count from 1, so names[0] stays empty and a seat number is its own index.
    for (int seat = 1; seat <= kPlayerSeats; ++seat) names[seat] = state.Seats[seat].Name;
    auto* window = new HandReviewWindow(state.PastHands, names, *reviewWorker_, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    review_ = window;
    window->show();
}

void FormMain::SetSpeed(GameSpeed speed) {
    pace_ = PaceOf(speed);
    trick_->SetPace(pace_);
}

// Pace and trick area are switched together, before and after. Calls may be nested: the inner one
// finds the instant pace and puts it back, the outer one restores the player's own. A SetSpeed
// made inside the work is overwritten at the end.
void FormMain::AtInstantPace(const std::function<void()>& work) {
    const GamePace before = pace_;
    pace_ = PaceOf(GameSpeed::Instant);
    trick_->SetPace(pace_);
    work();
    pace_ = before;
    trick_->SetPace(pace_);
}

// The program ends with its table window: every other window it opened
// (help, news, score sheets, notices, ...) closes with it.
void FormMain::closeEvent(QCloseEvent* event) {
    // normalGeometry is the size without maximising; with the size on screen instead, a maximised
    // window would have nothing smaller to go back to next time.
    if (placeSettings_ != nullptr)
        RememberPlace(*placeSettings_, {normalGeometry(), isMaximized()});
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // This window is left out because closing it here would enter closeEvent again.
        if (window != this && window->isVisible()) window->close();
    }
    QMainWindow::closeEvent(event);
}

QString FormMain::SelectedWho(bool selectFirst) const {
    return chat_->SelectedWho(selectFirst);
}

void FormMain::ClearChatEntry() {
    chat_->ClearEntry();
}

QString FormMain::StatusText() const {
    return statusBar()->currentMessage();
}

void FormMain::ShowStatus(const QString& text) {
    statusBar()->showMessage(text);
}

// A refused card stays where it is and the status line says why.
void FormMain::ChooseCard(int slot) {
    // An empty refusal means the card may be played; only then does the signal go out.
    const QString refusal = CardRefusal(State(), slot);
    if (!refusal.isEmpty()) {
        ShowStatus(refusal);
        return;
    }
    // Removes the reason given for an earlier refusal, which no longer applies.
    statusBar()->clearMessage();
    emit cardChosen(slot);
}

void FormMain::PressPass() {
    const QList<int> chosen = hand_->SelectedSlots();
    // The check gets the number of raised cards, while the signal below carries their slots.
    const QString refusal = PassRefusal(State(), static_cast<int>(chosen.size()));
    if (!refusal.isEmpty()) {
        ShowStatus(refusal);
        return;
    }
    statusBar()->clearMessage();
    emit passPressed(chosen);
}

void FormMain::ShowTurn() {
    const int seat = TurnSeat(State());
    // A seat of 0 or less means that nobody is to move, and position 0 then leaves no plate lit.
    seats_->MarkTurn(seat > 0 ? Position(seat) : 0);
    const bool mine = seat > 0 && seat == State().MySeat;
    const bool handTurn =
        mine && ((State().LocalTurn && State().Stage.InPlay()) || passPanel_->Shown());
    // Focus moves only when the turn arrives, not at each call during it, so a player who clicks
    // elsewhere meanwhile is not pulled back. If a typed line prevents it at that moment, it is
    // not tried again until a later turn.
    if (handTurn && !handTurn_ && MayTakeFocus()) FocusTable();
    handTurn_ = handTurn;
}

bool FormMain::MayTakeFocus() const {
    const auto* line = qobject_cast<const QLineEdit*>(focusWidget());
    // An empty line does not hold the focus, and neither does any control other than a line edit,
    // or none at all.
    return line == nullptr || line->text().isEmpty();
}

void FormMain::FocusTable() {
    // FocusHand tells whether the hand took the focus; the table is the fallback.
    if (!hand_->FocusHand()) table_->setFocus(Qt::OtherFocusReason);
}

// Keys the focused control leaves alone come here; those left by the chat
// (an Enter in the who list, say) are not the game's.
void FormMain::keyPressEvent(QKeyEvent* event) {
    // Must precede the switch, or an Enter or arrow key left over from the chat would play a card
    // or move the highlight.
    if (chat_->HasFocus()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            hand_->MoveHighlight(event->key() == Qt::Key_Left ? -1 : 1);
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
            hand_->HighlightEnd(event->key() == Qt::Key_End);
            return;
        case Qt::Key_Space:
            hand_->ToggleHighlighted();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PressEnter();
            return;
        default:
            break;
    }
    // Digits count only while the bid panel is open: "7" then reaches it as the number 7.
    // Otherwise they go on to the base class like any unused key.
    if (text.size() == 1 && text[0].isDigit() && bidPanel_->Shown()) {
        bidPanel_->TypeDigit(text[0].digitValue());
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The first match wins: a focused button that is visible and enabled, then the bid panel, then the
// pass panel, and last the highlighted card. So with the focus on the Help button, Enter presses
// Help even while a bid is awaited.
void FormMain::PressEnter() {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button != nullptr && button->isVisible() && button->isEnabled()) {
        button->click();
    } else if (bidPanel_->Shown()) {
        bidPanel_->PressDefault();
    } else if (passPanel_->Shown()) {
        passPanel_->Press();
    } else {
        hand_->PlayHighlighted();
    }
}

void FormMain::SetNetworkMenus(bool hosting, bool client) {
    menus_->ShowNetworkState(hosting, client);
    // A client cannot press Start; an idle table and a host can.
    buttons_->EnableStart(!client);
}

}  // namespace trumbello
