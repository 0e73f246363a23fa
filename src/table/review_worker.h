#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "ai/solver/card_review.h"
#include "engine/hand_record.h"

namespace trumbello {

// Solves a recorded hand card by card on a thread of its own, so that the
// window showing the review goes on answering: each card's review is posted
// back to the event loop as it is known, in play order. A new hand stops the
// one before; a worker that goes stops and waits for the card being solved.
class ReviewWorker : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~ReviewWorker() override { stop_ = true; }

    void Review(const HandRecord& hand);

  signals:
    // The review of the card at `index` of the hand last given to Review;
    // `known` is false when the record cannot be replayed up to that card.
    void cardReviewed(int index, bool known, const solver::CardReview& review);

  private:
    std::atomic<bool> stop_ = false;
    int round_ = 0;
    std::jthread thread_;  // last: joined before the rest goes
};

}  // namespace trumbello
