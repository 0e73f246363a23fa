#include "table/table_session.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "ai/auto_play.h"
#include "engine/bidding.h"
#include "engine/driver.h"
#include "engine/game_start.h"
#include "engine/open_decisions.h"
#include "engine/passing.h"
#include "engine/resumed_game.h"
#include "engine/saved_game.h"
#include "engine/spectators.h"
#include "engine/trick_play.h"
#include "net/chat.h"
#include "net/host_address.h"
#include "net/rejoin_offer.h"
#include "settings/qt/options_dialog.h"
#include "settings/settings_store.h"
#include "table/form_main.h"
#include "table/saved_game_file.h"
#include "table/statistics_window.h"

namespace trumbello {
namespace {

constexpr int kAutoDismissMilliseconds = 3000;
// An Expert card decision searches until this time is up or its playouts are done.
constexpr int kThinkingMilliseconds = 150;
constexpr int kExpertPlayouts = 40000;
constexpr int kHintPlayouts = 20000;

// How long a joined table that ends with its game stays after the result.
constexpr int kJoinedQuitMilliseconds = 1000;
// How long a start waits for a newcomer's join line to reach the table.
constexpr int kJoinLineWaitMilliseconds = 3000;

int JoinedPeople(const GameState& state) {
    int people = 0;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        if (IsHuman(state.Seats[seat])) ++people;
    }
    return people;
}

// Somebody has connected whose join line the table has not seen yet.
bool JoinLineDue(const GameState& state) {
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        if (info.Connection > 0 && (!IsHuman(info) || info.JoinLinePending == 1)) return true;
    }
    return false;
}

}  // namespace

TableSession::TableSession(FormMain& window, Prompts& prompts, SettingsStore& settings,
                           std::uint64_t seed)
    : window_(window),
      settings_(settings),
      rng_(seed),
      computer_(expert::ExpertSettings{.Playouts = kExpertPlayouts, .Seed = seed}),
      hintExpert_(expert::ExpertSettings{.Playouts = kHintPlayouts, .Seed = seed}),
      table_(window, sink_, prompts, rng_, computer_),
      server_(table_),
      reachability_(server_, window),
      client_(table_),
      sounds_(table_, &window),
      hostOptions_(table_, &window),
      statistics_(settings) {
    sink_.Route(server_, client_);
    window.Attach(table_.State);
    window.installEventFilter(this);
    connect(&window, &FormMain::startRequested, this, &TableSession::StartGame);
    connect(&window, &FormMain::cardChosen, this, &TableSession::PlayCard);
    connect(&window, &FormMain::bidChosen, this, &TableSession::Bid);
    connect(&window, &FormMain::passPressed, this, &TableSession::Pass);
    connect(&window, &FormMain::autoPlayPressed, this, &TableSession::ToggleAutoPlay);
    connect(&window, &FormMain::hostRequested, this, &TableSession::HostTable);
    connect(&window, &FormMain::exitHostRequested, this, &TableSession::ExitHostMode);
    connect(&window, &FormMain::invitationRequested, this, &TableSession::CopyInvitation);
    connect(&window, &FormMain::connectRequested, this, &TableSession::OpenConnectDialog);
    connect(&window, &FormMain::disconnectRequested, this, &TableSession::Disconnect);
    connect(&window, &FormMain::chatLineEntered, this, &TableSession::EnterChatLine);
    connect(&window, &FormMain::soundsRequested, &sounds_, &SoundsWindow::Open);
    connect(&window, &FormMain::whoListGesture, this, &TableSession::WhoListGesture);
    connect(&hostOptions_, &HostOptionsWindow::acted, this, &TableSession::HostControlActed);
    connect(&hostOptions_, &HostOptionsWindow::invitationRequested, this,
            &TableSession::CopyInvitation);
    connect(&window, &FormMain::optionsRequested, this, &TableSession::EditOptions);
    connect(&window, &FormMain::hintRequested, this, &TableSession::Hint);
    connect(&window, &FormMain::statisticsRequested, this, &TableSession::OpenStatistics);
    connect(&window, &FormMain::undoRequested, this, &TableSession::Undo);
    // The player's games count; those a script plays with --auto-play do not.
    connect(&window, &FormMain::tableCleared, this, [this] { statistics_.StartOver(); });
    connect(&window, &FormMain::gameStarted, this, [this] { statistics_.NewGame(); });
    connect(&window, &FormMain::handReported, this, [this] {
        if (!autoPlay_) statistics_.HandReported(table_.State);
        // The host tells it once the pass is over, after the game is kept: a
        // program killed meanwhile tells no hand again when it goes on with it.
        if (table_.State.Hosting) {
            Later([this] { ReportHandLines(); });
        } else {
            ReportHandLines();
        }
    });
    connect(&server_, &TableServer::CaptionChanged, &window, &QWidget::setWindowTitle);
    connect(&server_, &TableServer::TableReset, &window, &FormMain::ResetTableView);
    connect(&server_, &TableServer::HostingChanged, this, &TableSession::ShowNetworkMode);
    connect(&server_, &TableServer::TableChanged, this, &TableSession::TableChangedByPeer);
    connect(&client_, &TableClient::Left, this, &TableSession::ClientLeft);
    connect(&client_, &TableClient::TableChanged, this, &TableSession::TableChangedByPeer);
    connect(&client_, &TableClient::Joined, this, [this](const QString& address) {
        settings_.Write("Grovane", "Options", "LastIp", address.toStdString());
    });
}

