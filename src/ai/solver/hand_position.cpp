/*
 * Replays a recorded hand into a search state, checking it on the way. The starting hands are
 * built and checked first, then the recorded cards go one at a time through the search's own
 * rules. The first fault in either step gives nothing, so no half-played state gets out.
 */
#include "ai/solver/hand_position.h"

namespace trumbello::solver {
namespace {

using expert::BitOf;
using expert::BitSet;
using expert::CardSet;
using expert::kNoBit;
using expert::SearchSeat;
using expert::SearchState;

// The hands the play began with as sets, or nothing when a card is no card,
// is held twice or the seats hold different numbers of cards.
std::optional<SearchState> StartOfPlay(const HandRecord& record) {
    SearchState state;
    CardSet seen = 0;
    const auto hands = PlayedHands(record);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        CardSet& hand = state.Hands[static_cast<std::size_t>(SearchSeat(seat))];
        for (const Card card : hands[static_cast<std::size_t>(seat)]) {
            const int bit = BitOf(card);
            if (bit == kNoBit || (seen & BitSet(bit)) != 0) return std::nullopt;
            seen |= BitSet(bit);
            hand |= BitSet(bit);
        }
        // Seat 1 fills `Hands[0]` first, so that hand is complete by now and each later seat is
        // measured against it.
        if (expert::Count(hand) != expert::Count(state.Hands[0])) return std::nullopt;
    }
    // Hands shorter than `kHandSize` count their missing cards as tricks already done.
    state.TricksDone = static_cast<std::int8_t>(kHandSize - expert::Count(state.Hands[0]));
    if (!record.Plays.empty()) {
        // The first recorded play names the leader even when `played` is 0.
        const int leader = record.Plays.front().Seat;
        if (leader < 1 || leader > kPlayerSeats) return std::nullopt;
        state.Leader = state.ToPlay = static_cast<std::int8_t>(SearchSeat(leader));
    }
    return state;
}

}  // namespace

std::optional<SearchState> PositionAfter(const HandRecord& record, std::size_t played) {
    if (played > record.Plays.size()) return std::nullopt;
    std::optional<SearchState> state = StartOfPlay(record);
    for (std::size_t i = 0; state && i < played; ++i) {
        const PlayedCard& play = record.Plays[i];
        const int bit = BitOf(play.Played);
        const bool legal = bit != kNoBit && (state->LegalMoves() & BitSet(bit)) != 0;
        if (SearchSeat(play.Seat) != state->ToPlay || !legal || state->HandOver())
            return std::nullopt;
        state->Play(bit);
    }
    return state;
}

}  // namespace trumbello::solver
