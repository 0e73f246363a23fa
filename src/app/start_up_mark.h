#pragma once

class QWidget;

namespace trumbello {

// For start-up measurements: when the environment variable
// TRUMBELLO_START_MARK is set, the first time `window` has been painted the
// program writes "trumbello: table shown at SECONDS" to the standard error,
// SECONDS being the wall-clock time (since 1970, nanosecond digits), so that a
// script can compare it with the moment it started the process.
void MarkFirstPaint(QWidget& window);

}  // namespace trumbello
