#pragma once

namespace trumbello::protocol {

// What the numbers in a packet may be.
inline constexpr int kPlayers = 4;         // seats 1..4 play
inline constexpr int kHighestSeat = 20;    // seats 5..20 watch
inline constexpr int kHandCards = 13;      // cards in a hand, tricks in a hand
inline constexpr int kLowestPicture = -1;  // a card that is gone
inline constexpr int kHighestCard = 54;    // the higher joker
inline constexpr int kHighestPicture = 59;
inline constexpr int kScoreLimit = 1'000'000;
inline constexpr int kHighestPassCount = 6;

}  // namespace trumbello::protocol
