/*
 * Runs a hand on the host, one DriverPass at a time. A pass first moves the stage on where it can,
 * then settles a full trick, scores a finished hand and deals the next, or asks the seat in
 * CurrentSeat for its decision. TurnDone carries control between passes: it is cleared before a
 * seat is asked and set again once the decision is made, and a pass that finds it clear hands out
 * nothing. ResetHand has to run before StartHand, which leaves old bids, trick counts and the
 * starting seat as they are.
 */
#include "engine/driver.h"

#include <algorithm>
#include <string>

#include "engine/bid_display.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game_end.h"
#include "engine/hand_packets.h"
#include "engine/packets.h"
#include "engine/passing.h"
#include "engine/scoring.h"
#include "engine/spectators.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"
#include "engine/turn_packet.h"
#include "protocol/hand_messages.h"

namespace trumbello {
namespace {

// A number outside 1..4 becomes seat 1, so that play does not begin at the unused element 0 or at
// a spectator's seat.
void ClampCurrentSeat(GameState& state) {
    if (state.CurrentSeat < 1 || state.CurrentSeat > kPlayerSeats) state.CurrentSeat = 1;
}

// Play begins: the high bidder or the first leader takes the first turn.
void BeginPlay(GameState& state) {
    state.Stage = HandStage::Tricks(0);
    if (state.Rules.HighBidderLeads == 1) {
        FindHighBidder(state);
    } else {
        state.CurrentSeat = state.TrickLeader;
    }
    ClampCurrentSeat(state);
}

// Only the first entry of each seat is tested, so one nonzero card counts as the whole pass. This
// relies on ResetHand emptying ReceivedCards, or cards of the previous hand would end passing at
// once.
bool EveryoneHasPassed(const GameState& state) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (state.ReceivedCards[seat][1] == 0) return false;
    }
    return true;
}

// TurnDone stays set, so the same DriverPass goes on to hand out the first turn of the new stage.
// When passing follows, CurrentSeat stays where CompleteBid left it, on the seat after the last
// bidder.
void FinishBidding(Table& table) {
    GameState& state = table.State;
    table.View.ClearTurnMarkers();
    if (state.Rules.PassingOn == 0) {
        BeginPlay(state);
    } else if (state.Rules.PassingOn == 1) {
        state.Stage = HandStage::Passing();
    }
}

void ScoreHand(Table& table) {
    const GameState& state = table.State;
    const bool partners = state.Partners();
    const std::string& history = partners ? state.PartnershipHistory : state.IndividualHistory;
    // The length before scoring marks where this hand's lines begin, so the log gets only the text
    // added since. The scoring may append to the history but must not shorten it, as substr throws
    // when it starts past the end.
    const std::size_t before = history.size();
    if (partners) {
        ScorePartnership(table);
    } else {
        ScoreIndividual(table);
    }
    KeepScoredHand(table.State);
    SendScoreUpdate(table, 0);
    SendHandSummary(table);
    if (state.GameOver) table.View.BringScoreSheetToFront(partners);
    if (table.Log) {
        table.Log->HandScored(std::string_view(history).substr(before));
        if (state.GameOver) {
            table.Log->GameEnded(partners ? PartnershipResult(state) : IndividualResult(state));
        }
    }
}

void NextHand(Table& table) {
    GameState& state = table.State;
    // ResetHand puts CurrentSeat and TrickLeader back to 1 but keeps HandStarter, so the new
    // starter is worked out after it. Set earlier, the turn and the lead would fall back to seat 1
    // in every hand.
    ResetHand(table);
    state.CurrentSeat = NextSeat(state.HandStarter);
    state.HandStarter = state.TrickLeader = state.CurrentSeat;
    StartHand(table);
}

void BroadcastTurn(Table& table) {
    if (!AnyoneHears(table)) return;
    BroadcastToHumans(table, protocol::Encode(CurrentTurn(table.State)));
}

void HumanTrickTurn(Table& table) {
    GameState& state = table.State;
    table.View.ShowTrickPicture(state.CurrentSeat, state.CardBackImage);
    if (state.CurrentSeat == 1) state.LocalTurn = true;
    if (state.LocalTurn) table.View.PlaySoundEvent("Pop");
    BroadcastTurn(table);
    // Cleared before the automatic card is played: clearing it afterwards would wipe out a
    // TurnDone set by that play, and the table would stand still.
    state.TurnDone = false;
    if (state.CurrentSeat == 1 && state.AutoPlay) PlayFirstLegalCard(table);
}

