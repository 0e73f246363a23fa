#pragma once

#include <array>
#include <cstddef>

namespace trumbello {

// How many chat lines of one seat the host relays in any stretch of
// `kChatRateSeconds`.
inline constexpr int kChatRateLines = 5;
inline constexpr double kChatRateSeconds = 5;

// The host's limit on one seat's chat: a line is relayed when fewer than
// `kChatRateLines` of the seat's lines were relayed in the last
// `kChatRateSeconds`, and dropped otherwise. The first line dropped after a
// relayed one is the one whose sender is told; it is told again only once a
// line of it has been relayed since. It keeps the times of the last lines
// relayed and nothing else, so a flood costs it no memory.
class ChatRate {
  public:
    enum class Verdict { Relay, DropAndTell, Drop };

    // The verdict on a line arriving at `now` (seconds of a monotonic clock),
    // counted as relayed when it is.
    Verdict Judge(double now);

  private:
    std::array<double, kChatRateLines> relayed_{};  // a ring, oldest at `next_` once full
    std::size_t next_ = 0;
    int count_ = 0;
    bool told_ = false;
};

}  // namespace trumbello
