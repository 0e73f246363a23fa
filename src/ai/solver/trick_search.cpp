#include "ai/solver/trick_search.h"

#include <algorithm>
#include <array>

#include "ai/solver/move_order.h"
#include "ai/solver/quick_tricks.h"

namespace trumbello::solver {
namespace {

using expert::BitSet;
using expert::SuitOfBit;

// The winning card of the trick `bit` completes, when it beat a card of its
// own suit (its rank decided the trick); 0 when it won by suit alone.
CardSet RankThatWon(const SearchState& state, int bit) {
    const int winner = state.Beats(bit) ? bit : state.BestBit;
    const CardSet played = state.TrickCards | BitSet(bit);
    return expert::Count(played & expert::SuitMask(SuitOfBit(winner))) > 1 ? BitSet(winner) : 0;
}

// The sure spade tricks of the side, by the narrower reason when it gives
// `enough`.
SureTricks SpadeTricks(const SearchState& state, unsigned side, int enough) {
    const SureTricks top = TopSpadeTricks(state, side, enough);
    if (top.Tricks >= enough) return top;
    if (enough == 1 && top.Tricks == 0) {
        const SureTricks second = SecondSpadeTrick(state, side);
        if (second.Tricks > 0) return second;
    }
    // The wider count cannot give more tricks than a seat has spades.
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (OnSide(side, static_cast<int>(seat)) &&
            expert::Count(state.Hands[seat] & expert::kSpades) >= enough)
            return MatchedSpadeTricks(state, side);
    }
    return top;
}

}  // namespace

bool TrickSearch::Reaches(const SearchState& state, int needed) {
    CardSet relevant = 0;
    return Reaches(state, needed, relevant);
}

bool TrickSearch::Reaches(const SearchState& state, int needed, CardSet& relevant) {
    relevant = 0;
    if (needed <= 0) return true;
    const int left = TricksLeft(state);
    if (needed > left) return false;
    if (left == 1) return LastTrick(state, relevant);
    if (state.InTrick == 0) return AtTrickStart(state, needed, relevant);
    if (state.InTrick == 1) {
        if (const std::optional<bool> sure = SecondHandAnswer(state, needed, relevant))
            return *sure;
    }
    return TryMoves(state, needed, relevant);
}

std::optional<bool> TrickSearch::SecondHandAnswer(const SearchState& state, int needed,
                                                  CardSet& relevant) const {
    // The second and fourth seats must be one side, the leader and the
    // third the other, and the trick must be what that side still needs.
    if (goal_.Counted != goal_.Maximizers) return std::nullopt;
    const int second = state.ToPlay;
    const bool maximizing = IsMaximizer(second);
    if (IsMaximizer(expert::PartnerSearchSeat(second)) != maximizing ||
        IsMaximizer(state.Leader) == maximizing ||
        IsMaximizer(expert::NextSearchSeat(second)) == maximizing)
        return std::nullopt;
    if (maximizing ? needed != 1 : needed != TricksLeft(state)) return std::nullopt;
    if (!SecondHandWins(state, relevant)) return std::nullopt;
    return maximizing;
}

bool TrickSearch::LastTrick(const SearchState& state, CardSet& relevant) {
    ++nodes_;
    SearchState next = state;
    while (next.InTrick < 3)
        next.Play(expert::LowestBit(next.Hands[static_cast<std::size_t>(next.ToPlay)]));
    const int last = expert::LowestBit(next.Hands[static_cast<std::size_t>(next.ToPlay)]);
    relevant = RankThatWon(next, last);
    next.Play(last);
    return IsCounted(next.Leader);
}

int TrickSearch::Value(const SearchState& state) {
    // One trick at a time from a first guess: the questions next to the
    // answer are the costly ones, and each leaves bounds for the next.
    int lower = 0;
    int upper = TricksLeft(state);
    int next = std::clamp(Guess(state), 1, std::max(1, upper));
    while (lower < upper) {
        if (Reaches(state, next)) {
            lower = next;
            next = lower + 1;
        } else {
            upper = next - 1;
            next = upper;
        }
    }
    return lower;
}

int TrickSearch::Guess(const SearchState& state) const {
    SearchState line = state;
    while (!line.HandOver()) line.Play(OrderedMoves(line, PlayingSide(line.ToPlay)).Bits[0]);
    int tricks = 0;
    for (std::size_t seat = 0; seat < 4; ++seat)
        tricks += IsCounted(static_cast<int>(seat)) ? line.Tricks[seat] - state.Tricks[seat] : 0;
    return tricks;
}

