#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/user_text.h"

namespace trumbello {

// How fast a game goes for the eye: the winner's blink, the cards' slides and
// the computer players' pace. Stored by its name in the Options section as
// "GameSpeed"; "Normal" is the pace of a table without the setting.
enum class GameSpeed { Slow, Normal, Fast, Instant };

inline constexpr std::string_view kGameSpeedKey = "GameSpeed";
// In the order the Options dialog lists them, each at its enumerator's index.
// Stored (and named on the command line) in English; the dialog translates them.
inline constexpr std::array<std::string_view, 4> kGameSpeedNames{
    USER_TEXT("Options", "Slow"), USER_TEXT("Options", "Normal"), USER_TEXT("Options", "Fast"),
    USER_TEXT("Options", "Instant")};

// The speed of a name in any letter case, none for another text.
std::optional<GameSpeed> GameSpeedNamed(std::string_view name);
std::string_view NameOf(GameSpeed speed);

// What a speed means in time. Every animation runs its frames at every speed,
// Instant included: a frame or a blink of zero milliseconds still runs the
// animation's local event loop once, so the table goes through the same steps
// and only the waiting is gone.
struct GamePace {
    int BlinkMilliseconds = 250;        // each half of the winning card's two blinks
    int FrameMilliseconds = 16;         // how long each step of a slide is shown
    int StepPercent = 100;              // a slide's step against the animation's own
    int ComputerPauseMilliseconds = 0;  // before each decision of a computer seat

    bool operator==(const GamePace&) const = default;
};

GamePace PaceOf(GameSpeed speed);

}  // namespace trumbello