TableSession::~TableSession() {
    stopThinking_ = true;
}

// A stored table port is put in force when it changed, so that a port this
// run chose (--port, "/PORTCHANGE", a port that gave way) stays otherwise.
void TableSession::ApplyPreferences(const PlayerPreferences& preferences) {
    if (preferences.TablePort != preferences_.TablePort) {
        table_.State.TablePort = preferences.TablePort;
    }
    preferences_ = preferences;
    PlayerPreferences inForce = preferences;
    inForce.Speed = speedOfRun_.value_or(preferences.Speed);
    computerPause_ = PaceOf(inForce.Speed).ComputerPauseMilliseconds;
    computer_.SetKind(preferences.ExpertComputers == 1 ? ComputerKind::Expert
                                                       : ComputerKind::Classic);
    GameState& state = table_.State;
    state.CardBackImage = preferences.CardBackImage;
    state.HideFromSpectators = preferences.HideFromSpectators == 1;
    state.WatchingClosed = preferences.WatchingClosed == 1;
    table_.VerifyBids = preferences.VerifyBids;
    nickname_ = preferences.Nickname;
    reachability_.SetPortMapping(portMappingAllowed_ && preferences.PortMapping == 1,
                                 leaseSeconds_);
    window_.ApplyPreferences(inForce);
}

void TableSession::AllowPortMapping(bool allowed, int leaseSeconds) {
    portMappingAllowed_ = allowed;
    leaseSeconds_ = leaseSeconds;
    ApplyPreferences(preferences_);
}

void TableSession::EditOptions() {
    const bool connected =
        table_.State.Hosting || table_.State.ClientConnected || (lobbyJoined_ && lobbyJoined_());
    const PlayerPreferences chosen = SpadesOptions::Edit(
        settings_,
        {preferences_, connected, &window_, nullptr, [this](int topic) { window_.ShowHelp(topic); },
         server_.Address().Port},
        &window_);
    if (chosen.Speed != preferences_.Speed) speedOfRun_.reset();
    ApplyPreferences(chosen);
    if (chosen.HideFromSpectators == 1) BlankSpectatorHands(table_);
}

void TableSession::SetAutoPlayOption(bool on) {
    autoPlay_ = on;
    window_.SetAutoDismiss(on ? kAutoDismissMilliseconds : 0);
    if (on) ScheduleAutoPlay();
}

void TableSession::OpenStatistics() {
    (new StatisticsWindow(settings_, &window_))->Open();
}

void TableSession::HostTable() {
    server_.StartHosting(nickname_);
}

void TableSession::ExitHostMode() {
    server_.ExitHostMode();
}

// The link a friend opens to join this table, on the clipboard.
void TableSession::CopyInvitation() {
    if (!table_.State.Hosting) return;
    const QString link = QString::fromStdString(InvitationLink(server_.Address()));
    QGuiApplication::clipboard()->setText(link);
    window_.ShowStatus("Invitation copied: " + link);
}

void TableSession::OpenConnectDialog() {
    if (table_.State.Hosting || client_.Active()) return;
    const QString last = QString::fromStdString(settings_.Read("Grovane", "Options", "LastIp"));
    bool answered = false;
    const QString answer =
        QInputDialog::getText(&window_, "Connect To Spades Host", "Address (and :port if not 702)",
                              QLineEdit::Normal, last, &answered);
    if (answered) settings_.Write("Grovane", "Options", "LastIp", answer.toStdString());
    client_.Join(answered ? answer.toStdString() : std::string(), nickname_);
}

void TableSession::Join(const std::string& address) {
    client_.Join(address, nickname_);
}

void TableSession::Disconnect() {
    client_.Disconnect();
}

