/*
 * Pairs each marker call on the window with a write to State.BidMarkersUp, which
 * HideBidMarkersAfterBidding reads to leave the window alone when no marker is up.
 */
#include "engine/bid_display.h"

#include "engine/bidding.h"
#include "engine/table.h"

namespace trumbello {

void ShowBidMarker(Table& table, int seat, std::string_view bid) {
    table.View.ShowBidMarker(seat, bid, BidFontSize(bid));
    table.State.BidMarkersUp = true;
}

void HideBidMarkers(Table& table) {
    table.View.HideBidMarkers();
    table.State.BidMarkersUp = false;
}

void HideBidMarkersAfterBidding(Table& table, bool bidding) {
    if (!bidding && table.State.BidMarkersUp) HideBidMarkers(table);
}

void PrepareTableForGame(Table& table) {
    table.View.PrepareTableForGame();
    table.State.BidMarkersUp = false;
    // Only an open bid is cleared; another decision the client has open stays.
    if (table.State.Client.Open == ClientDecision::Bid)
        table.State.Client.Open = ClientDecision::None;
}

}  // namespace trumbello
