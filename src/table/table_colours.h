#pragma once

#include <QColor>

namespace trumbello {

// The colours that mark teams and seats (the classic 16-colour palette).
inline const QColor kBlue{0, 0, 128};
inline const QColor kRed{128, 0, 0};
inline const QColor kPurple{128, 0, 128};
inline const QColor kGreen{0, 128, 0};
inline const QColor kGreenTable{0, 128, 0};

// The colour of each seat 1..4 (element 0 unused).
inline QColor SeatColour(int seat, bool partners) {
    if (partners) return seat <= 2 ? kBlue : kRed;
    switch (seat) {
        case 1:
            return kBlue;
        case 2:
            return kRed;
        case 3:
            return kPurple;
        default:
            return kGreen;
    }
}

}  // namespace trumbello
