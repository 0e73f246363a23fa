#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// A connection keeps at most this many bytes that do not yet end a packet.
inline constexpr std::size_t kMaxBufferedBytes = 64 * 1024;

// Cuts one connection's byte stream into whole packet texts. A packet runs
// from the start marker "29841~1~" up to and including the first "~^96" after
// it; bytes before a marker that belong to no packet are dropped. The work is
// linear in the bytes received: consumed bytes are skipped by offset, searches
// resume where the last one stopped, and the buffer is compacted only once
// its consumed front outweighs the rest.
class PacketStream {
  public:
    // Keeps the bytes. False when the connection must be closed: more than
    // kMaxBufferedBytes are buffered behind the last complete packet.
    bool Append(std::string_view bytes);

    // The next whole packet text, in arrival order; never an empty text.
    std::optional<std::string> Next();

    // Bytes held that no packet has taken yet.
    std::size_t Buffered() const { return buffer_.size() - start_; }

  private:
    void Compact();
    bool FindPacketStart();

    std::string buffer_;
    std::size_t start_ = 0;        // first byte not yet taken or dropped
    std::size_t scan_ = 0;         // where the next search for a marker or terminator resumes
    bool inPacket_ = false;        // a marker sits at start_
    std::size_t completeEnd_ = 0;  // end of the last terminator Append has seen
};

}  // namespace trumbello
