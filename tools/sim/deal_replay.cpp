/*
 * Copies the table's hands at each deal while recording and, while replaying, overwrites freshly
 * dealt hands before passing the deal on to the next log.
 */
#include "deal_replay.h"

namespace trumbello::sim {

void DealReplay::Record() {
    deals_.clear();
    replaying_ = false;
}

void DealReplay::Replay() {
    replaying_ = true;
    next_deal_ = 0;
}

void DealReplay::Dealt() {
    if (!replaying_) {
        deals_.push_back(state_.Hands);
    } else if (next_deal_ < deals_.size()) {
        const Deal& deal = deals_[next_deal_++];
        // With the deals used up, this step is skipped and the fresh hands stay.
        for (int seat = 1; seat <= kPlayerSeats; ++seat) state_.Hands[NextSeat(seat)] = deal[seat];
    }
    next_.Dealt();
}

}  // namespace trumbello::sim
