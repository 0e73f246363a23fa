/*
 * Saves the table window's geometry as separate numbers in the settings and turns them back into
 * an opening place. OpeningPlace reads the same keys that RememberPlace writes, so a key must be
 * changed in both.
 */
#include "table/window_place.h"

#include <algorithm>
#include <string>

#include "settings/settings_store.h"

namespace trumbello {
namespace {

constexpr const char* kApplication = "Grovane";
constexpr const char* kSection = "TableWindow";

int ReadNumber(const SettingsStore& settings, const char* key) {
    return ToNumber(settings.Read(kApplication, kSection, key));
}

void WriteNumber(SettingsStore& settings, const char* key, int value) {
    settings.Write(kApplication, kSection, key, std::to_string(value));
}

// Two thirds of the screen's height, or its whole width, whichever is less room.
QRect FirstPlace(const QRect& screen, QSize table, int menuHeight) {
    // On a 1920 by 1080 screen, a table of 800 by 560 with a 20 pixel menu gives 700 / 560 = 1.25
    // down and 2.4 across. The smaller wins, so the window is 1000 by 720.
    const double down = (screen.height() * 2.0 / 3.0 - menuHeight) / table.height();
    const double across = static_cast<double>(screen.width()) / table.width();
    const double factor = std::max(1.0, std::min(down, across));
    const QSize size(static_cast<int>(table.width() * factor),
                     static_cast<int>(table.height() * factor) + menuHeight);
    QRect place(QPoint(), size);
    place.moveCenter(screen.center());
    return place;
}

}  // namespace

WindowPlace OpeningPlace(const SettingsStore& settings, const QRect& screen, QSize table,
                         int menuHeight) {
    const QSize minimum(table.width(), table.height() + menuHeight);
    const QRect kept(ReadNumber(settings, "Left"), ReadNumber(settings, "Top"),
                     ReadNumber(settings, "Width"), ReadNumber(settings, "Height"));
    const bool maximised = ReadNumber(settings, "Maximized") == 1;
    // Only the centre must be on the screen, so a window partly over an edge is kept. A stored
    // width or height of zero or less counts as no place.
    if (!kept.isEmpty() && screen.contains(kept.center())) {
        // Growing to the minimum keeps the top left corner fixed.
        return {QRect(kept.topLeft(), kept.size().expandedTo(minimum)), maximised};
    }
    return {FirstPlace(screen, table, menuHeight), maximised};
}

void RememberPlace(SettingsStore& settings, const WindowPlace& place) {
    WriteNumber(settings, "Left", place.Geometry.left());
    WriteNumber(settings, "Top", place.Geometry.top());
    WriteNumber(settings, "Width", place.Geometry.width());
    WriteNumber(settings, "Height", place.Geometry.height());
    WriteNumber(settings, "Maximized", place.Maximised ? 1 : 0);
}

}  // namespace trumbello