void TableSession::EnterChatLine(const QString& text) {
    table_.Work.Run([this, line = text.toStdString()] {
        HandleChatInput(table_, line, nickname_);
        ScheduleDriver();
    });
}

void TableSession::WhoListGesture() {
    if (table_.State.Hosting) {
        hostOptions_.Open(window_.SelectedWho(true));
        return;
    }
    RequestToWatch(table_, window_.SelectedWho(false).toStdString());
}

void TableSession::HostControlActed(HostControl control) {
    if (control == HostControl::Kick || control == HostControl::Mute) window_.ClearChatEntry();
    TableChangedByPeer();
}

void TableSession::StartGame() {
    if (client_.Active()) return;
    if (!table_.State.Hosting) HostTable();
    if (!table_.State.Hosting) return;
    if (trumbello::StartGame(table_, nickname_)) {
        undo_.Clear();
        ScheduleDriver();
    }
}

std::string TableSession::Resume(const std::string& text) {
    HostTable();
    if (!table_.State.Hosting) return "the table could not be opened";
    const std::string problem = RestoreSavedGame(text, table_.State, rng_);
    if (!problem.empty()) return problem;
    const GameState& state = table_.State;
    const std::size_t told =
        (state.Partners() ? state.PartnershipHistory : state.IndividualHistory).size();
    keptAt_ = {told, state.Stage};
    historyReported_ = told;  // the hands before the break were told then
    keepsFile_ = true;
    ShowResumedGame(table_);
    ScheduleDriver();
    return {};
}

bool TableSession::AloneWithComputers() const {
    const GameState& state = table_.State;
    if (!state.Hosting) return false;
    for (int seat = 2; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        if (seat <= kPlayerSeats ? !IsComputer(info) : info.Connection > 0) return false;
    }
    return true;
}

void TableSession::KeepProgress() {
    const GameState& state = table_.State;
    if (savedGamePath_.isEmpty() || !state.Hosting || !state.GameStarted) return;
    if (state.GameOver) {
        ForgetKeptGame();
        return;
    }
    const std::string& history =
        state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    const bool trickUnderWay = std::any_of(state.TrickCards.begin() + 1, state.TrickCards.end(),
                                           [](Card card) { return card > 0; });
    const std::pair<std::size_t, int> at{history.size(), state.Stage};
    if (trickUnderWay || at == keptAt_) return;
    keptAt_ = at;
    KeepGame();
}

void TableSession::KeepGame() {
    const GameState& state = table_.State;
    if (savedGamePath_.isEmpty() || !state.Hosting || state.RunState != RunState::Running ||
        state.GameOver) {
        return;
    }
    if (!AloneWithComputers()) {  // a game with other people is theirs too: not kept
        ForgetKeptGame();
        return;
    }
    keepsFile_ = WriteSavedGameFile(savedGamePath_, SavedGameText(state, rng_));
    if (!keepsFile_) window_.ShowStatus("The game could not be saved in " + savedGamePath_);
}

// Only the file of this run's own game goes: a saved game that was not
// resumed (a run that hosted or joined from its command line) stays.
void TableSession::ForgetKeptGame() {
    if (keepsFile_) RemoveSavedGameFile(savedGamePath_);
    keepsFile_ = false;
}

// The player's decisions run as the table's work, like everything else that
// changes the table.
// At a table of computers each decision of the player can be taken back.
void TableSession::PlayCard(int slot) {
    table_.Work.Run([this, slot] {
        const bool undoable = AloneWithComputers() && CardOpen(table_.State);
        if (undoable) undo_.Before(table_.State, rng_);
        if (PlayLocalCard(table_, slot)) {
            ScheduleDriver();
        } else if (undoable) {
            undo_.Refused();
        }
    });
}

void TableSession::Bid(int button, const QString& listText) {
    table_.Work.Run([this, button, text = listText.toStdString()] {
        const bool undoable = AloneWithComputers() && BidOpen(table_.State);
        if (undoable) undo_.Before(table_.State, rng_);
        if (LocalBid(table_, static_cast<BidButton>(button), text)) {
            ScheduleDriver();
        } else if (undoable) {
            undo_.Refused();
        }
    });
}

void TableSession::Undo() {
    table_.Work.Run([this] {
        if (thinking_ || !AloneWithComputers() || !undo_.TakeBack(table_.State, rng_)) {
            window_.ShowStatus("Nothing to undo");
            return;
        }
        statistics_.MarkUndone();
        ShowResumedGame(table_);
        ScheduleDriver();
    });
}

