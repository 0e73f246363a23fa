#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// What the table shows of bidding, the bid markers and the bid panel, goes
// through these, so that the state knows what is up without asking the window.

// Shows `seat`'s bid marker; the markers are up.
void ShowBidMarker(Table& table, int seat, std::string_view bid);

// Takes the bid markers down.
void HideBidMarkers(Table& table);

// Takes the markers down once bidding is over, if they are still up.
void HideBidMarkersAfterBidding(Table& table, bool bidding);

// The window made ready for a game: the markers down and the bid panel closed,
// so a client's open bid is open no more.
void PrepareTableForGame(Table& table);

}  // namespace trumbello
