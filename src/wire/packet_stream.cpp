#include "wire/packet_stream.h"

#include <algorithm>

#include "wire/packet_codec.h"

namespace trumbello {

bool PacketStream::Append(std::string_view bytes) {
    Compact();
    const std::size_t before = buffer_.size();
    buffer_.append(bytes);
    // A terminator may straddle the old end and the new bytes.
    const std::size_t from =
        std::max({start_, completeEnd_, before - std::min(before, kPacketTerminator.size() - 1)});
    const auto last = std::string_view(buffer_).substr(from).rfind(kPacketTerminator);
    if (last != std::string_view::npos) completeEnd_ = from + last + kPacketTerminator.size();
    return buffer_.size() - std::max(start_, completeEnd_) <= kMaxBufferedBytes;
}

std::optional<std::string> PacketStream::Next() {
    if (!inPacket_ && !FindPacketStart()) return std::nullopt;
    const std::string_view view(buffer_);
    const auto end = view.find(kPacketTerminator, scan_);
    if (end == std::string_view::npos) {
        // Keep looking from where a terminator could still begin.
        scan_ = std::max(scan_,
                         buffer_.size() - std::min(buffer_.size(), kPacketTerminator.size() - 1));
        return std::nullopt;
    }
    const std::size_t stop = end + kPacketTerminator.size();
    std::string packet(view.substr(start_, stop - start_));
    start_ = scan_ = stop;
    inPacket_ = false;
    return packet;
}

// Moves start_ to the next marker; without one, drops all but the bytes that
// could begin a marker. The terminator search then starts behind the marker.
bool PacketStream::FindPacketStart() {
    const auto marker = std::string_view(buffer_).find(kPacketStart, std::max(start_, scan_));
    if (marker == std::string_view::npos) {
        const std::size_t keep = std::min(buffer_.size() - start_, kPacketStart.size() - 1);
        start_ = scan_ = buffer_.size() - keep;
        return false;
    }
    start_ = marker;
    scan_ = marker + kPacketStart.size();
    inPacket_ = true;
    return true;
}

// Drops the consumed front once it is at least as long as what remains, so
// every byte is moved at most a constant number of times.
void PacketStream::Compact() {
    if (start_ == 0 || start_ < buffer_.size() - start_) return;
    buffer_.erase(0, start_);
    scan_ -= start_;
    completeEnd_ = completeEnd_ > start_ ? completeEnd_ - start_ : 0;
    start_ = 0;
}

}  // namespace trumbello
