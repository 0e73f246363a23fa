// The table's animations at every game speed: Instant shortens them to
// nothing but still runs their local event loops, so that whatever waits for
// the event loop meanwhile (timers, painting) goes through the same steps.

#include <gtest/gtest.h>

#include <QTimer>

#include "engine/game_state.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"

namespace trumbello {
namespace {

class SpeedOfTheTable : public testing::TestWithParam<GameSpeed> {
  protected:
    SpeedOfTheTable() {
        sounds.SetEnabled(false);
        window.Attach(state);
        window.SetAnimation(FormMain::Animation::VeryFast);
        window.SetSpeed(GetParam());
        window.show();
    }

    // Whether a timer due now fired while `animation` ran.
    template <typename Animation>
    bool EventLoopRanDuring(Animation animation) {
        bool fired = false;
        QTimer::singleShot(0, &window, [&fired] { fired = true; });
        animation();
        return fired;
    }

    CardPictures pictures;
    SoundPlayer sounds;
    GameState state;
    FormMain window{pictures, sounds};
};

TEST_P(SpeedOfTheTable, TheBlinkAndTheSweepRunTheirLocalEventLoop) {
    for (int seat = 1; seat <= 4; ++seat) window.ShowTrickPicture(seat, seat + 10);
    EXPECT_TRUE(EventLoopRanDuring([this] { window.FlashWinningCard(3, 13); }));
    EXPECT_TRUE(EventLoopRanDuring([this] { window.CollectTrick(3); }));
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedOfTheTable,
                         testing::Values(GameSpeed::Fast, GameSpeed::Instant),
                         [](const testing::TestParamInfo<GameSpeed>& speed) {
                             return std::string(NameOf(speed.param));
                         });

}  // namespace
}  // namespace trumbello