void HumanPassingTurn(Table& table) {
    GameState& state = table.State;
    table.View.ClearTurnMarkers();
    table.View.ShowTrickPicture(state.CurrentSeat, kPassingMarker);
    BroadcastTurn(table);
    if (state.CurrentSeat == 1) {
        table.View.PlaySoundEvent("pop");
        table.View.ShowPassButton(PassButtonCaption(state.Rules.PassCount), false);
        state.TurnDone = false;
    }
}

// Outside partnership play with a team minimum, NeededBid keeps its former value.
void UpdateNeededBid(GameState& state) {
    if (state.Partners() && state.Rules.MinimumTeamBidOn == 1) {
        state.NeededBid = NeededBidFor(state, state.CurrentSeat);
    }
}

// The bid is recorded before the seat moves on, since RecordBid is told the seat by CurrentSeat.
// Setting TurnDone makes DriverPass ask for another pass, which turns to the next bidder or ends
// the bidding.
void CompleteBid(Table& table) {
    GameState& state = table.State;
    RecordBid(table, state.CurrentSeat);
    state.CurrentSeat = NextSeat(state.CurrentSeat);
    state.TurnDone = true;
}

void HumanBiddingTurn(Table& table) {
    GameState& state = table.State;
    if (state.CurrentSeat == 1) table.View.PlaySoundEvent("pop");
    table.View.ClearTurnMarkers();
    ComputeBidPermissions(state);
    UpdateNeededBid(state);
    // The turn as it stands before a partner's team bid is copied.
    std::optional<GamePacket> turn;
    if (AnyoneHears(table)) turn = protocol::Encode(CurrentTurn(state));
    // A bid copied for the team completes the turn without asking the player: the panel stays
    // closed and the turn packet encoded above is dropped unsent.
    if (CopyTeamBid(state)) {
        CompleteBid(table);
        return;
    }
    table.View.ShowTrickPicture(state.CurrentSeat, kBiddingMarker);
    if (turn) BroadcastToHumans(table, *turn);
    if (state.CurrentSeat == 1) {
        state.TurnDone = false;
        table.View.OpenBidPanel();
    }
}

void ComputerBiddingTurn(Table& table) {
    GameState& state = table.State;
    UpdateNeededBid(state);
    // The computer is asked only when no team bid was copied; either way CompleteBid records the
    // result and passes the turn on.
    if (!CopyTeamBid(state)) state.Tally[state.CurrentSeat].Bid = table.Computer.Bid(table);
    CompleteBid(table);
}

void HumanTurn(Table& table, TurnDecision due) {
    switch (due) {
        case TurnDecision::Play:
            return HumanTrickTurn(table);
        case TurnDecision::Pass:
            return HumanPassingTurn(table);
        case TurnDecision::Bid:
            return HumanBiddingTurn(table);
    }
}

// A computer in seat 1, the host's own, is asked here only for its bid.
void ComputerTurn(Table& table, TurnDecision due) {
    const bool ownSeat = table.State.CurrentSeat == 1;
    switch (due) {
        case TurnDecision::Play:
            if (!ownSeat) table.Computer.PlayCard(table);
            return;
        case TurnDecision::Pass:
            if (!ownSeat) table.Computer.Pass(table);
            return;
        case TurnDecision::Bid:
            return ComputerBiddingTurn(table);
    }
}

void HandOutTurn(Table& table) {
    const GameState& state = table.State;
    const SeatInfo& seat = state.Seats[state.CurrentSeat];
    const auto due = TurnDue(state);
    // With no decision due, or a seat held by neither a person nor a computer, nothing is asked
    // and TurnDone stays clear, so the table waits.
    if (!due) return;
    if (IsHuman(seat)) {
        HumanTurn(table, *due);
    } else if (IsComputer(seat)) {
        ComputerTurn(table, *due);
    }
}

