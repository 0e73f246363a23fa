/*
 * Carries a bid from the press to the shared record and derives from the recorded bids what a seat
 * may bid and who leads first. A local press runs through LocalBid and SubmitLocalBid; the host
 * then records it with AcceptBid, while a client sends it to the host. Tally holds the bids, and
 * an empty text there means the seat has not bid, which the permissions, the needed bid and
 * EveryoneHasBid all depend on.
 */
#include "engine/bidding.h"

#include <array>

#include "engine/bid_display.h"
#include "engine/packets.h"
#include "engine/table.h"
#include "engine/user_text.h"
#include "protocol/client_messages.h"
#include "protocol/hand_messages.h"

namespace trumbello {
namespace {

// Value of a bid for choosing the first leader.
int LeadValue(std::string_view bid) {
    // These texts do not start with digits, so LeadingNumber would make each of them 0, the same
    // as a nil.
    if (bid == "Blind Moon" || bid == "Shoot Moon") return 13;
    if (bid == "TEN for 200") return 10;
    if (bid == "Blind 6") return 6;
    if (bid == "Blind 5") return 5;
    return LeadingNumber(bid);
}

void SendLocalBidToHost(Table& table, const std::string& bid) {
    SendToHost(table, protocol::Encode(protocol::MyBid{bid}));
    // The client notes its own bid at once, without waiting for the host to send it back.
    table.State.Tally[table.State.MySeat].Bid = bid;
    table.State.Client.Open = ClientDecision::None;
}

}  // namespace

bool EveryoneHasBid(const GameState& state) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (state.Tally[seat].Bid.empty()) return false;
    }
    return true;
}

// An empty partner's bid gives {0,1,1,1,1,1}, "4" gives {0,0,0,1,0,0}, and "11" clears the flag
// for "TEN for 200" as well.
BidPermissionFlags BidPermissionsFor(const GameState& state, int seat) {
    if (!state.Partners()) return {0, 1, 1, 1, 1, 1};
    const std::string& partnerBid = state.Tally[state.Partner(seat)].Bid;
    const int firstOfTeam = partnerBid.empty() ? 1 : 0;
    const int tenAllowed = LeadingNumber(partnerBid) > 10 ? 0 : 1;
    return {0, firstOfTeam, firstOfTeam, tenAllowed, firstOfTeam, firstOfTeam};
}

void ComputeBidPermissions(GameState& state) {
    state.BidPermissions = BidPermissionsFor(state, state.CurrentSeat);
}

int NeededBidFor(const GameState& state, int seat) {
    const std::string& partnerBid = state.Tally[state.Partner(seat)].Bid;
    if (partnerBid.empty()) return 0;
    // With a minimum of 4, a partner's "3" leaves 1, "NIL" leaves all 4, and "6" gives -2, which
    // MakeBidOptions raises to 0.
    return state.Rules.MinimumTeamBid - LeadingNumber(partnerBid);
}

// Only Tally changes here; showing and sending the copied bid is the work of RecordBid.
bool CopyTeamBid(GameState& state) {
    if (!state.Partners()) return false;
    const std::string& partnerBid = state.Tally[state.Partner(state.CurrentSeat)].Bid;
    bool copied = false;
    for (const std::string_view team : kTeamBids) {
        if (partnerBid == team) {
            state.Tally[state.CurrentSeat].Bid = std::string(team);
            copied = true;
        }
    }
    return copied;
}

// The bid must already be in Tally, as it is read from there for the label, the message, the
// marker and the log.
void RecordBid(Table& table, int seat) {
    const std::string& bid = table.State.Tally[seat].Bid;
    const std::string label = BidLabel(bid, 0);
    table.View.SetBidLabel(seat, label);
    if (AnyoneHears(table)) {
        BroadcastToHumans(table, protocol::Encode(protocol::BidInfo{{bid, 0}, seat, bid}));
    }
    ShowBidMarker(table, seat, bid);
    KeepBid(table.State, seat);
    if (table.Log) table.Log->BidRecorded(seat, bid);
}

// Longer texts get smaller sizes; numbers and "NIL" keep the largest.
int BidFontSize(std::string_view bid) {
    if (bid == "Blind Nil" || bid == "Blind 5" || bid == "Blind 6") return 15;
    if (bid == "Blind Moon" || bid == "Shoot Moon") return 13;
    if (bid == "TEN for 200") return 11;
    return 25;
}

void FindHighBidder(GameState& state) {
    int best = 0;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const int value = LeadValue(state.Tally[seat].Bid);
        // The strict comparison gives a tie to the lowest seat: bids of 4, 5, 5 and 3 make seat 2
        // the leader. When every value is 0, CurrentSeat and TrickLeader stay as they were.
        if (value > best) {
            best = value;
            state.CurrentSeat = state.TrickLeader = seat;
        }
    }
}

void AcceptBid(Table& table, int seat, const std::string& bid) {
    GameState& state = table.State;
    state.Tally[seat].Bid = bid;
    RecordBid(table, seat);
    if (state.Partners() && IsTeamBid(bid)) {
        const int partner = state.Partner(seat);
        // This replaces a bid the partner already made, as when the second bidder of a team picks
        // "Shoot Moon" after a "4".
        state.Tally[partner].Bid = bid;
        RecordBid(table, partner);
        if (partner == state.MySeat) table.View.SetHandFaceUp();
    }
    // The turn moves on by one seat even when the partner has just been given its bid too.
    state.CurrentSeat = NextSeat(state.CurrentSeat);
    state.TurnDone = true;
}

bool LocalBid(Table& table, BidButton button, std::string_view listText) {
    const std::string bid(PressedBid(button, listText));
    if (table.VerifyBids == 1 &&
        !table.Ask.AskYesNo(
            ComposeText("Prompts", USER_TEXT("Prompts", "Are you sure you want to bid %1?"), {bid}),
            0)) {
        return false;
    }
    return SubmitLocalBid(table, button, listText);
}

bool SubmitLocalBid(Table& table, BidButton button, std::string_view listText) {
    GameState& state = table.State;
    const std::string bid(PressedBid(button, listText));
    if (!BidOptionsOfTurn(state).Accepts(button, listText)) return false;

    if (state.Hosting) {
        AcceptBid(table, state.MySeat, bid);
    } else if (state.ClientConnected()) {
        SendLocalBidToHost(table, bid);
    } else {
        return false;
    }
    table.View.ResetHandTags();
    // On the host RecordBid has already set this label, but a client has not called it. MySeat is
    // used because AcceptBid has moved CurrentSeat on.
    table.View.SetBidLabel(state.MySeat, BidLabel(bid, 0));
    table.View.SetHandFaceUp();
    table.View.CloseBidPanel();
    return true;
}

}  // namespace trumbello
