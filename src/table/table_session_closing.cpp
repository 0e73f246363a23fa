#include <QCloseEvent>
#include <QTimer>

#include "table/closing_questions.h"
#include "table/form_main.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

// How long a joined table that ends with its game stays after the result.
constexpr int kJoinedQuitMilliseconds = 1000;

}  // namespace

// A joined table hears the result before the last hand's score: it stays a
// moment longer (or until the host closes the table), so that the score
// history it leaves is whole.
void TableSession::CheckGameOver() {
    const GameState& state = table_.State;
    const bool atTable = state.Hosting || state.ClientConnected();
    if (!quitAtEnd_ || !atTable || !state.GameOver) return;
    result_ = state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    if (state.Hosting) {
        Quit();
    } else if (!quitDue_) {
        quitDue_ = true;
        QTimer::singleShot(kJoinedQuitMilliseconds, this, [this] { Quit(); });
    }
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

void TableSession::KeepGame() {
    if (!kept_.Keep(table_.State, rng_)) {
        window_.ShowStatus(tr("The game could not be saved in %1").arg(kept_.Path()));
    }
}

// An auto-played client has nothing left to do once it is back at an idle
// table: it could not connect or the host went away (3), or the host closed
// its table after the game (0).
void TableSession::ClientLeft() {
    if (quitAtEnd_) Quit(result_ ? 0 : 3);
}

bool TableSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close && !closing_) {
        if (!ConfirmClose(table_.State, lobbyJoined_ && lobbyJoined_(), table_.Ask)) {
            event->ignore();
            return true;
        }
        Quit();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace trumbello
