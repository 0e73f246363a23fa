#pragma once

#include <QRect>
#include <QSize>

namespace trumbello {

class SettingsStore;

// The table window's place on the screen, kept in the settings between runs.
struct WindowPlace {
    QRect Geometry;  // the window's inside, in screen coordinates, when not maximised
    bool Maximised = false;
};

// Where the table window opens on a screen whose free area is `screen`: where it
// was last, when that still lies on the screen; else at two thirds of the
// screen's height, in the table's shape, centred. Never smaller than the
// table's designed size `table` plus `menuHeight` for the menu bar.
WindowPlace OpeningPlace(const SettingsStore& settings, const QRect& screen, QSize table,
                         int menuHeight);
void RememberPlace(SettingsStore& settings, const WindowPlace& place);

}  // namespace trumbello
