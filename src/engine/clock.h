#pragma once

namespace trumbello {

// Monotonic time in seconds, for the rules that count time (one table sound
// every 20 seconds). Tests set the time they need.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Seconds() const;
};

// The program's clock: seconds of the steady clock.
Clock& SteadyClock();

}  // namespace trumbello
