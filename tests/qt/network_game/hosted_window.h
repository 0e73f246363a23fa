#pragma once

// The host runs here, with its real table window offscreen and the session
// behind it, for tests that watch or steer the host while copies of the
// program or bare sockets sit at its table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "engine/prompts.h"
#include "program_copy.h"
#include "settings/memory_settings_store.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

namespace trumbello::testing_support {

// The host's answers: yes to every question (each one kept), `rules` for the
// game, and the people who joined seated in join order; or, with
// `selectInWindow`, the real "Select Players" window, which the test answers.
class HostAnswers : public Prompts {
  public:
    bool AskYesNo(std::string_view question, int) override;
    HouseRules ChooseHouseRules(const HouseRules&) override { return rules; }
    SelectPlayersChoice SelectPlayers(const std::vector<std::string>& candidates,
                                      std::string_view hostName) override;

    HouseRules rules;
    bool selectInWindow = false;
    std::vector<std::string> questions;
    const GameState* table = nullptr;
};

// Hosting on `port` under the nickname "host", without sound.
struct HostedWindow : NetworkGame {
    HostedWindow(std::uint64_t seed, FormMain::Animation animation);
    ~HostedWindow() override;

    HostAnswers prompts;
    MemorySettingsStore settings;
    CardPictures pictures;
    SoundPlayer sounds;
    FormMain window{pictures, sounds};
    TableSession session;
    GameState& state;
};

}  // namespace trumbello::testing_support
