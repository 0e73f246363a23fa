/*
 * Reads the steady clock, which system time changes do not move; only differences between readings
 * mean anything.
 */
#include "engine/clock.h"

#include <chrono>

namespace trumbello {

double Clock::Seconds() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

Clock& SteadyClock() {
    static Clock clock;
    return clock;
}

}  // namespace trumbello
