#pragma once

#include "ai/solver/position.h"

namespace trumbello::solver {

// A number of tricks sure to be taken, and the cards whose ranks make it so
// (the rest of the reason lies in how many cards of each suit a seat holds).
struct SureTricks {
    int Tricks = 0;
    CardSet Cards = 0;
};

// Tricks the leader's side is sure to take at the start of a trick by the
// leader cashing its cards from the top of a suit while they win: first its
// spades (when it may lead them), then each other suit for as many rounds as
// every other seat holding a spade still follows suit (a partner that must
// trump would take the lead away); and its spades after all, if cashing left
// it only spades. Counts no further than `enough`, with the cards of those
// tricks only.
SureTricks QuickTricks(const SearchState& state, int enough);

// Tricks the leader's side is sure to take by the leader leading a low card
// of a suit to its partner's winners there, and the partner going on with
// them, for as many rounds as every other seat holding a spade (the leader
// too) still follows suit, and then with its winning spades once spades are
// broken. `side` holds the search seats of the leader's side: without the
// partner there is none. Counts no further than `enough`.
SureTricks PartnerTricks(const SearchState& state, unsigned side, int enough);

// Tricks the side of `side` (bit s for each search seat s on it) is sure to
// take at the start of a trick whoever leads: each spade of one of its seats
// above every spade the other side holds wins a trick of its own, the
// highest spade of the trick being the side's whenever it falls. The most of
// any one seat of the side, counted no further than `enough`.
SureTricks TopSpadeTricks(const SearchState& state, unsigned side, int enough);

// The same count by a wider reason: a trick holds one card of each seat, so
// each spade of the other side beats at most one of a seat's spades, and as
// many of the seat's spades as the other side cannot match with a higher one
// win their tricks. Rests on the ranks of every spade from the seat's lowest.
SureTricks MatchedSpadeTricks(const SearchState& state, unsigned side);

// One trick the side is sure of when the other side holds the top spade and
// the side the next two, one of them in a seat of two or more spades: the
// top spade takes only one of them unless both fall to it on one trick, and
// the longer holder keeps a low spade until the other has fallen. Nothing
// otherwise.
SureTricks SecondSpadeTrick(const SearchState& state, unsigned side);

// Whether the second seat of a trick and its partner, the fourth, are sure
// to win the trick under way, whatever the third seat holds: one of them
// trumps a suit the third seat follows or cannot trump, or their highest
// card of the suit led beats the leader's card and all of the third seat's.
// The winning card's bit in `cards` when its rank decides it, else 0.
bool SecondHandWins(const SearchState& state, CardSet& cards);

}  // namespace trumbello::solver