std::optional<bool> TrickSearch::SureAnswer(const SearchState& state, int needed,
                                            CardSet& relevant) const {
    // Sure tricks are a side's own: they bound the goal only when the
    // maximizers play for the tricks they count.
    if (goal_.Counted != goal_.Maximizers) return std::nullopt;
    const int left = TricksLeft(state);
    const bool maximizerLeads = IsMaximizer(state.Leader);
    // The leader's side needs this many sure tricks to decide the question;
    // the count through the partner only when its own cards do not do.
    const int decisive = maximizerLeads ? needed : left - needed + 1;
    SureTricks quick = QuickTricks(state, decisive);
    if (quick.Tricks < decisive) quick = PartnerTricks(state, PlayingSide(state.Leader), decisive);
    if (quick.Tricks >= decisive) {
        relevant = quick.Cards;
        return maximizerLeads;
    }
    const SureTricks ours = SpadeTricks(state, goal_.Maximizers, needed);
    if (ours.Tricks >= needed) {
        relevant = ours.Cards;
        return true;
    }
    const SureTricks theirs = SpadeTricks(state, ~goal_.Maximizers & 0xFU, left - needed + 1);
    if (left - theirs.Tricks < needed) {
        relevant = theirs.Cards;
        return false;
    }
    return std::nullopt;
}

bool TrickSearch::AtTrickStart(const SearchState& state, int needed, CardSet& relevant) {
    // A stored answer costs less to find than the sure tricks to count.
    const PositionShape shape = ShapeOf(state);
    if (const auto stored = table_.Find(shape, needed)) {
        relevant = CoveredCards(state, stored->Mask);
        return stored->Reached;
    }
    if (const std::optional<bool> sure = SureAnswer(state, needed, relevant)) return *sure;
    const bool reached = TryMoves(state, needed, relevant);
    table_.Store(shape, PatternMask(state, relevant), reached, needed);
    return reached;
}

bool TrickSearch::TryMoves(const SearchState& state, int needed, CardSet& relevant) {
    ++nodes_;
    const bool maximizing = IsMaximizer(state.ToPlay);
    MoveList moves = OrderedMoves(state, PlayingSide(state.ToPlay));
    const auto left = static_cast<std::size_t>(TricksLeft(state));
    if (state.InTrick == 0) MoveFirst(moves, lastGoodLead_[left]);
    relevant = 0;
    // Per suit, the rank below which a card is known to do as the tried
    // lower cards did: the results so far rest on no card below it.
    std::array<int, 4> lowestWin{};
    for (int i = 0; i < moves.Size; ++i) {
        const int bit = moves.Bits[static_cast<std::size_t>(i)];
        const auto suit = static_cast<std::size_t>(SuitOfBit(bit));
        if ((bit & 15) < lowestWin[suit]) continue;
        SearchState next = state;
        next.Play(bit);
        const bool trickDone = next.InTrick == 0;
        const int stillNeeded = needed - (trickDone && IsCounted(next.Leader) ? 1 : 0);
        CardSet childRelevant = 0;
        const bool reached = Reaches(next, stillNeeded, childRelevant);
        if (trickDone) childRelevant |= RankThatWon(state, bit);
        // One good card is enough, wherever its lower touching cards lie.
        if (reached == maximizing) {
            if (state.InTrick == 0) lastGoodLead_[left] = static_cast<std::int8_t>(bit);
            relevant = childRelevant;
            return maximizing;
        }
        // A card that fails stands for its touching cards: they must touch
        // it wherever the result is used.
        if ((childRelevant & expert::SuitMask(SuitOfBit(bit))) != 0) {
            const CardSet run = RunOf(state, bit);
            if ((childRelevant & run) != 0) childRelevant |= run;
        }
        relevant |= childRelevant;
        if (lowestWin[suit] == 0) {
            const CardSet suitRelevant = relevant & expert::SuitMask(SuitOfBit(bit));
            const int low = suitRelevant != 0 ? expert::LowestBit(suitRelevant) & 15 : 16;
            if ((bit & 15) < low) lowestWin[suit] = low;
        }
    }
    return !maximizing;
}

}  // namespace trumbello::solver
