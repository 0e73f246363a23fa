#pragma once

#include <vector>

#include "ai/solver/solver.h"
#include "engine/hand_record.h"

namespace trumbello::solver {

// Why a claim is refused, if it is.
enum class ClaimRefusal {
    None,
    Short,   // best defence holds the side below its bid, by `Short` tricks
    NilSet,  // a defence makes the nil bidder `NilSeat` take a trick
    Over,    // best play takes `Over` tricks past a bid made only exactly
    NoPlay,  // the record is no hand in play (over, or breaking the rules)
};

// The verdict on a claim: refused and why, or accepted with the rest of the
// hand as it is to be played, every seat's card in turn.
struct ClaimOutcome {
    ClaimRefusal Refusal = ClaimRefusal::NoPlay;
    int Short = 0;
    int Over = 0;
    int NilSeat = 0;
    std::vector<PlayedCard> Line;

    bool Accepted() const { return Refusal == ClaimRefusal::None; }
};

// Judges `seat`'s claim on the hand under way: every seat plays the rest of
// the hand with best play for its side. The claimant's side must end with at
// least the tricks its bids ask for: both partners' bids together, a team
// bid's, or beside a nil the other seat's own bid with its own tricks. A nil
// bid of the side must hold: then the side plays, of the cards after which
// no defence can make the nil bidder take a trick, the one that keeps the
// most tricks. A bid that scores only when the side takes exactly its
// tricks ("Blind 5", "Blind 6") is refused when the line takes more.
ClaimOutcome JudgeClaim(Solver& solver, const HandRecord& hand, int seat);

}  // namespace trumbello::solver