void TableSession::Pass(const QList<int>& selectedSlots) {
    table_.Work.Run([this, chosen = std::vector<int>(selectedSlots.begin(), selectedSlots.end())] {
        PressPassButton(table_, chosen);
        ScheduleDriver();
    });
}

void TableSession::ToggleAutoPlay() {
    table_.Work.Run([this] {
        SetAutoPlay(table_, !table_.State.AutoPlay);
        ScheduleDriver();
    });
}

// A client's connection, packet or departure at the host, or the host's
// packet at a client.
void TableSession::TableChangedByPeer() {
    ScheduleSeatOffers();
    ScheduleDriver();
    ScheduleAutoPlay();
    CheckStartWhen();
    CheckGameOver();
}

void TableSession::ShowNetworkMode() {
    window_.SetNetworkMenus(table_.State.Hosting, client_.Active());
}

// At a slow game speed a computer seat's decision waits a moment, so that
// the eye can follow the computers' play.
void TableSession::ScheduleDriver() {
    if (scheduled_) return;
    scheduled_ = true;
    const bool computerDue = computerPause_ > 0 && DecisionDue(table_.State).has_value();
    Later(
        [this] {
            scheduled_ = false;
            DriverStep();
        },
        computerDue ? computerPause_ : 0);
}

// Runs `work` from the event loop as the table's next piece of work: after
// whatever piece runs now (an animation's local event loop serves timers).
void TableSession::Later(std::function<void()> work, int milliseconds) {
    QTimer::singleShot(milliseconds, this,
                       [this, work = std::move(work)] { table_.Work.Run(work); });
}

// The local seat's decision, once the table has settled after a pass or a packet.
void TableSession::ScheduleAutoPlay() {
    if (!autoPlay_ || autoPlayScheduled_) return;
    autoPlayScheduled_ = true;
    Later([this] {
        autoPlayScheduled_ = false;
        if (scheduled_ || thinking_) return;  // the table is not settled yet
        if (AutoPlayLocalSeat(table_)) ScheduleDriver();
    });
}

// One pass at a time, each from the event loop, so the table is painted
// between the computer players' moves. A pass runs as the table's work, so
// never inside another piece of it (the trick animations let events through
// while they run).
void TableSession::DriverStep() {
    window_.ShowTurn();
    if (thinking_ || ThinkFirst()) return;  // the finished thought runs the driver
    const bool more = DriverPass(table_);
    KeepProgress();
    window_.ShowTurn();
    ScheduleSeatOffers();
    if (more) {
        ScheduleDriver();
        return;
    }
    ScheduleAutoPlay();
    CheckGameOver();
}

// A person who comes back to the seat it left is offered it, the question
// asked from the event loop and never in the middle of a driver pass.
// A pass that is running asks them once it has ended.
void TableSession::ScheduleSeatOffers() {
    if (offersScheduled_ || !SeatOffersPending(table_.State)) return;
    offersScheduled_ = true;
    Later([this] {
        offersScheduled_ = false;
        if (OfferSeatsBack(table_)) ScheduleDriver();
    });
}

bool TableSession::ThinkFirst() {
    if (computer_.Kind() != ComputerKind::Expert) return false;
    const auto due = DecisionDue(table_.State);
    if (!due || computer_.Prepared(*due)) return false;
    thinking_ = true;
    stopThinking_ = false;
    const int round = ++thinkingRound_;
    if (thinker_.joinable()) thinker_.join();
    thinker_ = std::jthread([this, due = *due, state = table_.State] {
        PreparedDecision decision = ThinkAhead(computer_.Expert(), state, due, &stopThinking_);
        QMetaObject::invokeMethod(
            this,
            [this, decision = std::move(decision)] {
                table_.Work.Run([this, decision] { FinishThinking(decision); });
            },
            Qt::QueuedConnection);
    });
    QTimer::singleShot(kThinkingMilliseconds, this, [this, round] {
        if (round == thinkingRound_) stopThinking_ = true;
    });
    return true;
}

void TableSession::FinishThinking(PreparedDecision decision) {
    thinking_ = false;
    computer_.Prepare(std::move(decision));
    ScheduleDriver();
}

void TableSession::Hint() {
    const GameState& state = table_.State;
    const bool seated = state.Hosting || ClientSeated(state);
    if (!seated || state.RunState != RunState::Running || state.MySeat < 1 ||
        state.MySeat > kPlayerSeats) {
        return;
    }
    if (CardOpen(state)) {
        HintCard();
    } else if (BidOpen(state) && window_.BidPanelShown()) {
        window_.SuggestBid(hintExpert_.ChooseBid(state, state.MySeat));
    } else if (PassOpen(state)) {
        window_.LowerAllCards();
        RaiseHeld(hintExpert_.ChoosePass(state, state.MySeat));
    }
}

