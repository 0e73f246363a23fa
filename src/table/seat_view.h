#pragma once

#include <array>

namespace trumbello {

// Screen positions: 1 bottom (the local player), 2 top, 3 left, 4 right.
// The position of each seat 1..4 as seen from `mySeat`: the identity for the
// host (seat 1) and for spectators, rotated for a seated client so that its
// own seat is at the bottom and turns run clockwise.
constexpr std::array<int, 5> SeatPositions(int mySeat) {
    switch (mySeat) {
        case 2:
            return {0, 2, 1, 4, 3};
        case 3:
            return {0, 4, 3, 1, 2};
        case 4:
            return {0, 3, 4, 2, 1};
        default:
            return {0, 1, 2, 3, 4};
    }
}

}  // namespace trumbello
