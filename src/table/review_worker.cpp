#include "table/review_worker.h"

#include <utility>

namespace trumbello {
namespace {

// A table of 2^16 lists, some 12 MB: enough for a hand's positions.
constexpr int kTableBits = 16;

}  // namespace

void ReviewWorker::Review(const HandRecord& hand) {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    stop_ = false;
    const int round = ++round_;
    thread_ = std::jthread([this, hand, round] {
        solver::Solver solver(kTableBits);
        for (std::size_t index = 0; index < hand.Plays.size() && !stop_; ++index) {
            const std::optional<solver::CardReview> review =
                solver::ReviewCard(solver, hand, index);
            QMetaObject::invokeMethod(
                this,
                [this, round, index, review] {
                    if (round == round_)
                        emit cardReviewed(static_cast<int>(index), review.has_value(),
                                          review.value_or(solver::CardReview{}));
                },
                Qt::QueuedConnection);
        }
    });
}

}  // namespace trumbello
