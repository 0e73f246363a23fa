/*
 * Judges whether the rest of the hand can be claimed, and plays it out if so. Claim copies the
 * hand and seat and gives them to the claim worker, whose search returns a closure instead of
 * touching the table. That closure calls ClaimJudged, which compares the copy with the live hand,
 * then shows a refusal or plays the judged line and wakes the driver.
 */
#include "engine/claimed_line.h"
#include "table/form_main.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

// A table of 2^16 lists, some 12 MB: enough for the rest of one hand.
constexpr int kClaimTableBits = 16;
// The judgement runs to its end: a full hand takes a few seconds at most.
constexpr int kNoDeadline = 24 * 60 * 60 * 1000;

}  // namespace

void TableSession::Claim() {
    table_.Work.Run([this] {
        // Three cases share this one message: no claim is open, an earlier claim is still being
        // judged, or the Expert is thinking for a seat and will soon move the game on.
        if (!ClaimOpen(table_.State) || claimWorker_.Busy() || Thinking()) {
            window_.ShowStatus(
                tr("Claim when it is your turn to play a card at a table of "
                   "computer players"));
            return;
        }
        window_.ShowStatus(tr("Working out the rest of the hand\u2026"));
        // The search works on copies, since the live table may change while it runs. The same copy
        // later shows whether the verdict still fits.
        const HandRecord hand = table_.State.Hand;
        const int seat = table_.State.MySeat;
        claimWorker_.Start(
            [this, hand, seat](const std::atomic<bool>*) -> std::function<void()> {
                // The solver lives only as long as the search, so its table is freed before the
                // verdict is acted on.
                solver::Solver solver(kClaimTableBits);
                const solver::ClaimOutcome outcome = solver::JudgeClaim(solver, hand, seat);
                return [this, hand, outcome] { ClaimJudged(hand, outcome); };
            },
            kNoDeadline);
    });
}

QString TableSession::ShortText(int tricks) {
    return tricks == 1 ? tr("Claim refused: a defence sets you by one trick")
                       : tr("Claim refused: a defence sets you by %1 tricks").arg(tricks);
}

QString TableSession::OverText(int tricks) {
    return tricks == 1 ? tr("Claim refused: best play takes one trick more than your bid allows")
                       : tr("Claim refused: best play takes %1 tricks more than your bid allows")
                             .arg(tricks);
}

void TableSession::ClaimJudged(const HandRecord& hand, const solver::ClaimOutcome& outcome) {
    GameState& state = table_.State;
    // The judged line fits only the very hand it was worked out for, so a verdict on any other is
    // dropped without a message.
    if (!(state.Hand == hand) || !ClaimOpen(state)) return;  // play went on meanwhile
    switch (outcome.Refusal) {
        case solver::ClaimRefusal::None:
            break;
        case solver::ClaimRefusal::Short:
            window_.ShowStatus(ShortText(outcome.Short));
            return;
        case solver::ClaimRefusal::Over:
            window_.ShowStatus(OverText(outcome.Over));
            return;
        case solver::ClaimRefusal::NilSet:
            window_.ShowStatus(outcome.NilSeat == state.MySeat
                                   ? tr("Claim refused: a defence makes you take a trick "
                                        "and sets your nil")
                                   : tr("Claim refused: a defence makes your partner take a "
                                        "trick and sets the nil"));
            return;
        case solver::ClaimRefusal::NoPlay:
            window_.ShowStatus(tr("There is no hand to claim"));
            return;
    }
    window_.ShowStatus(tr("Claim accepted: the rest of the hand is played out"));
    window_.AtInstantPace([&] { PlayClaimedLine(table_, outcome.Line); });
    // The claimed cards were played outside a driver pass, so one is asked for here to carry the
    // game on.
    ScheduleDriver();
}

}  // namespace trumbello
