#pragma once

// A table against three computer players, in this process: the real table
// window offscreen with the session behind it, as the program runs one.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/game_state.h"
#include "settings/memory_settings_store.h"
#include "support/table_fixture.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

namespace trumbello::testing_support {

// The window shown, without animation or sound, at the instant speed, under
// the nickname "tester", its settings in memory, on a table port the system
// chooses (tests run side by side); `prompts` answers every question and
// gives the house rules of each game.
struct SoloTable {
    explicit SoloTable(std::uint64_t seed)
        : session(window, prompts, settings, seed), state(session.GetTable().State) {
        sounds.SetEnabled(false);
        window.SetAnimation(FormMain::Animation::Off);
        window.SetSpeed(GameSpeed::Instant);
        session.SetNickname("tester");
        state.TablePort = 0;
        window.show();
    }

    // Runs the event loop until the table waits for the local player (no
    // driver pass pending and no Expert thinking), calling `eachTurn` on
    // every turn of the loop; a failure of the test when that takes over 20
    // seconds.
    void Settle(const std::function<void()>& eachTurn = {}) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (eachTurn) eachTurn();
            if (session.Idle()) return;
        }
        ADD_FAILURE() << "the table never came to rest";
    }

    CardPictures pictures;
    SoundPlayer sounds;
    FormMain window{pictures, sounds};
    RulesPrompts prompts;
    MemorySettingsStore settings;
    TableSession session;
    GameState& state;
};

}  // namespace trumbello::testing_support
