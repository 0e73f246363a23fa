/*
 * Rebuilds the view of a table from a restored state: table and names first, then bids, scores,
 * history and the cards of the trick, and last the local turn, which is closed so that it can be
 * handed out anew.
 */
#include "engine/resumed_game.h"

#include <string>

#include "engine/bid_display.h"
#include "engine/bid_text.h"
#include "engine/game_start.h"
#include "engine/table.h"
#include "engine/user_text.h"

namespace trumbello {
namespace {

void ShowSeats(Table& table) {
    const GameState& state = table.State;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const SeatTally& tally = state.Tally[seat];
        // A seat that has not bid yet is shown with a question mark.
        const std::string bid = tally.Bid.empty() ? "?" : tally.Bid;
        table.View.SetBidLabel(seat, BidLabel(bid, tally.Caught));
        // With partners a team's score lives in its lower seat.
        if (state.Partners() && seat % 2 == 0) continue;
        table.View.SetScoreLabel(seat, tally.Score);
        table.View.SetBagLabel(seat, tally.Bags);
    }
}

}  // namespace

void ShowResumedGame(Table& table) {
    GameState& state = table.State;
    table.View.SetStartCaption(USER_TEXT("Table", "Re-Start"));
    table.View.ShowTableForGame();
    PrepareTableForGame(table);
    SendNames(table);
    ShowSeats(table);
    table.View.HistoryChanged(state.Partners());
    table.View.SetSheetTotals(state.Partners());
    table.View.ResetHandTags();  // every card held shows face up, the played ones are gone
    table.View.ClearTurnMarkers();
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (state.TrickCards[seat] > 0) table.View.ShowTrickPicture(seat, state.TrickCards[seat]);
    }
    // Before the first trick is taken there is no last trick to look at.
    if (state.Stage.TricksTaken() > 0) table.View.EnableLastTrick(true);
    const bool localTurnOpen = state.RunState == RunState::Running && state.CurrentSeat == 1 &&
                               !state.TurnDone && !state.ReceivedShown;
    // Applies to seat 1 in a running game; with received cards on show the turn is left as it was
    // saved.
    if (localTurnOpen) {
        state.TurnDone = true;
        state.LocalTurn = false;
    }
}

}  // namespace trumbello
