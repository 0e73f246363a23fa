/*
 * Runs each review on a new thread and hands its results to the object's own thread through queued
 * calls. Every search has its own stop flag, and a round number tells current results from old
 * ones.
 */
#include "table/review_worker.h"

#include <algorithm>
#include <utility>

namespace trumbello {
namespace {

// A table of 2^16 lists, some 12 MB: enough for a hand's positions.
constexpr int kTableBits = 16;

}  // namespace

ReviewWorker::~ReviewWorker() {
    Stop();
}

void ReviewWorker::Stop() {
    // Results already queued cannot be recalled; the new number makes them stale when they arrive.
    ++round_;
    for (Search& search : searches_) *search.Stop = true;
}

void ReviewWorker::ForgetEnded() {
    std::erase_if(searches_, [](const Search& search) { return search.Done->load(); });
}

void ReviewWorker::Review(const HandRecord& hand) {
    Stop();
    ForgetEnded();
    const int round = round_;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The hand is captured by copy, so the search does not depend on the caller's record.
    std::jthread thread([this, hand, round, stop, done] {
        solver::Solver solver(kTableBits);
        for (std::size_t index = 0; index < hand.Plays.size() && !*stop; ++index) {
            const std::optional<solver::CardReview> review =
                solver::ReviewCard(solver, hand, index);
            QMetaObject::invokeMethod(
                this,
                [this, round, index, review] {
                    // This runs in the event loop, so the round number is read and changed on one
                    // thread.
                    if (round == round_)
                        emit cardReviewed(static_cast<int>(index), review.has_value(),
                                          review.value_or(solver::CardReview{}));
                },
                Qt::QueuedConnection);
        }
        *done = true;
    });
    searches_.push_back({std::move(stop), std::move(done), std::move(thread)});
}

}  // namespace trumbello
