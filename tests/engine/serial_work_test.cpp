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

// A source that fires again and again while the table is busy waits once.
TEST(SerialWork, ASourceWaitsOnceHoweverOftenItFires) {
    SerialWork work;
    bool waiting = false;
    int ticks = 0;
    work.Run([&] {
        for (int fired = 0; fired < 5; ++fired) work.RunOnce(waiting, [&] { ++ticks; });
        EXPECT_EQ(ticks, 0);
    });
    EXPECT_EQ(ticks, 1);
    work.RunOnce(waiting, [&] { ++ticks; });
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace trumbello