// Steps 1 to 5 of a pass: takeover, the end of passing and of bidding.
void AdvancePhases(Table& table) {
    GameState& state = table.State;
    SeatInfo& current = state.Seats[state.CurrentSeat];
    // The flag works once: the turn is marked done without moving CurrentSeat, so this pass hands
    // the same decision out again, now to whoever holds the seat.
    if (current.Takeover) {
        current.Takeover = false;
        state.TurnDone = true;
    }
    if (state.TurnDone && state.Stage.IsPassing() && state.Rules.PassingOn == 1 &&
        EveryoneHasPassed(state)) {
        ExchangePassedCards(table);
        ShowReceivedCards(table);
    }
    HideBidMarkersAfterBidding(table, state.Stage.IsBidding());
    // A passing stage with the passing rule off would leave TurnDue with nothing to ask, so play
    // begins instead.
    if (state.Stage.IsPassing() && state.Rules.PassingOn == 0) BeginPlay(state);
    // Tested after the exchange above, so a hand that enters passing here is not checked for
    // finished passes until a later pass.
    if (state.TurnDone && state.Stage.IsBidding() && EveryoneHasBid(state)) FinishBidding(table);
}

}  // namespace

// A full trick gives no decision, because it has to be settled before the next card. DriverPass
// does so before it asks here.
std::optional<TurnDecision> TurnDue(const GameState& state) {
    if (state.Stage.TrickUnderWay() && !TrickComplete(state)) return TurnDecision::Play;
    if (state.Stage.IsPassing() && state.Rules.PassingOn == 1) return TurnDecision::Pass;
    if (state.Stage.IsBidding()) return TurnDecision::Bid;
    return std::nullopt;
}

bool DriverPass(Table& table) {
    GameState& state = table.State;
    if (!state.Hosting || state.RunState != RunState::Running) return false;
    AdvancePhases(table);
    if (state.TurnDone) {
        // The full trick comes before the test for the end of the hand, so the last trick is
        // settled before the hand is scored.
        if (TrickComplete(state)) {
            EndTrick(table);
            return true;
        }
        state.FirstTrick = state.Stage.IsFirstTrick();
        if (state.Stage.HandOver()) {
            ScoreHand(table);
            // Scoring can end the game, and then no new hand is dealt and the pass returns false.
            // Otherwise StartHand leaves TurnDone set, and the next pass asks the first bidder.
            if (state.RunState != RunState::Over) NextHand(table);
            return state.RunState == RunState::Running;
        }
        // Cleared before the turn is handed out, because a computer's choice or a copied team bid
        // sets it again within the call. It then reads true below and calls for another pass; a
        // person's open turn leaves it false.
        state.TurnDone = false;
        HandOutTurn(table);
    }
    // A pass that left play begun with the bid markers up hides them in the next.
    const bool markersDue = !state.Stage.IsBidding() && state.BidMarkersUp;
    return state.Hosting && state.RunState == RunState::Running && (state.TurnDone || markersDue);
}

void StartHand(Table& table) {
    GameState& state = table.State;
    state.Stage = HandStage::Bidding();
    state.RunState = RunState::Running;
    state.TurnDone = true;
    table.View.EnableCardInput();
    if (AnyoneHears(table)) {
        // The reset goes out ahead of the new cards, so clients clear the old hand before
        // SendHands fills the next.
        BroadcastToHumans(table, protocol::Encode(protocol::ResetHand{}));
    }
    for (int seat = 1; seat <= kPlayerSeats; ++seat) state.Hands[seat].fill(kNoCard);
    DealHand(table);
    KeepDeal(state);
    if (table.Log) table.Log->Dealt();
    SendHands(table, false);
    SendViewedHands(table, 0);
}

// Clears what belongs to one hand; scores, bags, histories and HandStarter survive. The seats set
// to 1 are placeholders that NextHand replaces with the real starter.
void ResetHand(Table& table) {
    GameState& state = table.State;
    state.Stage = HandStage::Bidding();
    state.CurrentSeat = 1;
    state.TrickLeader = 1;
    state.SpadesBroken = false;
    state.LeadCounts.fill(0);
    state.RunState = RunState::Running;
    HideBidMarkers(table);
    table.View.EnableLastTrick(false);
    table.View.ResetHandRow();
    for (auto& received : state.ReceivedCards) received.fill(kNoCard);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        state.Tally[seat].Caught = 0;
        state.Tally[seat].Bid.clear();
        table.View.SetBidLabel(seat, BidLabel("?", 0));
        table.View.ShowTrickPicture(seat, 0);
    }
    state.TrickCards.fill(kGoneCard);
    state.ReceivedShown = false;
    table.View.HidePassButton("Pass " + std::to_string(state.Rules.PassCount) + " Across");
    // AutoPlay lasts for one hand at most, so the player starts the next one in control.
    if (state.AutoPlay) SetAutoPlay(table, false);
    state.TurnDone = true;
}

}  // namespace trumbello
