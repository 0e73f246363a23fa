#pragma once

#include <chrono>

class QWidget;

namespace trumbello {

// Runs the event loop, user input held back, until `window` has been painted
// for the first time and the picture has gone to the screen, or `limit` has
// passed (a window that is never exposed is never painted): the table is in
// view before the program asks its start-up question. True when it was painted.
bool AwaitFirstPaint(QWidget& window, std::chrono::milliseconds limit);

// For start-up measurements: when the environment variable
// TRUMBELLO_START_MARK is set, writes "trumbello: table shown at SECONDS
// (processor time N ms)" to the standard error, SECONDS being the wall-clock
// time (since 1970, nanosecond digits), so that a script can compare it with
// the moment it started the process, and N the processor time all the
// program's threads have used so far.
void PrintStartMark();

}  // namespace trumbello
