/*
 * Turns a game speed into its name or its timings, and a name back into a speed. The enumerator's
 * value is the index into both the name list and the pace table, so the two arrays and the enum
 * have to keep the same order.
 */
#include "settings/game_speed.h"

#include "settings/text_case.h"

namespace trumbello {
namespace {

// Rows stand for Slow, Normal, Fast and Instant. At 50 percent a slide needs about twice the steps
// of Normal, at 250 fewer.
constexpr std::array<GamePace, 4> kPaces{{
    {.BlinkMilliseconds = 400,
     .FrameMilliseconds = 16,
     .StepPercent = 50,
     .ComputerPauseMilliseconds = 500},
    {.BlinkMilliseconds = 250,
     .FrameMilliseconds = 16,
     .StepPercent = 100,
     .ComputerPauseMilliseconds = 0},
    {.BlinkMilliseconds = 100,
     .FrameMilliseconds = 16,
     .StepPercent = 250,
     .ComputerPauseMilliseconds = 0},
    {.BlinkMilliseconds = 0,
     .FrameMilliseconds = 0,
     .StepPercent = 100,
     .ComputerPauseMilliseconds = 0},
}};

std::size_t IndexOf(GameSpeed speed) {
    return static_cast<std::size_t>(speed);
}

}  // namespace

std::optional<GameSpeed> GameSpeedNamed(std::string_view name) {
    const std::string lowered = AsciiLower(name);
    for (std::size_t i = 0; i < kGameSpeedNames.size(); ++i) {
        // Both sides are lowered, so "FAST" matches "Fast" at index 2 and gives GameSpeed::Fast.
        if (AsciiLower(kGameSpeedNames.at(i)) == lowered) return static_cast<GameSpeed>(i);
    }
    return std::nullopt;
}

std::string_view NameOf(GameSpeed speed) {
    return kGameSpeedNames.at(IndexOf(speed));
}

GamePace PaceOf(GameSpeed speed) {
    return kPaces.at(IndexOf(speed));
}

}  // namespace trumbello
