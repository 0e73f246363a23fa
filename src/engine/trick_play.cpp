/*
 * Judges which cards may be played, carries out a play and closes the trick. A local choice enters
 * through PlayLocalCard and a client's through HandleClientMove; both check the card first, and on
 * the host both end in RecordPlayedCard, which passes the turn on. A client only sends its card to
 * the host. The legality functions take no seat: they read the hand of `CurrentSeat`, which must
 * therefore be the seat about to play. EndTrick settles the trick, reports and shows it, and
 * clears the table's places.
 */
#include "engine/trick_play.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/bid_text.h"
#include "engine/packets.h"
#include "engine/spectators.h"
#include "engine/table.h"
#include "engine/trick_settlement.h"
#include "engine/user_text.h"
#include "protocol/client_messages.h"
#include "protocol/trick_messages.h"

namespace trumbello {
namespace {

// A hand slot's group: the four suits numbered as Suit numbers them, then a
// card of no suit, then an empty slot (no card or a gone one).
constexpr unsigned kNoSuitGroup = 4;
constexpr unsigned kEmptyGroup = 5;
// Cuts a set of groups down to the four suits, dropping the bits of suitless cards and empty
// slots.
constexpr SuitSet kEverySuit = 0xF;
// The group of each card number from -1 (a gone card) to the last picture, at
// the number plus one: the hands hold only these, so reading a slot's group
// needs no test of the card that varies from slot to slot.
constexpr auto BuildSlotGroups() {
    std::array<std::uint8_t, detail::kLastPicture + 2> groups{};
    groups[0] = kEmptyGroup;
    groups[1] = kEmptyGroup;
    for (Card card = 1; card <= detail::kLastPicture; ++card) {
        const Suit suit = SuitOf(card);
        groups[static_cast<std::size_t>(card) + 1] = static_cast<std::uint8_t>(
            suit == Suit::None ? kNoSuitGroup : static_cast<unsigned>(suit));
    }
    return groups;
}
constexpr auto kSlotGroups = BuildSlotGroups();

unsigned SlotGroup(Card card) {
    // The unsigned sum wraps, so -1 gives index 0, 0 gives 1 and card 1 gives 2. A number below -1
    // becomes a huge index and falls through to the last line.
    const std::size_t index = static_cast<unsigned>(card) + 1U;
    if (index < kSlotGroups.size()) return kSlotGroups[index];
    return card > 0 ? kNoSuitGroup : kEmptyGroup;
}

// The groups whose cards the acting seat may play, given the suits it holds:
// follow suit when possible, no spade lead before spades are broken unless
// only spades are held. Never the empty group.
unsigned LegalGroups(const GameState& state, SuitSet held) {
    // The bits of groups 0 to 4, which is 31; the empty group's bit 5 stays out.
    constexpr unsigned kEveryCard = (1U << kEmptyGroup) - 1;
    if ((held & ~SuitBit(Suit::Spade)) == 0) return kEveryCard;  // only spades, or nothing
    if (LeadsTrick(state))
        return state.SpadesBroken ? kEveryCard : kEveryCard & ~SuitBit(Suit::Spade);

    const Suit led = SuitOf(state.TrickCards[state.TrickLeader]);
    // A seat without the led suit may play anything, a spade included, even before spades are
    // broken.
    return (held & SuitBit(led)) != 0 ? SuitBit(led) : kEveryCard;
}

// Spades beat other suits, and within one suit the higher rank wins. A card of another plain suit
// does not beat `best`, and an equal rank leaves `best` standing.
bool Beats(Card challenger, Card best) {
    const bool challengerSpade = SuitOf(challenger) == Suit::Spade;
    const bool bestSpade = SuitOf(best) == Suit::Spade;
    if (challengerSpade && !bestSpade) return true;
    if (SuitOf(challenger) == SuitOf(best)) return RankOf(challenger) > RankOf(best);
    return false;
}

void SendTrickResult(Table& table, int winner, Card winningCard) {
    const GameState& state = table.State;
    if (!AnyoneHears(table)) return;
    protocol::TrickResult result{
        winner, {}, {state.Tally[winner].Bid, state.Tally[winner].Caught}, winningCard};
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        result.Cards[static_cast<std::size_t>(seat - 1)] = state.LastTrick[seat];
    BroadcastToHumans(table, protocol::Encode(result));
}

void SendMove(Table& table, int seat, Card card) {
    if (!AnyoneHears(table)) return;
    BroadcastToHumans(table, protocol::Encode(protocol::Move{seat, card}));
}

bool IsClient(const GameState& state) {
    return !state.Hosting && state.ClientConnected();
}

}  // namespace

bool LeadsTrick(const GameState& state) {
    // Element 0 belongs to no seat and is skipped; a value of 0 or less is an empty place.
    return std::none_of(state.TrickCards.begin() + 1, state.TrickCards.end(),
                        [](Card c) { return c > 0; });
}

// Does not test whether the card is in the hand; HandleClientMove does that itself. A leader can
// be barred only from spades, so a refusal there means they are not broken, and any other refusal
// means the led suit is held.
CardLegality LegalityOf(const GameState& state, Card card) {
    const unsigned group = SlotGroup(card);
    if (group == kEmptyGroup) return CardLegality::NoCard;
    const SuitSet held = SuitsHeld(state.Hands[state.CurrentSeat]);
    if (((LegalGroups(state, held) >> group) & 1U) != 0) return CardLegality::Legal;
    return LeadsTrick(state) ? CardLegality::SpadesNotBroken : CardLegality::MustFollowSuit;
}

bool IsLegalCard(const GameState& state, Card card) {
    return LegalityOf(state, card) == CardLegality::Legal;
}

// Bit n of the result stands for hand slot n: if only slots 0 and 4 may be played, the result is
// 17. Empty slots stay 0, as LegalGroups leaves their group out.
unsigned LegalSlots(const GameState& state) {
    // One reading of the hand finds each slot's group and the suits held.
    const HandArray& hand = state.Hands[state.CurrentSeat];
    std::array<unsigned, kHandSize> groups{};
    unsigned present = 0;
    for (std::size_t slot = 0; slot < kHandSize; ++slot) {
        groups[slot] = SlotGroup(hand[slot]);
        present |= 1U << groups[slot];
    }
    const unsigned legal = LegalGroups(state, present & kEverySuit);
    unsigned slots = 0;
    for (std::size_t slot = 0; slot < kHandSize; ++slot)
        slots |= ((legal >> groups[slot]) & 1U) << slot;
    return slots;
}

int TrickWinnerSoFar(const GameState& state) {
    const Card leadCard = state.TrickCards[state.TrickLeader];
    const Suit led = SuitOf(leadCard);
    Card best = leadCard;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        if (seat == state.TrickLeader) continue;
        const Card card = state.TrickCards[seat];
        // Discards are passed over: with diamonds led, a heart ace is skipped, while any spade
        // goes on to be compared.
        if (SuitOf(card) != Suit::Spade && SuitOf(card) != led) continue;
        if (Beats(card, best)) best = card;
    }
    // No card has counted so far, and 0 stands for no winner.
    if (best <= 0) return 0;
    // The search starts at seat 1, but the distance is measured from element 0, so it equals the
    // seat number.
    const auto found = std::find(state.TrickCards.begin() + 1, state.TrickCards.end(), best);
    return found == state.TrickCards.end()
               ? 0
               : static_cast<int>(std::distance(state.TrickCards.begin(), found));
}

