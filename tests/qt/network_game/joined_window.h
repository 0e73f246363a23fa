#pragma once

// This program's own table window, offscreen, with the session behind it, for
// tests that join a real host's table as a person would: the solo table the
// program opens with (no animation, no sound, the instant game speed, every
// question answered yes), which joins the host.

#include <cstdint>

#include "program_copy.h"
#include "qt/solo_table.h"

namespace trumbello::testing_support {

struct JoinedWindow : NetworkGame, SoloTable {
    explicit JoinedWindow(std::uint64_t seed);
    ~JoinedWindow() override;

    // Joins the table hosted on `port`, under the nickname "here".
    void JoinHost();
};

}  // namespace trumbello::testing_support
