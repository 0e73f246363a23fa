/*
 * Limits chat by comparing each new line with the oldest remembered one.
 */
#include "engine/chat_rate.h"

namespace trumbello {

ChatRate::Verdict ChatRate::Judge(double now) {
    // After lines at 0, 1, 2, 3 and 4, one at 4.5 is dropped and one at 5 relayed.
    if (count_ == kChatRateLines && now - relayed_[next_] < kChatRateSeconds) {
        if (told_) return Verdict::Drop;
        told_ = true;
        return Verdict::DropAndTell;
    }
    relayed_[next_] = now;
    next_ = (next_ + 1) % relayed_.size();
    if (count_ < kChatRateLines) ++count_;
    told_ = false;
    return Verdict::Relay;
}

}  // namespace trumbello
