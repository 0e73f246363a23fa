#include <QTimer>

#include "ai/auto_play.h"
#include "engine/driver.h"
#include "net/rejoin_offer.h"
#include "table/form_main.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

// An Expert card decision searches until this time is up or its playouts are done.
constexpr int kThinkingMilliseconds = 150;

}  // namespace

// A client's connection, packet or departure at the host, or the host's
// packet at a client.
void TableSession::TableChangedByPeer() {
    ScheduleSeatOffers();
    ScheduleDriver();
    ScheduleAutoPlay();
    CheckStartWhen();
    CheckGameOver();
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
        if (scheduled_ || Thinking()) return;  // the table is not settled yet
        if (ThinkFirst(AutoPlayDue(table_.State), [this] { ScheduleAutoPlay(); })) return;
        if (AutoPlayLocalSeat(table_)) ScheduleDriver();
    });
}

// One pass at a time, each from the event loop, so the table is painted
// between the computer players' moves. A pass runs as the table's work, so
// never inside another piece of it (the trick animations let events through
// while they run).
void TableSession::DriverStep() {
    window_.ShowTurn();
    if (Thinking() || ThinkFirst(DecisionDue(table_.State), [this] { ScheduleDriver(); })) {
        return;  // the finished thought runs the driver
    }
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

// Starts the Expert thinking, on the worker, about the decision `due` the
// computer player will be asked for (a computer seat's or the auto-played
// local seat's), unless it is thought out already. The decision is kept for
// that very position, then `then` runs. True if it started.
bool TableSession::ThinkFirst(std::optional<DueDecision> due, std::function<void()> then) {
    if (computer_.Kind() != ComputerKind::Expert) return false;
    if (!due || computer_.Prepared(*due)) return false;
    auto search = [this, due = *due, state = table_.State,
                   then = std::move(then)](const std::atomic<bool>* stop) {
        PreparedDecision decision = ThinkAhead(computer_.Expert(), state, due, stop);
        return std::function<void()>([this, decision = std::move(decision), then] {
            computer_.Prepare(decision);
            then();
        });
    };
    seatsWorker_.Start(search, kThinkingMilliseconds);
    return true;
}

void TableSession::KeepProgress() {
    if (!kept_.Progress(table_.State, rng_)) {
        window_.ShowStatus(tr("The game could not be saved in %1").arg(kept_.Path()));
    }
}

}  // namespace trumbello
