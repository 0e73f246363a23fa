#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trumbello::fuzzing {

// Reads a fuzzer's bytes as a sequence of small decisions and chunks: the
// shape a hostile peer's traffic takes (which connection, how many bytes).
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : text_(reinterpret_cast<const char*>(data), size) {}

    bool Empty() const { return text_.empty(); }
    // One byte as a number below `count` (0 when the input is used up).
    int Choice(int count) {
        if (text_.empty() || count <= 0) return 0;
        const auto byte = static_cast<unsigned char>(text_.front());
        text_.remove_prefix(1);
        return byte % count;
    }
    // The next chunk: a length byte, then up to that many bytes.
    std::string_view Chunk() {
        const std::size_t length = static_cast<std::size_t>(Choice(256));
        const std::string_view chunk = text_.substr(0, length);
        text_.remove_prefix(chunk.size());
        return chunk;
    }

  private:
    std::string_view text_;
};

}  // namespace trumbello::fuzzing
