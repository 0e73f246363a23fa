#pragma once

#include <optional>

namespace trumbello {

// The part of a hand under way.
enum class Phase { Passing, Bidding, Play };

// Where a hand stands: cards being passed, bids being made, or play with the
// number of tricks taken so far (0..13, the hand over at 13). Saved games,
// the "TURN" mode and the Expert's seeds carry it as one number: -2 passing,
// -1 bidding, else the tricks taken.
class HandStage {
  public:
    static constexpr int kTricksPerHand = 13;

    constexpr HandStage() = default;
    static constexpr HandStage Passing() { return HandStage(Phase::Passing, 0); }
    static constexpr HandStage Bidding() { return HandStage(Phase::Bidding, 0); }
    // Play with `taken` tricks taken, held to 0..13.
    static constexpr HandStage Tricks(int taken) {
        return HandStage(Phase::Play, taken < 0                ? 0
                                      : taken > kTricksPerHand ? kTricksPerHand
                                                               : taken);
    }
    // The stage a number names, none for a number out of -2..13.
    static constexpr std::optional<HandStage> FromNumber(int number) {
        if (number == -2) return Passing();
        if (number == -1) return Bidding();
        if (number < 0 || number > kTricksPerHand) return std::nullopt;
        return Tricks(number);
    }

    constexpr Phase Now() const { return phase_; }
    constexpr bool IsPassing() const { return phase_ == Phase::Passing; }
    constexpr bool IsBidding() const { return phase_ == Phase::Bidding; }
    // Play has begun: a trick is under way, or the last one is taken.
    constexpr bool InPlay() const { return phase_ == Phase::Play; }
    // A trick is under way: play has begun and a trick is left to play.
    constexpr bool TrickUnderWay() const { return InPlay() && taken_ < kTricksPerHand; }
    constexpr bool HandOver() const { return InPlay() && taken_ == kTricksPerHand; }
    constexpr bool IsFirstTrick() const { return InPlay() && taken_ == 0; }
    // Tricks taken: 0 before play.
    constexpr int TricksTaken() const { return taken_; }
    // The stage once the trick under way is taken.
    constexpr HandStage NextTrick() const { return Tricks(taken_ + 1); }
    constexpr int Number() const {
        if (phase_ == Phase::Passing) return -2;
        if (phase_ == Phase::Bidding) return -1;
        return taken_;
    }

    friend constexpr bool operator==(HandStage, HandStage) = default;

  private:
    constexpr HandStage(Phase phase, int taken) : phase_(phase), taken_(taken) {}

    Phase phase_ = Phase::Bidding;
    int taken_ = 0;
};

}  // namespace trumbello
