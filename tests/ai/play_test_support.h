#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_fixture.h"
#include "computer_turn.h"

namespace trumbello::testing_ai {

// One card turn: the state before, the card the computer must play, and trace
// texts that must appear in this order (others may come between).
struct PlayCase {
    std::string name;
    GameState state;
    std::string card;
    std::vector<std::string> traces;
};

inline void PrintTo(const PlayCase& play, std::ostream* out) {
    *out << play.name;
}

inline std::string CaseName(const testing::TestParamInfo<PlayCase>& info) {
    return info.param.name;
}

inline void ExpectPlay(const PlayCase& play, void (*playCard)(Table&)) {
    const Played played = RunDecision(play.state, playCard);
    EXPECT_EQ(played.card, C(play.card));
    auto line = played.traces.begin();
    for (const std::string& expected : play.traces) {
        line = std::find(line, played.traces.end(), expected);
        EXPECT_NE(line, played.traces.end()) << "missing or out of order: " << expected;
        if (line == played.traces.end()) break;
    }
}

}  // namespace trumbello::testing_ai
