#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ai/expert/table_computer.h"
#include "ai/solver/claim.h"
#include "engine/table.h"
#include "engine/undo_steps.h"
#include "net/qt/socket_sink.h"
#include "net/qt/table_client.h"
#include "net/qt/table_server.h"
#include "settings/player_preferences.h"
#include "stats/statistics_recorder.h"
#include "table/expert_worker.h"
#include "table/host_options_window.h"
#include "table/kept_game.h"
#include "table/sounds_window.h"
#include "table/table_reachability.h"

namespace trumbello {

class FormMain;

// The table the local player sits at: its game state, the computer players,
// the game driver (run on the event loop whenever there is work and never
// while the table waits for the player), hosting and joining tables, and the
// questions of closing the program. An Expert computer seat thinks on a
// worker thread, within a time budget, before the driver asks it to act.
// Its parts live in files of their own: the player's decisions here, then
// table_session_driver (scheduling the driver and the Expert's thinking),
// _hosting (hosting and joining), _closing (the end of the program),
// _statistics (the player's record and the score lines told), _options and
// _hints.
class TableSession : public QObject {
    Q_OBJECT
  public:
    TableSession(FormMain& window, Prompts& prompts, SettingsStore& settings, std::uint64_t seed);

    Table& GetTable() { return table_; }
    TableServer& Server() { return server_; }
    TableClient& Client() { return client_; }
    void SetNickname(std::string nickname) { nickname_ = std::move(nickname); }
    const std::string& Nickname() const { return nickname_; }
    // Whether the lobby is joined: closing the program names it in its question,
    // and the nickname cannot change in the Options dialog meanwhile.
    void SetLobbyJoined(std::function<bool()> joined) { lobbyJoined_ = std::move(joined); }
    // The player's stored preferences, read at start-up and after the Options dialog.
    void ApplyPreferences(const PlayerPreferences& preferences);
    // Whether this run may ask the router to forward the table port (when
    // the preference says so too), and the lease it asks for; it may not
    // until told.
    void AllowPortMapping(bool allowed, int leaseSeconds);
    // The game speed of this run in place of the stored one, until a speed is
    // chosen in the Options dialog.
    void SetSpeedOfRun(std::optional<GameSpeed> speed) { speedOfRun_ = speed; }
    void EditOptions();

    // The local seat bids, passes and plays by the computer player's logic.
    void SetAutoPlayOption(bool on);
    // The hosted table starts its game by itself once `people` have joined.
    void SetStartWhen(int people) { startWhen_ = people; }
    // The program ends by itself when a game it plays is over.
    void SetQuitAtEnd(bool on) { quitAtEnd_ = on; }
    // The score history of the game that ended the program, once it has.
    const std::optional<std::string>& Result() const { return result_; }

    void StartGame();
    // A game whose other seats are all computers is kept in the file at
    // `path` after every trick and when the program ends, and the file goes
    // when the game is over. Without this call nothing is kept.
    void KeepGamesIn(const QString& path) { kept_.KeepIn(path); }
    // At the table this program has just opened (HostTable), goes on with
    // the saved game of `text`; or returns what is wrong with the text and
    // changes nothing.
    std::string Resume(const std::string& text);
    void PlayCard(int slot);
    void Bid(int button, const QString& listText);
    void Pass(const QList<int>& selectedSlots);
    void ToggleAutoPlay();
    // Takes back the player's last card (with the computers' cards after it)
    // or bid of the hand under way, at a table of computers only.
    void Undo();
    // "Claim": at a table of computers while the player's card is awaited,
    // the rest of the hand is judged by best play on a worker thread; a
    // claim that makes the side's bid (or keeps its nil) is played out at
    // once, any other is refused with the reason, and play goes on.
    void Claim();
    // The refusals of a claim that best defence holds `tricks` short of its
    // bid, and of one that best play takes `tricks` past a bid made only
    // exactly.
    static QString ShortText(int tricks);
    static QString OverText(int tricks);
    // "Hint": raises the card, or selects the bid or the cards to pass, the
    // Expert would choose for the local seat, hosting or joined; it never
    // plays for the player. The Expert searches on a worker thread and the
    // hint shows when it is done, unless the table has moved on meanwhile.
    void Hint();
    // A hint is being searched for or waits to be shown.
    bool HintComing() const { return hintWorker_.Busy(); }
    // The Expert is thinking on its worker thread for a computer seat, or for
    // the local seat that auto-play plays.
    bool Thinking() const { return seatsWorker_.Busy(); }
    // Opens the table. A run that ends by itself (SetQuitAtEnd) and cannot
    // open its table (the port is taken; the notice says so) has nothing to
    // play: it ends with status 3 once the event loop runs.
    void HostTable();
    void ExitHostMode();
    // Puts "trumbello://ADDRESS:PORT" for the hosted table on the clipboard.
    void CopyInvitation();
    // The connect dialog: asks for the host's address, offering the last one.
    void OpenConnectDialog();
    // Joins the table at "ADDRESS[:PORT]" without asking.
    void Join(const std::string& address);
    void Disconnect();
    void EnterChatLine(const QString& text);
    // The who list's gesture: the host's Host Options window, or a
    // spectator's request to watch the hand of the person selected.
    void WhoListGesture();
    HostOptionsWindow& HostOptions() { return hostOptions_; }

