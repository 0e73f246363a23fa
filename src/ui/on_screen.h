#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace trumbello {

// Where a window whose inner area wants to lie at `wanted` goes so that its
// frame (`frame` around the inner area, title bar included) lies wholly in
// `available`: no larger than that area, and moved in from any edge it
// would cross.
QRect OnScreen(const QRect& wanted, const QRect& available, const QMargins& frame);

// The largest inner area a window may have on the screen it is on.
QSize RoomOnScreen(const QWidget& window);

// Opens `window` with its inner area at `wanted` (in its present size), or
// as near as keeps its whole frame on the screen it is on. Before a window is
// first shown its frame is not known: a usual title bar and border are
// assumed.
void PlaceOnScreen(QWidget& window, QPoint wanted);

}  // namespace trumbello
