// The client's handling of turns and tricks: whose turn it is in which stage
// (opening the own bid panel, pass button or card play), each card played,
// and each finished trick.

#include <algorithm>
#include <array>
#include <string>

#include "engine/bid_display.h"
#include "engine/hand_record.h"
#include "engine/passing.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"
#include "net/client_handlers.h"

namespace trumbello {
namespace {

using protocol::TurnMode;

void AdoptTurn(GameState& state, const protocol::Turn& turn) {
    state.CurrentSeat = turn.Seat;
    if (turn.Mode == TurnMode::Play) {
        for (int seat = 1; seat <= kPlayerSeats; ++seat)
            state.TrickCards[seat] = turn.Pictures[static_cast<std::size_t>(seat - 1)];
        state.SpadesBroken = turn.SpadesBroken;
        state.TrickLeader = turn.TrickLeader;
        state.FirstTrick = turn.FirstTrick;
        state.Stage = HandStage::Tricks(state.Stage.TricksTaken());
    } else {
        state.Stage = turn.Mode == TurnMode::Pass ? HandStage::Passing() : HandStage::Bidding();
    }
    if (turn.Mode == TurnMode::Bid) {
        state.NeededBid = turn.NeededBid;
        for (int flag = 1; flag <= 5; ++flag)
            state.BidPermissions[flag] = turn.BidPermissions[static_cast<std::size_t>(flag - 1)];
    }
}

void ShowTurnMarkers(Table& table, const protocol::Turn& turn) {
    const GameState& state = table.State;
    if (turn.Mode == TurnMode::Play) {
        for (int seat = 1; seat <= kPlayerSeats; ++seat) {
            const Card card = state.TrickCards[seat];
            if (card > 0) table.View.ShowTrickPicture(seat, card);
        }
        table.View.ShowTrickPicture(turn.Seat, state.CardBackImage);
    } else {
        table.View.ClearTurnMarkers();
        table.View.ShowTrickPicture(turn.Seat,
                                    turn.Mode == TurnMode::Bid ? kBiddingMarker : kPassingMarker);
    }
    HideBidMarkersAfterBidding(table, turn.Mode == TurnMode::Bid);
}

// The own turn opens the bid panel or the pass button; a card turn leaves
// `LocalTurn` set, so the hand takes a double-click.
void OpenOwnDecision(Table& table, TurnMode mode) {
    GameState& state = table.State;
    if (!state.LocalTurn || mode == TurnMode::Play) return;
    state.LocalTurn = false;
    state.ReceivedShown = false;
    if (mode == TurnMode::Bid) {
        state.Client.Open = ClientDecision::Bid;
        table.View.OpenBidPanel();
    } else {
        state.Client.Open = ClientDecision::Pass;
        table.View.ShowPassButton(PassButtonCaption(state.Rules.PassCount), false);
    }
}

// A player seated during a hand sees its cards at its first passing or play turn.
void UncoverJustSeatedHand(Table& table, TurnMode mode) {
    GameState& state = table.State;
    if (state.JustSeated != 1 || mode == TurnMode::Bid) return;
    state.JustSeated = 0;
    table.View.ResetHandTags();
    table.View.ResetHandRow();
    table.View.ShowHand();
}

// The fourth card: the winner found here, the trick animated to it and the
// table cleared, before the host's "ANI" arrives. The winner leads the next
// trick: its slot shows the turn's marker at once, as the host's "TURN" will.
void CompleteTrick(Table& table) {
    GameState& state = table.State;
    const TrickSettlement settled = SettleTrick(state);
    state.LastTrick = settled.Trick;
    table.View.EnableLastTrick(true);
    table.View.SetBusyPointer(Pointer::Busy);
    table.View.FlashWinningCard(settled.Winner, settled.WinningCard);
    table.View.CollectTrick(settled.Winner);
    table.View.SetBusyPointer(Pointer::Normal);
    table.View.ClearTurnMarkers();
    for (int seat = 1; seat <= kPlayerSeats; ++seat) table.View.ShowTrickPicture(seat, 0);
    ClearTrick(state, settled);
    if (!settled.HandOver) table.View.ShowTrickPicture(settled.Winner, state.CardBackImage);
}

}  // namespace

bool OnTurn(Table& table, const protocol::Turn& turn) {
    GameState& state = table.State;
    if (turn.Mode == TurnMode::Bid && turn.Seat == state.MySeat && state.LocalTurn &&
        state.Client.Open == ClientDecision::Bid) {
        return true;
    }
    AdoptTurn(state, turn);
    state.Client.TurnHeard = true;
    if (state.CurrentSeat == state.MySeat) state.LocalTurn = true;
    if (state.LocalTurn) table.View.PlaySoundEvent("POP");
    OpenOwnDecision(table, turn.Mode);
    ShowTurnMarkers(table, turn);
    UncoverJustSeatedHand(table, turn.Mode);
    if (turn.Mode == TurnMode::Play && state.LocalTurn && state.AutoPlay) {
        PlayFirstLegalCard(table);
    }
    return true;
}

bool OnMove(Table& table, const protocol::Move& move) {
    const int seat = move.Seat;
    const Card card = move.Card;
    GameState& state = table.State;
    if (LeadsTrick(state)) state.TrickLeader = seat;
    if (seat == state.TrickLeader) ++state.LeadCount(SuitOf(card));
    state.TrickCards[seat] = card;
    KeepPlay(state, seat, card);
    state.Client.PlayedCards.set(static_cast<std::size_t>(card));
    std::replace(state.Hands[seat].begin(), state.Hands[seat].end(), card, kGoneCard);
    state.CurrentSeat = NextSeat(seat);
    table.View.ShowTrickPicture(seat, card);
    if (state.MySeat > kPlayerSeats) table.View.ShowHand();  // the watched card is gone
    if (TrickComplete(state)) CompleteTrick(table);
    return true;
}

bool OnTrickResult(Table& table, const protocol::TrickResult& result) {
    GameState& state = table.State;
    state.Tally[result.Winner].Caught = result.Label.Caught;
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        state.LastTrick[seat] = result.Cards[static_cast<std::size_t>(seat - 1)];
    state.FirstTrick = false;
    table.View.SetBidLabel(result.Winner, protocol::LabelText(result.Label));
    table.View.EnableLastTrick(true);
    return true;
}

}  // namespace trumbello
