#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trumbello {

// IRC servers take lines of at most 512 bytes with the closing CR LF and drop,
// or disconnect, a client that sends longer ones.
inline constexpr std::size_t kMostLineBytes = 510;

// One line as it goes out: any CR, LF or NUL inside it ends it there (they
// would start a second command), the rest is cut to 510 bytes without
// splitting a UTF-8 character, and CR LF is appended.
std::string OutgoingLine(std::string_view line);

// What the server sent, cut into lines. Text after the last LF waits for the
// next arrival. A server that sends 64 KiB without a line end is broken or
// hostile: the buffer reports an overflow and the connection is to be closed.
class IrcReceiveBuffer {
  public:
    static constexpr std::size_t kMostPendingBytes = 64 * 1024;

    // Adds what arrived; returns the complete lines, each without its LF (a
    // CR before the LF stays).
    std::vector<std::string> Add(std::string_view data);
    bool Overflowed() const { return overflowed_; }
    void Clear();

  private:
    std::string pending_;
    bool overflowed_ = false;
};

}  // namespace trumbello
