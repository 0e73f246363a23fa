#pragma once

#include <cstdint>
#include <random>

#include "ai/solver/position.h"

namespace trumbello::solver {

// What a random position may hold.
struct RandomShape {
    int CardsEach = 13;  // cards a seat holds before any is played
    int Played = 0;      // cards played at random from the deal, in order
    bool Jokers = false;
    bool SpadesBroken = false;  // broken from the start
};

// A random deal of `CardsEach` cards a seat from a 52-card deck (the two
// deuces of diamonds and hearts made the jokers when asked), the leader at
// random, then `Played` random legal cards played by the rules.
SearchState RandomPosition(std::mt19937_64& random, const RandomShape& shape);

}  // namespace trumbello::solver
