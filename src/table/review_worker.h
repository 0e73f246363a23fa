#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "ai/solver/card_review.h"
#include "engine/hand_record.h"

namespace trumbello {

// Solves a recorded hand card by card on a thread of its own, so that the
// windows showing the review go on answering: each card's review is posted
// back to the event loop as it is known, in play order. A new hand, or
// Stop, tells the search before to stop after the card it is solving,
// without waiting for it; the worker waits for its searches only when it
// goes, with the program's table window.
class ReviewWorker : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~ReviewWorker() override;

    void Review(const HandRecord& hand);
    void Stop();

  signals:
    // The review of the card at `index` of the hand last given to Review;
    // `known` is false when the record cannot be replayed up to that card.
    void cardReviewed(int index, bool known, const solver::CardReview& review);

  private:
    struct Search {
        std::shared_ptr<std::atomic<bool>> Stop;
        std::shared_ptr<std::atomic<bool>> Done;
        std::jthread Thread;
    };
    // Joins the searches that have ended, so that few are ever kept.
    void ForgetEnded();

    int round_ = 0;
    std::vector<Search> searches_;  // last: joined before the rest goes
};

}  // namespace trumbello
