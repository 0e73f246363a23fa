/*
 * Checks the limit on bytes waiting to be sent, at its edges and where adding the two sizes would
 * overflow.
 */
#include "net/send_cap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace trumbello {
namespace {

struct CapCase {
    std::size_t unsent;
    std::size_t adding;
    bool fits;
};

TEST(SendCap, TakesBytesUpToTheCapAndNoMore) {
    constexpr std::size_t kCap = kSendCapBytes;
    // Added to 1 this wraps round to 0, which a plain comparison of the sum with the cap would
    // accept.
    constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();
    const CapCase cases[] = {
        {0, 100, true},       {kCap - 100, 100, true}, {kCap - 99, 100, false}, {0, kCap, true},
        {0, kCap + 1, false}, {kCap, 0, true},         {kCap + 1, 0, false},    {kCap, 1, false},
        {1, kHuge, false},    {kHuge, 1, false},
    };
    for (const CapCase& c : cases) {
        EXPECT_EQ(FitsSendCap(c.unsent, c.adding), c.fits) << c.unsent << " + " << c.adding;
    }
}

}  // namespace
}  // namespace trumbello
