/*
 * Checks how a game speed is kept in the settings as a name and how PaceOf turns it into waiting
 * times. A stored name is read along two paths, ReadPreferences and OpeningChoices, which must
 * agree; StoreChoices writes the name back. Each case uses a fresh store, so no value is left over
 * from the one before.
 */
#include "settings/game_speed.h"

#include <gtest/gtest.h>

#include <string_view>

#include "settings/memory_settings_store.h"
#include "settings/options_choices.h"
#include "settings/player_preferences.h"

namespace trumbello {
namespace {

// One stored text and the speed that both readers must make of it.
struct StoredSpeedCase {
    std::string_view stored;
    GameSpeed used;
};

class StoredSpeedTest : public testing::TestWithParam<StoredSpeedCase> {};

// A stored name counts in any letter case; anything else is the normal speed.
TEST_P(StoredSpeedTest, IsReadByNameOrIsNormal) {
    MemorySettingsStore store;
    store.Write("Grovane", "Options", "GameSpeed", GetParam().stored);
    EXPECT_EQ(ReadPreferences(store).Speed, GetParam().used);
    EXPECT_EQ(OpeningChoices(store, {}).Speed, GetParam().used);
}

// The name must match whole: "Fast " with its trailing space and the number "3" both fall back to
// Normal, just as an empty text does.
INSTANTIATE_TEST_SUITE_P(Names, StoredSpeedTest,
                         testing::Values(StoredSpeedCase{"Slow", GameSpeed::Slow},
                                         StoredSpeedCase{"Normal", GameSpeed::Normal},
                                         StoredSpeedCase{"fast", GameSpeed::Fast},
                                         StoredSpeedCase{"INSTANT", GameSpeed::Instant},
                                         StoredSpeedCase{"", GameSpeed::Normal},
                                         StoredSpeedCase{"Fast ", GameSpeed::Normal},
                                         StoredSpeedCase{"3", GameSpeed::Normal},
                                         StoredSpeedCase{"Quick", GameSpeed::Normal}));

TEST(GameSpeed, EveryChoiceIsStoredByItsNameAndReadBack) {
    for (const std::string_view name : kGameSpeedNames) {
        const std::optional<GameSpeed> speed = GameSpeedNamed(name);
        // Stops the test here on an unknown name, because the optional is dereferenced on the next
        // line.
        ASSERT_TRUE(speed) << name;
        EXPECT_EQ(NameOf(*speed), name);
        MemorySettingsStore store;
        OptionsChoices choices;
        choices.Speed = *speed;
        EXPECT_EQ(StoreChoices(store, choices).Speed, *speed);
        EXPECT_EQ(store.Read("Grovane", "Options", "GameSpeed"), name);
    }
}

// Normal is the pace of a table before the setting; Instant waits for
// nothing; each speed is at least as quick as the one before it.
TEST(GameSpeed, PacesGoFromSlowToInstant) {
    const GamePace normal = PaceOf(GameSpeed::Normal);
    EXPECT_EQ(normal.BlinkMilliseconds, 250);
    EXPECT_EQ(normal.FrameMilliseconds, 16);
    EXPECT_EQ(normal.StepPercent, 100);
    EXPECT_EQ(normal.ComputerPauseMilliseconds, 0);
    const GamePace instant = PaceOf(GameSpeed::Instant);
    EXPECT_EQ(instant.BlinkMilliseconds, 0);
    EXPECT_EQ(instant.FrameMilliseconds, 0);
    EXPECT_EQ(instant.ComputerPauseMilliseconds, 0);
    EXPECT_GT(PaceOf(GameSpeed::Slow).ComputerPauseMilliseconds, 0);
    for (const auto& [slower, quicker] : {std::pair{GameSpeed::Slow, GameSpeed::Normal},
                                          std::pair{GameSpeed::Normal, GameSpeed::Fast},
                                          std::pair{GameSpeed::Fast, GameSpeed::Instant}}) {
        const GamePace a = PaceOf(slower);
        const GamePace b = PaceOf(quicker);
        EXPECT_GE(a.BlinkMilliseconds, b.BlinkMilliseconds);
        // Compares the time taken per full-size step, as a quicker speed may shorten the frame or
        // lengthen the step. Normal gives 16 * 100 / 100 = 16; a step of 200 percent at the same
        // frame time would give 8. StepPercent must not be zero at any speed, even where the frame
        // time is.
        EXPECT_GE(a.FrameMilliseconds * 100 / a.StepPercent,
                  b.FrameMilliseconds * 100 / b.StepPercent);
        EXPECT_GE(a.ComputerPauseMilliseconds, b.ComputerPauseMilliseconds);
    }
}

}  // namespace
}  // namespace trumbello
