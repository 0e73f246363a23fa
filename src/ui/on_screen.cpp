/*
 * Keeps a window and its frame inside the free area of its screen by shrinking that area by the
 * frame and fitting the inner area into the rest.
 */
#include "ui/on_screen.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace trumbello {
namespace {

// A title bar and border as desktop window managers draw them, in pixels.
constexpr QMargins kAssumedFrame{4, 32, 4, 4};

QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    // Without a native window, or while its margins are still all zero, the assumed frame is used.
    const QMargins known = handle != nullptr ? handle->frameMargins() : QMargins();
    return known.isNull() ? kAssumedFrame : known;
}

}  // namespace

QRect OnScreen(const QRect& wanted, const QRect& available, const QMargins& frame) {
    const QRect room = available.marginsRemoved(frame);
    // Shrinking comes first: a window larger than the room would give the clamps below an upper
    // bound under the lower one.
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    // QRect's right() is left + width - 1, hence the + 1.
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() + 1 - placed.height()));
    return placed;
}

QSize RoomOnScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return window.size();
    return screen->availableGeometry().marginsRemoved(FrameOf(window)).size();
}

void PlaceOnScreen(QWidget& window, QPoint wanted) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    window.setGeometry(
        OnScreen(QRect(wanted, window.size()), screen->availableGeometry(), FrameOf(window)));
}

}  // namespace trumbello
