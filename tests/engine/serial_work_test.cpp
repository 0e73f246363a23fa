#include "engine/serial_work.h"

#include <gtest/gtest.h>

#include <string>

namespace trumbello {
namespace {

// Work handed in while a piece runs (as from an animation's local event loop)
// waits for that piece to end, then runs in the order it came.
TEST(SerialWork, WorkArrivingMeanwhileRunsAfterwardsInOrder) {
    SerialWork work;
    std::string log;
    work.Run([&] {
        log += "a(";
        work.Run([&] {
            log += "b(";
            work.Run([&] { log += "d"; });
            log += ")";
        });
        work.Run([&] { log += "c"; });
        EXPECT_TRUE(work.Busy());
        log += ")";
    });
    EXPECT_EQ(log, "a()b()cd");
    EXPECT_FALSE(work.Busy());
    work.Run([&] { log += "e"; });
    EXPECT_EQ(log, "a()b()cde");
}

}  // namespace
}  // namespace trumbello
