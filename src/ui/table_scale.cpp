/*
 * Derives the table's scale from the room available and applies it to fonts; 1200 by 900 for a
 * designed 800 by 500 gives the smaller of 1.5 and 1.8.
 */
#include "ui/table_scale.h"

#include <algorithm>

namespace trumbello {

TableScale TableScale::Fitting(QSize available, QSize designed) {
    if (designed.isEmpty()) return {};
    const double across = static_cast<double>(available.width()) / designed.width();
    const double down = static_cast<double>(available.height()) / designed.height();
    return TableScale(std::max(1.0, std::min(across, down)));
}

QFont TableScale::Font(QFont designed) const {
    // A QFont is sized in points or in pixels, and the unset one reads -1.
    if (designed.pointSizeF() > 0) {
        designed.setPointSizeF(designed.pointSizeF() * factor_);
    } else if (designed.pixelSize() > 0) {
        designed.setPixelSize(static_cast<int>(designed.pixelSize() * factor_ + 0.5));
    }
    return designed;
}

}  // namespace trumbello
