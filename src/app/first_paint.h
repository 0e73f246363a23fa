#pragma once

#include <functional>

class QWidget;

namespace trumbello {

// Runs `then` once `window` has been painted for the first time and the
// picture has gone to the screen (at the end of that event-loop turn): work
// the first sight of the window need not wait for.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

// For start-up measurements: when the environment variable
// TRUMBELLO_START_MARK is set, writes "trumbello: table shown at SECONDS
// (processor time N ms)" to the standard error, SECONDS being the wall-clock
// time (since 1970, nanosecond digits), so that a script can compare it with
// the moment it started the process, and N the processor time all the
// program's threads have used so far.
void PrintStartMark();

}  // namespace trumbello
