// The client's handling of turns and tricks: whose turn it is in which stage
// (opening the own bid panel, pass button or card play), each card played,
// and each finished trick.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/passing.h"
#include "engine/table.h"
#include "engine/trick_play.h"
#include "engine/trick_settlement.h"
#include "net/client_handlers.h"
#include "net/client_values.h"

namespace trumbello {
namespace {

constexpr int kTrickMode = 0;
constexpr int kBiddingMode = -1;
constexpr int kPassingMode = -2;
constexpr int kHighestNeededBid = 13;

// What a "TURN" carries, checked. Trick play fills the trick fields, bidding
// the bid fields; the others keep the mirror's values.
struct TurnInfo {
    int Seat = 0;
    int Mode = 0;
    std::array<Card, kPlayerSeats + 1> TrickCards{-1, -1, -1, -1, -1};
    int SpadesBroken = 0;
    int TrickLeader = 0;
    int FirstTrick = 0;
    int NeededBid = 0;
    std::array<int, 6> BidPermissions{};
};

bool ReadTrickFields(const GamePacket& packet, TurnInfo& turn) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const auto card = SlotNumber(packet, seat, kLowestPicture, kHighestCard);
        if (!card) return false;
        turn.TrickCards[static_cast<std::size_t>(seat)] = *card;
    }
    const auto broken = FlagSlot(packet, 5);
    const auto leader = SeatSlot(packet, 6);
    const auto first = FlagSlot(packet, 8);
    if (!broken || !leader || !first) return false;
    turn.SpadesBroken = *broken;
    turn.TrickLeader = *leader;
    turn.FirstTrick = *first;
    return true;
}

bool ReadBidFields(const GamePacket& packet, TurnInfo& turn) {
    const auto needed = SlotNumber(packet, 9, -kHighestNeededBid, kHighestNeededBid);
    const auto fifth = NumberIn(packet.Text, 0, 1);
    if (!needed || !fifth) return false;
    turn.NeededBid = *needed;
    for (int flag = 1; flag <= 4; ++flag) {
        const auto permission = FlagSlot(packet, 9 + flag);
        if (!permission) return false;
        turn.BidPermissions[static_cast<std::size_t>(flag)] = *permission;
    }
    turn.BidPermissions[5] = *fifth;
    return true;
}

std::optional<TurnInfo> ReadTurn(const GamePacket& packet) {
    TurnInfo turn;
    const auto seat = SeatSlot(packet, 0);
    const auto mode = SlotNumber(packet, 7, kPassingMode, kTrickMode);
    if (!seat || !mode) return std::nullopt;
    turn.Seat = *seat;
    turn.Mode = *mode;
    if (turn.Mode == kTrickMode && !ReadTrickFields(packet, turn)) return std::nullopt;
    if (turn.Mode == kBiddingMode && !ReadBidFields(packet, turn)) return std::nullopt;
    return turn;
}

void AdoptTurn(GameState& state, const TurnInfo& turn) {
    state.CurrentSeat = turn.Seat;
    if (turn.Mode == kTrickMode) {
        state.TrickCards = turn.TrickCards;
        state.SpadesBroken = turn.SpadesBroken;
        state.TrickLeader = turn.TrickLeader;
        state.FirstTrick = turn.FirstTrick;
        state.Stage = HandStage::Tricks(state.Stage.TricksTaken());
    } else {
        state.Stage = turn.Mode == kPassingMode ? HandStage::Passing() : HandStage::Bidding();
    }
    if (turn.Mode == kBiddingMode) {
        state.NeededBid = turn.NeededBid;
        state.BidPermissions = turn.BidPermissions;
    }
}

void ShowTurnMarkers(Table& table, const TurnInfo& turn) {
    const GameState& state = table.State;
    if (turn.Mode == kTrickMode) {
        for (int seat = 1; seat <= kPlayerSeats; ++seat) {
            const Card card = state.TrickCards[seat];
            if (card > 0) table.View.ShowTrickPicture(seat, card);
        }
        table.View.ShowTrickPicture(turn.Seat, state.CardBackImage);
    } else {
        table.View.ClearTurnMarkers();
        table.View.ShowTrickPicture(turn.Seat,
                                    turn.Mode == kBiddingMode ? kBiddingMarker : kPassingMarker);
    }
    if (turn.Mode != kBiddingMode && table.View.BidMarkersShown()) table.View.HideBidMarkers();
}

