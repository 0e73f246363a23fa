#pragma once

#include "stats/player_statistics.h"

namespace trumbello::testing_support {

// A record with a different value in every field, so that a field shown or
// stored in another's place is seen.
inline PlayerStatistics SampleStatistics() {
    PlayerStatistics s;
    s.GamesWithPartners = 12;
    s.WinsWithPartners = 7;
    s.GamesAlone = 3;
    s.WinsAlone = 1;
    s.BestScore = 620;
    s.WorstScore = -310;
    s.NilBids = 9;
    s.NilsMade = 6;
    s.BlindNilBids = 2;
    s.BlindNilsMade = 1;
    s.BagsTaken = 85;
    return s;
}

}  // namespace trumbello::testing_support
