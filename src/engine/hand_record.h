#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cards.h"
#include "engine/seats.h"

namespace trumbello {

struct GameState;

// One card of a hand's play: who played it.
struct PlayedCard {
    int Seat = 0;
    Card Played = kNoCard;

    bool operator==(const PlayedCard&) const = default;
};

// One hand as it was played, kept by the host while the hand goes on and,
// once it is scored, with the game's finished hands: the cards as dealt, each
// seat's bid, the cards each seat passed to its partner, every card in play
// order with its player (the first card of every four leads its trick) and
// the house rules the play depends on. Whatever else a hand shows (the
// hands after passing, a position part-way, the tricks' winners) follows
// from it. Seat arrays use 1..4.
struct HandRecord {
    bool Partners = true;
    bool Jokers = false;
    std::array<std::array<Card, kHandSize>, kPlayerSeats + 1> Dealt{};
    std::array<std::string, kPlayerSeats + 1> Bids;
    std::array<std::vector<Card>, kPlayerSeats + 1> Passed;
    std::vector<PlayedCard> Plays;

    bool operator==(const HandRecord&) const = default;
};

// The hands as the play began: as dealt, less what each seat passed, with
// what its partner passed to it.
std::array<std::vector<Card>, kPlayerSeats + 1> PlayedHands(const HandRecord& record);

// Keeping the record of the hand under way (`GameState::Hand`): a deal
// starts it afresh from the state's hands and rules.
void KeepDeal(GameState& state);
void KeepBid(GameState& state, int seat);
void KeepPass(GameState& state, int seat, std::span<const Card> cards);
void KeepPlay(GameState& state, int seat, Card card);
// The hand has been scored: its record joins the game's finished hands.
void KeepScoredHand(GameState& state);

// A joined table's record, from what its host tells: a hand starts empty,
// each bid and card is kept as it is heard, and a hand heard whole from its
// first card joins the finished hands when it is scored, with each seat's
// hand as the cards it played and no passes (a client sees no one else's
// pass). A hand heard only in part is not kept.
void StartHeardHand(GameState& state);
void KeepHeardHand(GameState& state);

// A record as one line of text, its fields parted by '|': the two rule
// flags, the 52 dealt cards seat by seat, the four bids, the four seats'
// passed cards, then seat and card of every play. And back: nothing for a
// line that is no whole record or holds something out of range. Whether the
// plays follow the rules is for the reader of the record to check.
std::string HandRecordText(const HandRecord& record);
std::optional<HandRecord> HandRecordFromText(std::string_view text);

}  // namespace trumbello
