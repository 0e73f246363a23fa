#pragma once

// This program's own table window, offscreen, with the session behind it, for
// tests that join a real host's table as a person would: no animation, no
// sound, the instant game speed, and every question answered yes.

#include <cstdint>
#include <string_view>

#include "engine/prompts.h"
#include "program_copy.h"
#include "settings/memory_settings_store.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

namespace trumbello::testing_support {

class YesPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
};

struct JoinedWindow : NetworkGame {
    explicit JoinedWindow(std::uint64_t seed);
    ~JoinedWindow() override;

    // Joins the table hosted on `port`, under the nickname "here".
    void JoinHost();

    YesPrompts prompts;
    MemorySettingsStore settings;
    CardPictures pictures;
    SoundPlayer sounds;
    FormMain window{pictures, sounds};
    TableSession session;
};

}  // namespace trumbello::testing_support
