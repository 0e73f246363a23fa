/*
 * Infers from the cards played which suits each seat lacks, keeping a separate record for each
 * observing seat. A call reads the trick on the table and, if exactly one stage has passed since
 * the last call, the completed trick too, using the leader and spades state saved then.
 */
#include "ai/expert/play_memory.h"

#include "ai/expert/search_state.h"
#include "engine/game_state.h"

namespace trumbello::expert {
namespace {

// The voids one trick shows: `cards` by table seat, led by `leader`.
void LearnFromTrick(const std::array<Card, kPlayerSeats + 1>& cards, int leader, bool spadesBroken,
                    std::array<std::uint8_t, 4>& voids) {
    // A fresh record's leader 0 and a trick not yet led both end here, teaching nothing.
    if (leader < 1 || leader > kPlayerSeats || cards[leader] <= 0) return;
    const int led = static_cast<int>(SuitOf(cards[leader]));
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const Card card = cards[seat];
        if (seat == leader || card <= 0 || static_cast<int>(SuitOf(card)) == led) continue;
        voids[static_cast<std::size_t>(SearchSeat(seat))] |= static_cast<std::uint8_t>(1 << led);
    }
    if (led == kSpadeSuit && !spadesBroken)
        voids[static_cast<std::size_t>(SearchSeat(leader))] |= 0b1110;  // held only spades
}

}  // namespace

void PlayMemory::Observe(const GameState& state, int seat) {
    SeatRecord& record = records_[static_cast<std::size_t>(seat)];
    const CardSet hand = SetOfHand(state.Hands[seat]);
    // A hand only shrinks during play, so a card absent at the last look means a new deal even if
    // the stage has not gone back.
    const bool newHand = state.Stage.Number() < record.stage || (hand & ~record.hand) != 0;
    if (newHand) {
        record = SeatRecord{};
    } else if (state.Stage.Number() == record.stage + 1) {
        LearnFromTrick(state.LastTrick, record.leader, record.spadesBroken, record.voids);
    }
    LearnFromTrick(state.TrickCards, state.TrickLeader, state.SpadesBroken, record.voids);
    record.hand = hand;
    record.stage = state.Stage.Number();
    record.leader = state.TrickLeader;
    record.spadesBroken = state.SpadesBroken;
}

}  // namespace trumbello::expert
