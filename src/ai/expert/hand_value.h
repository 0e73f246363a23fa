#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/house_rules.h"

namespace trumbello::expert {

using SeatBids = std::array<std::string, 4>;  // by search seat

// The worth of one seat's contract played alone, and of a partnership's
// contracts (`a` the lower seat), against the tricks taken: points less the
// bag costs.
float SeatWorth(const HouseRules& rules, const std::string& bid, int tricks);
float TeamWorth(const HouseRules& rules, const std::string& a, const std::string& b, int tricksA,
                int tricksB);

// The utility HandValue tables, worked out for one outcome: for the few
// playouts of each bid weighed, where tabling would cost more than it saves.
float OutcomeUtility(const HouseRules& rules, const SeatBids& bids,
                     const std::array<std::uint8_t, 4>& tricks, int seat);

// What the tricks of a hand are worth under the bids and house rules in force:
// the points each contract earns, less a share of the bag penalty for every
// bag. Tabled once per decision, so a playout's value is a lookup.
class HandValue {
  public:
    HandValue(const HouseRules& rules, const SeatBids& bids);

    // The seat's team's points less the other team's with partners; without,
    // the seat's points less the mean of the other three seats'.
    float Utility(const std::array<std::uint8_t, 4>& tricks, int seat) const;

    // The points (less bag costs) of a seat alone, or of a team whose lower
    // seat is `seat` for partners.
    float SeatPoints(int seat, int tricks) const { return seatPoints_[Index(seat)][Index(tricks)]; }
    float TeamPoints(int team, int lowerTricks, int upperTricks) const {
        return teamPoints_[Index(team)][Index(lowerTricks)][Index(upperTricks)];
    }

  private:
    static std::size_t Index(int n) { return static_cast<std::size_t>(n); }

    bool partners_;
    std::array<std::array<float, 14>, 4> seatPoints_{};
    std::array<std::array<std::array<float, 14>, 14>, 2> teamPoints_{};
};

}  // namespace trumbello::expert
