/*
 * Ties the table window to the game: it builds the table with its computer players, server, client
 * and helper windows, and connects the window's signals to handlers here. The handlers for cards,
 * bids, passes, undo and auto play run inside table_.Work and then call ScheduleDriver, which a
 * refused card, bid or undo skips. Cards and bids also prepare an undo point in undo_, which Undo
 * takes back and a new game clears.
 */
#include "table/table_session.h"

#include <vector>

#include "engine/bidding.h"
#include "engine/game_start.h"
#include "engine/open_decisions.h"
#include "engine/passing.h"
#include "engine/resumed_game.h"
#include "engine/saved_game.h"
#include "engine/trick_play.h"
#include "table/form_main.h"

namespace trumbello {
namespace {

// The hint expert gets half the playouts of the computer players.
constexpr int kExpertPlayouts = 40000;
constexpr int kHintPlayouts = 20000;

}  // namespace

// The random generator and both experts start from the same seed.
TableSession::TableSession(FormMain& window, Prompts& prompts, SettingsStore& settings,
                           std::uint64_t seed)
    : window_(window),
      settings_(settings),
      rng_(seed),
      computer_(expert::ExpertSettings{
          .Playouts = kExpertPlayouts, .Search = CardSearch::Solver, .Seed = seed}),
      hintExpert_(expert::ExpertSettings{
          .Playouts = kHintPlayouts, .Search = CardSearch::Solver, .Seed = seed}),
      table_(window, sink_, prompts, rng_, computer_),
      server_(table_),
      reachability_(server_, window),
      client_(table_),
      sounds_(table_, &window),
      hostOptions_(table_, &window),
      statistics_(settings) {
    // The server and the client are built on table_, which already holds the sink, so the sink can
    // be given the two only now.
    sink_.Route(server_, client_);
    window.Attach(table_.State);
    // Events sent to the window pass through this object's eventFilter before the window sees
    // them.
    window.installEventFilter(this);
    ConnectWindow();
    ConnectStatistics();
    ConnectPeers();
}

void TableSession::ConnectWindow() {
    connect(&window_, &FormMain::startRequested, this, &TableSession::StartGame);
    connect(&window_, &FormMain::cardChosen, this, &TableSession::PlayCard);
    connect(&window_, &FormMain::bidChosen, this, &TableSession::Bid);
    connect(&window_, &FormMain::passPressed, this, &TableSession::Pass);
    connect(&window_, &FormMain::autoPlayPressed, this, &TableSession::ToggleAutoPlay);
    connect(&window_, &FormMain::hostRequested, this, &TableSession::HostTable);
    connect(&window_, &FormMain::exitHostRequested, this, &TableSession::ExitHostMode);
    connect(&window_, &FormMain::invitationRequested, this, &TableSession::CopyInvitation);
    connect(&window_, &FormMain::connectRequested, this, &TableSession::OpenConnectDialog);
    connect(&window_, &FormMain::disconnectRequested, this, &TableSession::Disconnect);
    connect(&window_, &FormMain::chatLineEntered, this, &TableSession::EnterChatLine);
    connect(&window_, &FormMain::soundsRequested, &sounds_, &SoundsWindow::Open);
    connect(&window_, &FormMain::whoListGesture, this, &TableSession::WhoListGesture);
    connect(&hostOptions_, &HostOptionsWindow::acted, this, &TableSession::HostControlActed);
    connect(&hostOptions_, &HostOptionsWindow::invitationRequested, this,
            &TableSession::CopyInvitation);
    connect(&window_, &FormMain::optionsRequested, this, &TableSession::EditOptions);
    connect(&window_, &FormMain::hintRequested, this, &TableSession::Hint);
    connect(&window_, &FormMain::statisticsRequested, this, &TableSession::OpenStatistics);
    connect(&window_, &FormMain::undoRequested, this, &TableSession::Undo);
    connect(&window_, &FormMain::claimRequested, this, &TableSession::Claim);
}

void TableSession::StartGame() {
    // A client's table is run by its host, so a client cannot start a game.
    if (client_.Active()) return;
    if (!table_.State.Hosting) HostTable();
    // HostTable may leave the table unhosted, and then no game starts.
    if (!table_.State.Hosting) return;
    // The qualifier is needed: inside this method the plain name would find the member itself.
    if (trumbello::StartGame(table_, nickname_)) {
        // Undo points of the previous game must not be taken back into this one. A start that
        // fails leaves them alone.
        undo_.Clear();
        ScheduleDriver();
    }
}

// Returns an empty text on success, otherwise the problem, and then neither the window nor the
// driver is touched. The history used for the count depends on the kind of game: if the
// partnership history holds 4 entries, historyReported_ becomes 4 and reporting goes on from the
// fifth.
std::string TableSession::Resume(const std::string& text) {
    const std::string problem = RestoreSavedGame(text, table_.State, rng_);
    if (!problem.empty()) return problem;
    const GameState& state = table_.State;
    kept_.Resumed(state);
    // the hands before the break were told then
    historyReported_ =
        (state.Partners() ? state.PartnershipHistory : state.IndividualHistory).size();
    ShowResumedGame(table_);
    ScheduleDriver();
    return {};
}

// The player's decisions run as the table's work, like everything else that
// changes the table.
// At a table of computers each decision of the player can be taken back.
void TableSession::PlayCard(int slot) {
    table_.Work.Run([this, slot] {
        // Decided before the play, because the play itself changes the state that is tested here.
        const bool undoable = AloneWithComputers(table_.State) && CardOpen(table_.State);
        // The undo point must be taken before the card is played, and it includes the random
        // generator along with the state.
        if (undoable) undo_.Before(table_.State, rng_);
        if (PlayLocalCard(table_, slot)) {
            ScheduleDriver();
        } else if (undoable) {
            // The card was not played, so undo_ is told that the point just prepared has no
            // decision behind it.
            undo_.Refused();
        }
    });
}

void TableSession::Bid(int button, const QString& listText) {
    // The list text is copied into the work, so the work does not depend on the signal's argument
    // staying alive.
    table_.Work.Run([this, button, text = listText.toStdString()] {
        const bool undoable = AloneWithComputers(table_.State) && BidOpen(table_.State);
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
        // TakeBack comes last because it changes the state: while a computer is thinking, or with
        // other people at the table, it is never reached.
        if (Thinking() || !AloneWithComputers(table_.State) ||
            !undo_.TakeBack(table_.State, rng_)) {
            window_.ShowStatus(tr("Nothing to undo"));
            return;
        }
        // Marked only once a decision was really taken back; an undo that found nothing leaves the
        // statistics as they were.
        statistics_.MarkUndone();
        ShowResumedGame(table_);
        ScheduleDriver();
    });
}

void TableSession::Pass(const QList<int>& selectedSlots) {
    // The slots are copied into a vector that the work owns. The driver is scheduled whatever the
    // press brought about.
    table_.Work.Run([this, chosen = std::vector<int>(selectedSlots.begin(), selectedSlots.end())] {
        PressPassButton(table_, chosen);
        ScheduleDriver();
    });
}

void TableSession::ToggleAutoPlay() {
    table_.Work.Run([this] {
        // The flag is read when the work runs, not when the button is pressed, so two presses in a
        // row switch auto play on and off again.
        SetAutoPlay(table_, !table_.State.AutoPlay);
        ScheduleDriver();
    });
}

}  // namespace trumbello
