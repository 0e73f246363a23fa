#include "ai/solver/claim.h"

#include <algorithm>
#include <optional>

#include "ai/solver/hand_position.h"
#include "engine/bid_text.h"
#include "engine/contract_score.h"

namespace trumbello::solver {
namespace {

using expert::SearchSeat;
using expert::SearchState;

// What the claimant's side must do: the search seats whose tricks count
// towards the bid and how many they need in all, and its nil bidder (a
// search seat), if any; `Exact` when more tricks than `Need` fail the bid.
struct SideContract {
    unsigned Counted = 0;
    int Need = 0;
    std::optional<int> NilSeat;
    bool Exact = false;
};

const SpecialBid* SpecialOf(std::string_view bid) {
    for (const SpecialBid& special : kSpecialBids) {
        if (bid == special.Text) return &special;
    }
    return nullptr;
}

int BidNeed(std::string_view bid) {
    const SpecialBid* special = SpecialOf(bid);
    return special ? special->Need : LeadingNumber(bid);
}

bool ExactBid(std::string_view bid) {
    const SpecialBid* special = SpecialOf(bid);
    return special && !special->PaysOvertricks;
}

SideContract ContractOf(const HandRecord& hand, int seat) {
    const std::string& own = hand.Bids[static_cast<std::size_t>(seat)];
    if (!hand.Partners) {
        if (IsNilBid(own)) return {0, 0, SearchSeat(seat)};
        return {1U << SearchSeat(seat), BidNeed(own), std::nullopt, ExactBid(own)};
    }
    const int partner = PartnerOf(seat, true);
    const std::string& theirs = hand.Bids[static_cast<std::size_t>(partner)];
    if (IsNilBid(own)) return {1U << SearchSeat(partner), BidNeed(theirs), SearchSeat(seat)};
    if (IsNilBid(theirs)) return {1U << SearchSeat(seat), BidNeed(own), SearchSeat(partner)};
    const unsigned both = SideOf(SearchSeat(seat), true);
    if (IsTeamBid(own) || IsTeamBid(theirs)) {
        const std::string& team = IsTeamBid(own) ? own : theirs;
        return {both, BidNeed(team), std::nullopt, ExactBid(team)};
    }
    return {both, BidNeed(own) + BidNeed(theirs), std::nullopt};
}

int TricksOf(const SearchState& state, unsigned seats) {
    int tricks = 0;
    for (std::size_t seat = 0; seat < 4; ++seat)
        tricks += ((seats >> seat) & 1U) != 0 ? state.Tricks[seat] : 0;
    return tricks;
}

// The seat to play's legal cards, the most tricks for its side first.
std::vector<CardValue> BestFirst(Solver& solver, const SearchState& state, bool partners) {
    std::vector<CardValue> values = solver.CardValues(state, partners);
    std::stable_sort(values.begin(), values.end(),
                     [](const CardValue& a, const CardValue& b) { return a.Tricks > b.Tricks; });
    return values;
}

// The card the seat to play plays on the claimed line: the most tricks for
// its side, and on the nil bidder's side only a card that keeps the nil
// safe from every defence.
int LineCard(Solver& solver, const SearchState& state, bool partners, std::optional<int> nil) {
    const std::vector<CardValue> values = BestFirst(solver, state, partners);
    if (!nil || (SideOf(*nil, partners) & (1U << state.ToPlay)) == 0) return values.front().Bit;
    for (const CardValue& value : values) {
        SearchState next = state;
        next.Play(value.Bit);
        const auto seat = static_cast<std::size_t>(*nil);
        const bool nilTookIt = next.Tricks[seat] != state.Tricks[seat];  // the card ended a trick
        if (!nilTookIt && !solver.NilCanBeSet(next, *nil, partners)) return value.Bit;
    }
    return values.front().Bit;
}

}  // namespace

ClaimOutcome JudgeClaim(Solver& solver, const HandRecord& hand, int seat) {
    ClaimOutcome outcome;
    std::optional<SearchState> state = PositionAfter(hand, hand.Plays.size());
    if (!state || state->HandOver() || seat < 1 || seat > kPlayerSeats) return outcome;
    const SideContract contract = ContractOf(hand, seat);
    if (contract.NilSeat) {
        const auto nil = static_cast<std::size_t>(*contract.NilSeat);
        if (state->Tricks[nil] > 0 ||
            solver.NilCanBeSet(*state, *contract.NilSeat, hand.Partners)) {
            outcome.Refusal = ClaimRefusal::NilSet;
            outcome.NilSeat = *contract.NilSeat + 1;
            return outcome;
        }
    }
    while (!state->HandOver()) {
        const int bit = LineCard(solver, *state, hand.Partners, contract.NilSeat);
        outcome.Line.push_back({state->ToPlay + 1, expert::CardOf(bit)});
        state->Play(bit);
    }
    const int tricks = TricksOf(*state, contract.Counted);
    outcome.Short = std::max(0, contract.Need - tricks);
    outcome.Over = contract.Exact ? std::max(0, tricks - contract.Need) : 0;
    outcome.Refusal = outcome.Short > 0  ? ClaimRefusal::Short
                      : outcome.Over > 0 ? ClaimRefusal::Over
                                         : ClaimRefusal::None;
    if (!outcome.Accepted()) outcome.Line.clear();
    return outcome;
}

}  // namespace trumbello::solver
