#include "table/table_session.h"

#include <QTimer>
#include <vector>

#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/game_start.h"
#include "engine/passing.h"
#include "engine/spectators.h"
#include "engine/trick_play.h"
#include "net/chat.h"
#include "settings/qt/options_dialog.h"
#include "table/form_main.h"

namespace trumbello {

TableSession::TableSession(FormMain& window, Prompts& prompts, PacketSink& sink,
                           SettingsStore& settings, std::uint64_t seed)
    : window_(window),
      settings_(settings),
      rng_(seed),
      table_(window, sink, prompts, rng_, computer_),
      server_(table_),
      sounds_(table_, &window) {
    window.Attach(table_.State);
    connect(&window, &FormMain::startRequested, this, &TableSession::StartGame);
    connect(&window, &FormMain::cardChosen, this, &TableSession::PlayCard);
    connect(&window, &FormMain::bidChosen, this, &TableSession::Bid);
    connect(&window, &FormMain::passPressed, this, &TableSession::Pass);
    connect(&window, &FormMain::autoPlayPressed, this, &TableSession::ToggleAutoPlay);
    connect(&window, &FormMain::hostRequested, this, &TableSession::HostTable);
    connect(&window, &FormMain::chatLineEntered, this, &TableSession::EnterChatLine);
    connect(&window, &FormMain::soundsRequested, &sounds_, &SoundsWindow::Open);
    connect(&window, &FormMain::optionsRequested, this, &TableSession::EditOptions);
    connect(&server_, &TableServer::CaptionChanged, &window, &QWidget::setWindowTitle);
    connect(&server_, &TableServer::TableReset, &window, &FormMain::ResetTableView);
}

void TableSession::ApplyPreferences(const PlayerPreferences& preferences) {
    preferences_ = preferences;
    GameState& state = table_.State;
    state.CardBackImage = preferences.CardBackImage;
    state.HideFromSpectators = preferences.HideFromSpectators == 1;
    state.WatchingClosed = preferences.WatchingClosed == 1;
    table_.VerifyBids = preferences.VerifyBids;
    nickname_ = preferences.Nickname;
    window_.ApplyPreferences(preferences);
}

void TableSession::EditOptions() {
    const bool connected = table_.State.Hosting || table_.State.ClientConnected;
    const PlayerPreferences chosen =
        SpadesOptions::Edit(settings_,
                            {preferences_, connected, &window_, nullptr,
                             [this](int topic) { window_.ShowHelp(topic); }},
                            &window_);
    ApplyPreferences(chosen);
    if (chosen.HideFromSpectators == 1) BlankSpectatorHands(table_);
}

void TableSession::HostTable() {
    server_.StartHosting(nickname_);
}

void TableSession::EnterChatLine(const QString& text) {
    HandleChatInput(table_, text.toStdString(), nickname_);
    ScheduleDriver();
}

void TableSession::StartGame() {
    if (!table_.State.Hosting) HostTable();
    if (!table_.State.Hosting) return;
    if (trumbello::StartGame(table_, nickname_)) ScheduleDriver();
}

void TableSession::PlayCard(int slot) {
    if (PlayLocalCard(table_, slot)) ScheduleDriver();
}

void TableSession::Bid(int button, const QString& listText) {
    const std::string text = listText.toStdString();
    if (LocalBid(table_, static_cast<BidButton>(button), text)) ScheduleDriver();
}

void TableSession::Pass(const QList<int>& selectedSlots) {
    PressPassButton(table_, std::vector<int>(selectedSlots.begin(), selectedSlots.end()));
    ScheduleDriver();
}

void TableSession::ToggleAutoPlay() {
    SetAutoPlay(table_, !table_.State.AutoPlay);
    ScheduleDriver();
}

void TableSession::ScheduleDriver() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        RunDriver();
    });
}

// One pass at a time, each from the event loop, so the table is painted
// between the computer players' moves. A pass never runs inside another (the
// trick animations let events through while they run).
void TableSession::RunDriver() {
    if (running_) {
        ScheduleDriver();
        return;
    }
    running_ = true;
    const bool more = DriverPass(table_);
    running_ = false;
    if (more) ScheduleDriver();
}

}  // namespace trumbello