// Checks nothing itself: callers have found the card legal, and `seat` must be `CurrentSeat`,
// since the turn moves on from the latter.
void RecordPlayedCard(Table& table, int seat, Card card) {
    GameState& state = table.State;
    state.TrickCards[seat] = card;
    // The slot is marked as gone, not removed, so the other cards keep their slot numbers.
    std::replace(state.Hands[seat].begin(), state.Hands[seat].end(), card, kGoneCard);
    table.View.ShowTrickPicture(seat, card);
    if (seat == state.TrickLeader && SuitOf(card) != Suit::None) ++state.LeadCount(SuitOf(card));

    SendMove(table, seat, card);
    KeepPlay(state, seat, card);
    if (table.Log) table.Log->CardPlayed(seat, card);

    state.CurrentSeat = NextSeat(state.CurrentSeat);
    state.TurnDone = true;
}

bool HandleClientMove(Table& table, int seat, Card card) {
    const GameState& state = table.State;
    // The seat's range is settled here, before it is used as an index into the hands.
    if (!state.Stage.InPlay() || seat != state.CurrentSeat || seat < 1 || seat > kPlayerSeats)
        return false;
    const HandArray& hand = state.Hands[seat];
    if (card <= 0 || std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
    if (!IsLegalCard(state, card)) return false;
    RecordPlayedCard(table, seat, card);
    return true;
}

void EndTrick(Table& table) {
    GameState& state = table.State;
    // Settled once at the start: `settled` carries the winner and the winning card through the
    // steps that change the state, down to ClearTrick.
    const TrickSettlement settled = SettleTrick(state);
    const int winner = settled.Winner;
    TakeTrick(state, settled);
    table.View.SetBidLabel(winner, BidLabel(state.Tally[winner].Bid, state.Tally[winner].Caught));

    table.View.EnableLastTrick(true);
    // The packets leave before the animation, so the other players do not wait for it.
    SendTrickResult(table, winner, settled.WinningCard);
    if (table.Log) table.Log->TrickWon(winner);
    SendViewedHands(table, 0);

    table.View.SetBusyPointer(Pointer::Busy);
    table.View.FlashWinningCard(winner, settled.WinningCard);
    table.View.CollectTrick(winner);
    table.View.SetBusyPointer(Pointer::Normal);

    for (int seat = 1; seat <= kPlayerSeats; ++seat) table.View.ShowTrickPicture(seat, 0);
    ClearTrick(state, settled);
}

bool PlayLocalCard(Table& table, int slot) {
    GameState& state = table.State;
    if (slot < 0 || slot >= kHandSize || !state.LocalTurn) return false;
    const Card card = state.Hands[state.MySeat][slot];
    if (!IsLegalCard(state, card)) return false;

    // The turn is taken before the card moves: the move's animation serves
    // the event loop, and nothing in it may play for this turn again.
    state.LocalTurn = false;
    table.View.FlyOwnCard(slot, card);
    if (IsClient(state)) {
        // The client's hand and trick cards are not changed here; only its local turn has ended.
        SendToHost(table, protocol::Encode(protocol::MyMove{card}));
    } else {
        RecordPlayedCard(table, state.MySeat, card);
    }
    return true;
}

void PlayFirstLegalCard(Table& table) {
    GameState& state = table.State;
    if (!state.LocalTurn) return;
    table.View.LowerAllCards();
    const HandArray& hand = state.Hands[state.MySeat];
    const auto first = std::find_if(hand.begin(), hand.end(),
                                    [&](Card c) { return c > 0 && IsLegalCard(state, c); });
    // With nothing to play, auto play is switched off. That call does not come back here, because
    // SetAutoPlay plays a card only when switching on.
    if (first == hand.end()) {
        SetAutoPlay(table, false);
        return;
    }
    PlayLocalCard(table, static_cast<int>(std::distance(hand.begin(), first)));
}

void SetAutoPlay(Table& table, bool on) {
    table.State.AutoPlay = on;
    table.View.SetAutoPlayCaption(on ? USER_TEXT("Table", "Stop") : USER_TEXT("Table", "AutoPlay"));
    // Switching on during the local turn plays at once; outside it, PlayFirstLegalCard returns
    // without effect.
    if (on) PlayFirstLegalCard(table);
}

}  // namespace trumbello
