#pragma once

#include <cstddef>

namespace trumbello {

// What the host keeps waiting to be sent to one connection, beyond what the
// system's socket took (its send buffer is fixed at 64 KiB): 256 KiB, far
// more than the table sends at once.
inline constexpr std::size_t kSendCapBytes = 256 * 1024;

// Whether `adding` more bytes may wait for a connection that has `unsent`
// bytes waiting already. A connection whose program stopped reading cannot
// take them: the host closes it instead, so that a peer cannot make the
// host's memory grow by not reading.
constexpr bool FitsSendCap(std::size_t unsent, std::size_t adding) {
    return adding <= kSendCapBytes && unsent <= kSendCapBytes - adding;
}

}  // namespace trumbello
