#include "ai/expert/deal_sampler.h"

#include <algorithm>

namespace trumbello::expert {
namespace {

constexpr int kTries = 24;

struct Dealing {
    SearchState state;
    std::array<int, 4> need{};
};

// Gives the card to one of the seats that may hold it, chosen in proportion
// to the cards each still needs. False when none has room.
bool Place(Dealing& deal, int bit, std::uint8_t eligible, FastRandom& random) {
    int total = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if ((eligible >> seat) & 1) total += deal.need[static_cast<std::size_t>(seat)];
    }
    if (total == 0) return false;
    int pick = random.Below(total);
    for (int seat = 0; seat < 4; ++seat) {
        if (((eligible >> seat) & 1) == 0) continue;
        const auto s = static_cast<std::size_t>(seat);
        pick -= deal.need[s];
        if (pick < 0) {
            deal.state.Hands[s] |= BitSet(bit);
            --deal.need[s];
            return true;
        }
    }
    return false;
}

std::uint8_t SeatsHolding(const DealKnowledge& knowledge, int suit, bool keepVoids) {
    std::uint8_t seats = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const bool void_ = (knowledge.Voids[static_cast<std::size_t>(seat)] >> suit) & 1;
        if (seat != knowledge.Me && !(keepVoids && void_))
            seats |= static_cast<std::uint8_t>(1 << seat);
    }
    return seats;
}

bool TryDeal(const DealKnowledge& knowledge, FastRandom& random, bool keepVoids, SearchState& out) {
    Dealing deal{knowledge.Public, {}};
    CardSet pool = knowledge.Unseen;
    for (int seat = 0; seat < 4; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        if (seat == knowledge.Me) continue;
        deal.state.Hands[s] |= knowledge.Known[s];
        pool &= ~knowledge.Known[s];
        deal.need[s] = knowledge.Counts[s] - Count(knowledge.Known[s]);
        if (deal.need[s] < 0) return false;
    }
    // The suits the fewest seats may hold are dealt first.
    std::array<std::pair<int, int>, 4> suits{};
    for (int suit = 0; suit < 4; ++suit) {
        suits[static_cast<std::size_t>(suit)] = {
            Count(CardSet{SeatsHolding(knowledge, suit, keepVoids)}), suit};
    }
    std::sort(suits.begin(), suits.end());
    for (const auto& [seats, suit] : suits) {
        const std::uint8_t eligible = SeatsHolding(knowledge, suit, keepVoids);
        for (CardSet cards = pool & SuitMask(suit); cards != 0; cards &= cards - 1) {
            if (!Place(deal, LowestBit(cards), eligible, random)) return false;
        }
    }
    out = deal.state;
    return true;
}

}  // namespace

SearchState SampleDeal(const DealKnowledge& knowledge, FastRandom& random) {
    SearchState deal = knowledge.Public;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (TryDeal(knowledge, random, true, deal)) return deal;
    }
    if (TryDeal(knowledge, random, false, deal)) return deal;
    return knowledge.Public;
}

}  // namespace trumbello::expert
