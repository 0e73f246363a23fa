/*
 * Plays a game in a real table window and saves a picture of a refused claim and one of the hand
 * review. SaveClaimAndReview drives the session to a turn where a claim would fall short, triggers
 * the claim, then plays the hand out so that the review has it to show. Between steps Settle turns
 * the event loop until the session is idle.
 */
#include "claim_shots.h"

#include <QAction>
#include <QDir>
#include <QTableWidget>
#include <QTest>

#include "ai/solver/claim.h"
#include "engine/open_decisions.h"
#include "engine/trick_play.h"
#include "settings/memory_settings_store.h"
#include "table/form_main.h"
#include "table/hand_review_window.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

// Two minutes of waiting at most; after that SaveReview takes its picture whether or not the last
// row is solved.
constexpr int kSolvingMilliseconds = 120000;

class Answers : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
};

// Waits before the first look at Idle, so that what the last step set going can start.
void Settle(const TableSession& session) {
    do {
        QTest::qWait(20);
    } while (!session.Idle());
}

void PlayFirstLegal(TableSession& session) {
    const GameState& state = session.GetTable().State;
    for (int slot = 0; slot < kHandSize; ++slot) {
        const Card card = state.Hands[state.MySeat][slot];
        if (card > 0 && IsLegalCard(state, card)) {
            session.PlayCard(slot);
            return;
        }
    }
}

// Plays on (bidding 4, the first legal card) until, late in a hand, a claim
// would be refused for tricks short; false when no such moment comes.
bool PlayUntilRefused(TableSession& session) {
    const GameState& state = session.GetTable().State;
    solver::Solver solver(14);
    // The bound of 2000 rounds ends the search even if the game neither stops nor offers the
    // moment.
    for (int step = 0; step < 2000 && state.RunState == RunState::Running; ++step) {
        Settle(session);
        if (BidOpen(state)) {
            session.Bid(0, "4");
        } else if (CardOpen(state)) {
            // Returning here leaves the turn unplayed, so the claim triggered by the caller meets
            // the very position that was judged.
            if (state.Stage.TricksTaken() >= 9 &&
                solver::JudgeClaim(solver, state.Hand, state.MySeat).Refusal ==
                    solver::ClaimRefusal::Short)
                return true;
            PlayFirstLegal(session);
        }
    }
    return false;
}

bool SaveReview(FormMain& window, const QDir& folder) {
    window.findChild<QAction*>("reviewAction")->trigger();
    auto* review = window.findChild<HandReviewWindow*>();
    if (review == nullptr) return false;
    auto* plays = review->findChild<QTableWidget*>("reviewPlays");
    const int last = plays->rowCount() - 1;
    // Only the last row is watched: its column 4 shows an ellipsis until its result is in.
    for (int waited = 0;
         waited < kSolvingMilliseconds && plays->item(last, 4)->text() == QStringLiteral("\u2026");
         waited += 100)
        QTest::qWait(100);
    // Selects the first row with text in column 5; if there is none, the selection stays as it
    // was.
    for (int row = 0; row <= last; ++row) {
        if (!plays->item(row, 5)->text().isEmpty()) {
            plays->setCurrentCell(row, 2);
            break;
        }
    }
    QTest::qWait(300);
    return review->grab().save(folder.filePath("review.png"));
}

}  // namespace

bool SaveClaimAndReview(CardPictures& pictures, SoundPlayer& sounds, const QDir& folder) {
    FormMain window(pictures, sounds);
    Answers answers;
    MemorySettingsStore settings;
    // Declared after the window, answers and settings it is given, so it is destroyed before them.
    TableSession session(window, answers, settings, 20261231);
    session.SetNickname("you");
    session.GetTable().State.TablePort = 0;
    window.SetSpeed(GameSpeed::Fast);
    window.show();
    session.StartGame();
    if (!PlayUntilRefused(session)) return false;
    window.findChild<QAction*>("claimAction")->trigger();
    Settle(session);
    QTest::qWait(300);
    bool saved = window.grab().save(folder.filePath("claim-refused.png"));
    const GameState& state = session.GetTable().State;
    const std::size_t scored = state.PastHands.size();
    // A change in the size of PastHands marks the hand as finished and stored for the review.
    while (state.PastHands.size() == scored) {
        Settle(session);
        if (CardOpen(state)) PlayFirstLegal(session);
    }
    Settle(session);
    // SaveReview stands first so that it runs even when the first picture could not be saved.
    return SaveReview(window, folder) && saved;
}

}  // namespace trumbello
