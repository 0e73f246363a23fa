#pragma once

#include <Qt>

namespace trumbello {

// The score sheets and the settings window: a title bar without minimise,
// maximise or close box, and no entry of their own in the taskbar.
inline Qt::WindowFlags FixedToolWindow() {
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// The hand reports have no title bar at all.
inline Qt::WindowFlags FramelessToolWindow() {
    return Qt::Tool | Qt::FramelessWindowHint;
}

}  // namespace trumbello