void TableSession::HintCard() {
    const GameState& state = table_.State;
    const Card card = hintExpert_.ChooseCard(state, state.MySeat);
    if (card == kNoCard) {
        window_.ShowStatus("No hint until the next hand: cards were played before you joined");
        return;
    }
    window_.LowerAllCards();
    RaiseHeld({card});
}

void TableSession::RaiseHeld(const std::vector<Card>& cards) {
    const auto& hand = table_.State.Hands[table_.State.MySeat];
    for (const Card card : cards) {
        const auto held = std::find(hand.begin(), hand.end(), card);
        if (held != hand.end()) window_.RaiseCard(static_cast<int>(held - hand.begin()));
    }
}

void TableSession::ReportHandLines() {
    const GameState& state = table_.State;
    const std::string& history =
        state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    if (history.size() < historyReported_) historyReported_ = 0;  // another game's history
    const std::string lines = history.substr(historyReported_);
    historyReported_ = history.size();
    if (!lines.empty()) emit handScored(QString::fromStdString(lines));
}

void TableSession::CheckStartWhen() {
    const GameState& state = table_.State;
    if (startWhen_ < 1 || !state.Hosting || state.GameStarted) return;
    if (JoinedPeople(state) < startWhen_) return;
    // The newcomers' join lines come first, unless one is long in coming.
    if (JoinLineDue(state) && !joinLineWaitOver_) {
        if (!joinLineWaiting_) {
            joinLineWaiting_ = true;
            QTimer::singleShot(kJoinLineWaitMilliseconds, this, [this] {
                joinLineWaitOver_ = true;
                CheckStartWhen();
            });
        }
        return;
    }
    startWhen_ = 0;
    Later([this] { StartGame(); });
}

// A joined table hears the result before the last hand's score: it stays a
// moment longer (or until the host closes the table), so that the score
// history it leaves is whole.
void TableSession::CheckGameOver() {
    const GameState& state = table_.State;
    const bool atTable = state.Hosting || state.ClientConnected;
    if (!quitAtEnd_ || !atTable || !state.GameOver) return;
    result_ = state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    if (state.Hosting) {
        Quit();
    } else if (!quitDue_) {
        quitDue_ = true;
        QTimer::singleShot(kJoinedQuitMilliseconds, this, [this] { Quit(); });
    }
}

bool TableSession::ConfirmClose() {
    const GameState& state = table_.State;
    const bool inLobby = lobbyJoined_ && lobbyJoined_();
    if (state.ClientConnected && inLobby) {
        return table_.Ask.AskYesNo(
            "You are currently connected to a game and to The Raravi Vera.  Closing this "
            "application will disconnect you from both the game and The Raravi Vera.  Are you "
            "sure you want to exit?",
            0);
    }
    if (state.Hosting && inLobby) {
        return table_.Ask.AskYesNo(
            "You are currently hosting a game and are connected to The Raravi Vera.  Closing "
            "will terminate this game and disconnect you from The Raravi Vera.  Are you sure you "
            "want to exit?",
            0);
    }
    if (state.ClientConnected) {
        return table_.Ask.AskYesNo(
            "You are currently connected to a game, closing this application will disconnect "
            "you from it.  Are you sure you want to exit?",
            0);
    }
    if (state.Hosting) {
        return table_.Ask.AskYesNo(
            "You are currently hosting a game.  Closing this will terminate this game and "
            "disconnect any players that have joined your table.  Are you sure you want to exit?",
            0);
    }
    return true;
}

void TableSession::CloseAll() {
    client_.CloseAll(nickname_);
    server_.CloseAll();
    reachability_.Close();
}

// Ends the program without a question.
void TableSession::Quit(int exitCode) {
    if (closing_) return;
    closing_ = true;
    // In the middle of a pass the game is kept as it stood after the last trick.
    if (!table_.Work.Busy()) KeepGame();
    ReportHandLines();
    CloseAll();
    emit quitRequested(exitCode);
}

// An auto-played client has nothing left to do once it is back at an idle
// table: it could not connect or the host went away (3), or the host closed
// its table after the game (0).
void TableSession::ClientLeft() {
    if (quitAtEnd_) Quit(result_ ? 0 : 3);
}

bool TableSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close && !closing_) {
        if (!ConfirmClose()) {
            event->ignore();
            return true;
        }
        Quit();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace trumbello