    // The program ends: the host and every client hear of it, every socket closes.
    void CloseAll();
    // Ends the program without a question: the game kept, the table closed
    // (CloseAll), then `quitRequested`.
    void Quit(int exitCode = 0);

    // No pass or other work is running or waiting to run, no Expert is
    // thinking, no hint is coming and no claim is being judged: the table
    // waits for the player.
    bool Idle() const {
        return !scheduled_ && !table_.Work.Busy() && !Thinking() && !HintComing() &&
               !claimWorker_.Busy();
    }

  signals:
    // A hand has ended: the lines it added to the score history, with their line ends.
    void handScored(const QString& lines);
    // The program is to end: E&xit or the main window closed (0), a game over
    // with quitting at its end (0), an auto-played client that left its table
    // before the game was over or a run quitting at its end whose table could
    // not be opened (3).
    void quitRequested(int exitCode);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectWindow();
    void ConnectStatistics();
    void ConnectPeers();
    void ScheduleDriver();
    void Later(std::function<void()> work, int milliseconds = 0);
    // One pass of the game driver; another follows from the event loop while
    // there is work.
    void DriverStep();
    bool ThinkFirst(std::optional<DueDecision> due, std::function<void()> then);
    void ScheduleAutoPlay();
    void TableChangedByPeer();
    void ShowNetworkMode();
    void CheckStartWhen();
    void CheckGameOver();
    void ClientLeft();
    void HostControlActed(HostControl control);
    void ScheduleSeatOffers();
    void OpenStatistics();
    std::optional<DueDecision> HintDue() const;
    void ShowHint(const PreparedDecision& hint);
    void RaiseHeld(const std::vector<Card>& cards);
    void ReportHandLines();
    void ClaimJudged(const HandRecord& hand, const solver::ClaimOutcome& outcome);
    // Writes the game to the saved-game file when a trick or a hand is over;
    // removes the file once the game is over.
    void KeepProgress();
    void KeepGame();

    FormMain& window_;
    SettingsStore& settings_;
    PlayerPreferences preferences_;
    std::optional<GameSpeed> speedOfRun_;
    int computerPause_ = 0;
    Random rng_;
    TableComputer computer_;
    expert::ExpertPlayer hintExpert_;
    SocketSink sink_;
    Table table_;
    TableServer server_;
    TableReachability reachability_;
    TableClient client_;
    SoundsWindow sounds_;
    HostOptionsWindow hostOptions_;
    StatisticsRecorder statistics_;
    std::string nickname_ = "player";
    bool portMappingAllowed_ = false;
    int leaseSeconds_ = kDefaultLeaseSeconds;
    bool scheduled_ = false;
    bool autoPlay_ = false;
    bool autoPlayScheduled_ = false;
    bool offersScheduled_ = false;
    int startWhen_ = 0;
    bool joinLineWaiting_ = false;
    bool joinLineWaitOver_ = false;
    bool quitAtEnd_ = false;
    bool quitDue_ = false;
    std::optional<std::string> result_;
    UndoSteps undo_;
    KeptGame kept_;
    std::size_t historyReported_ = 0;  // how much of the score history handScored told
    bool closing_ = false;
    std::function<bool()> lobbyJoined_;
    // Last: their searches stop before the rest goes.
    ExpertWorker claimWorker_{table_.Work};
    ExpertWorker seatsWorker_{table_.Work};  // the computer seats' and the auto-played seat's
    ExpertWorker hintWorker_{table_.Work};
};

}  // namespace trumbello
