#include "table/form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>

#include "engine/game_state.h"
#include "extras/about_box.h"
#include "extras/help_viewer.h"
#include "settings/player_preferences.h"
#include "table/bid_panel.h"
#include "table/button_row.h"
#include "table/chat_area.h"
#include "table/connection_indicator.h"
#include "table/notice_window.h"
#include "table/pass_panel.h"
#include "table/player_kinds.h"
#include "table/score_boxes.h"
#include "table/score_windows.h"
#include "table/seat_boxes.h"
#include "table/sound_player.h"
#include "table/spectator_eye.h"
#include "table/table_colours.h"
#include "table/table_layout.h"
#include "table/table_menus.h"
#include "table/trick_area.h"
#include "ui/twips.h"

namespace trumbello {

FormMain::FormMain(CardPictures& pictures, SoundPlayer& sounds)
    : pictures_(pictures), sounds_(sounds) {
    setWindowTitle(" Trumbello");
    BuildTable();
    menus_ = new TableMenus(menuBar());
    ConnectParts();
    ConnectMenus();
    setFixedWidth(Px(layout::kWindowWidth));
    setMinimumHeight(Px(layout::kMinClientHeight) + menuBar()->sizeHint().height());
    resize(width(), minimumHeight());
    move(1, 1);
    help_ = new HelpViewer(this);
    ResetTableView();
}

FormMain::~FormMain() = default;

// The parts in the order they lie on the table, the later above the earlier.
void FormMain::BuildTable() {
    table_ = new QWidget(this);
    table_->setAutoFillBackground(true);
    SetTableColour(kGreenTable);
    setCentralWidget(table_);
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
    chat_->LayOut(table_->height());
}

void FormMain::ConnectParts() {
    connect(hand_, &HandRow::cardChosen, this, &FormMain::cardChosen);
    connect(bidPanel_, &BidPanel::bidChosen, this, &FormMain::bidChosen);
    connect(bidPanel_, &BidPanel::cardsShown, this, &FormMain::SetHandFaceUp);
    connect(passPanel_, &PassPanel::pressed, this,
            [this] { emit passPressed(hand_->SelectedSlots()); });
    connect(buttons_, &ButtonRow::startPressed, this, &FormMain::startRequested);
    connect(buttons_, &ButtonRow::playPressed, hand_, &HandRow::PlaySelected);
    connect(buttons_, &ButtonRow::autoPlayPressed, this, &FormMain::autoPlayPressed);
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
    connect(menus_, &TableMenus::newsChosen, this, &FormMain::newsRequested);
    connect(menus_, &TableMenus::lobbyChosen, this, &FormMain::lobbyRequested);
    connect(menus_, &TableMenus::gameSettingsChosen, this, [this] { scores_->ShowGameSettings(); });
    connect(menus_, &TableMenus::statisticsChosen, this, &FormMain::statisticsRequested);
    connect(menus_, &TableMenus::exitChosen, this, &QWidget::close);
    connect(menus_, &TableMenus::hostChosen, this, &FormMain::hostRequested);
    connect(menus_, &TableMenus::connectChosen, this, &FormMain::connectRequested);
    connect(menus_, &TableMenus::disconnectChosen, this, &FormMain::disconnectRequested);
    connect(menus_, &TableMenus::exitHostChosen, this, &FormMain::exitHostRequested);
    connect(menus_, &TableMenus::helpChosen, this, [this] { ShowHelp(10); });
    connect(menus_, &TableMenus::aboutChosen, this, &FormMain::ShowAbout);
}

void FormMain::Attach(const GameState& state) {
    state_ = &state;
    hand_->Attach(state);
    trick_->Attach(state);
    bidPanel_->Attach(state);
    eye_->Attach(state);
    scores_ = std::make_unique<ScoreWindows>(state, *this);
}

void FormMain::ShowHelp(int topic) {
    help_->ShowHelp(topic);
}

void FormMain::ShowAbout() {
    if (about_ == nullptr) about_ = new AboutBox(this);
    about_->ShowBeside(this, lobby_);
}

void FormMain::SetTableColour(const QColor& colour) {
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, colour);
    table_->setPalette(palette);
}

void FormMain::SetAnimation(Animation mode) {
    animation_ = mode;
    trick_->SetAnimation(mode);
}

void FormMain::ApplyPreferences(const PlayerPreferences& preferences) {
    const Rgb& rgb = preferences.TableBackground.Colour;
    SetTableColour(QColor(rgb.Red, rgb.Green, rgb.Blue));
    SetAnimation(static_cast<Animation>(preferences.AnimationMode));
    SetShiftingDisabled(preferences.DisableShifting == 1);
    sounds_.SetEnabled(preferences.SoundsOn == 1);
    ShowHand();
}

void FormMain::SetShiftingDisabled(bool disabled) {
    hand_->SetShiftingDisabled(disabled);
}

void FormMain::SetBlinkMilliseconds(int milliseconds) {
    trick_->SetBlinkMilliseconds(milliseconds);
}

void FormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    chat_->LayOut(table_->height());
}

// The program ends with its table window: every other window it opened
// (help, news, score sheets, notices, ...) closes with it.
void FormMain::closeEvent(QCloseEvent* event) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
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

void FormMain::SetNetworkMenus(bool hosting, bool client) {
    menus_->ShowNetworkState(hosting, client);
    buttons_->EnableStart(!client);
}

}  // namespace trumbello