// The own turn opens the bid panel or the pass button; a card turn leaves
// `LocalTurn` set, so the hand takes a double-click.
void OpenOwnDecision(Table& table, int mode) {
    GameState& state = table.State;
    if (!state.LocalTurn || mode == kTrickMode) return;
    state.LocalTurn = false;
    state.ReceivedShown = false;
    if (mode == kBiddingMode) {
        state.Client.Open = ClientDecision::Bid;
        table.View.OpenBidPanel();
    } else {
        state.Client.Open = ClientDecision::Pass;
        table.View.ShowPassButton(PassButtonCaption(state.Rules.PassCount), false);
    }
}

// A player seated during a hand sees its cards at its first passing or play turn.
void UncoverJustSeatedHand(Table& table, int mode) {
    GameState& state = table.State;
    if (state.JustSeated != 1 || mode == kBiddingMode) return;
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
    table.View.SetBusyPointer(11);
    table.View.FlashWinningCard(settled.Winner, settled.WinningCard);
    table.View.CollectTrick(settled.Winner);
    table.View.SetBusyPointer(0);
    table.View.ClearTurnMarkers();
    for (int seat = 1; seat <= kPlayerSeats; ++seat) table.View.ShowTrickPicture(seat, 0);
    ClearTrick(state, settled);
    if (!settled.HandOver) table.View.ShowTrickPicture(settled.Winner, state.CardBackImage);
}

}  // namespace

bool OnTurn(Table& table, const GamePacket& packet) {
    const auto turn = ReadTurn(packet);
    if (!turn) return false;
    GameState& state = table.State;
    if (turn->Mode == kBiddingMode && turn->Seat == state.MySeat && state.LocalTurn &&
        table.View.BidPanelShown()) {
        return true;
    }
    AdoptTurn(state, *turn);
    state.Client.TurnHeard = true;
    if (state.CurrentSeat == state.MySeat) state.LocalTurn = true;
    if (state.LocalTurn) table.View.PlaySoundEvent("POP");
    OpenOwnDecision(table, turn->Mode);
    ShowTurnMarkers(table, *turn);
    UncoverJustSeatedHand(table, turn->Mode);
    if (turn->Mode == kTrickMode && state.LocalTurn && state.AutoPlay) {
        PlayFirstLegalCard(table);
    }
    return true;
}

bool OnMove(Table& table, const GamePacket& packet) {
    const auto seat = SeatSlot(packet, 0);
    const auto card = CardSlot(packet, 1);
    if (!seat || !card) return false;
    GameState& state = table.State;
    if (LeadsTrick(state)) state.TrickLeader = *seat;
    if (*seat == state.TrickLeader) ++state.LeadCount(SuitOf(*card));
    state.TrickCards[*seat] = *card;
    state.Client.PlayedCards.set(static_cast<std::size_t>(*card));
    std::replace(state.Hands[*seat].begin(), state.Hands[*seat].end(), *card, kGoneCard);
    state.CurrentSeat = NextSeat(*seat);
    table.View.ShowTrickPicture(*seat, *card);
    if (state.MySeat > kPlayerSeats) table.View.ShowHand();  // the watched card is gone
    if (TrickComplete(state)) CompleteTrick(table);
    return true;
}

bool OnTrickResult(Table& table, const GamePacket& packet) {
    const auto winner = SeatSlot(packet, 0);
    const auto label = ParseBidLabel(packet.Params[5]);
    if (!winner || !label) return false;
    std::array<Card, kPlayerSeats + 1> trick{};
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const auto card = CardSlot(packet, seat);
        if (!card) return false;
        trick[static_cast<std::size_t>(seat)] = *card;
    }
    GameState& state = table.State;
    state.Tally[*winner].Caught = label->Caught;
    state.LastTrick = trick;
    state.FirstTrick = 0;
    table.View.SetBidLabel(*winner, packet.Params[5]);
    table.View.EnableLastTrick(true);
    return true;
}

}  // namespace trumbello
