#include "ai/expert/deal_sampler.h"

namespace trumbello::expert {
namespace {

// The unplaced cards counted by the seats (bit per seat) that may hold them,
// and the cards each seat still needs.
struct Dealing {
    SearchState state;
    std::array<int, 4> need{};
    std::array<int, 16> waiting{};  // by seat mask
};

// Whether the waiting cards can still all be placed: by Hall's condition,
// no group of seats may be the only home of more cards than it needs.
bool CanFinish(const Dealing& deal) {
    if (deal.waiting[0] > 0) return false;
    for (unsigned group = 1; group < 16; ++group) {
        int room = 0;
        for (int seat = 0; seat < 4; ++seat) {
            if ((group >> seat) & 1) room += deal.need[static_cast<std::size_t>(seat)];
        }
        int homed = 0;
        for (unsigned mask = group; mask != 0; mask = (mask - 1) & group)
            homed += deal.waiting[mask];
        if (homed > room) return false;
    }
    return true;
}

// Gives the card to a seat that may hold it, chosen in proportion to the
// cards each still needs among those that leave the rest of the deal possible.
void Place(Dealing& deal, int bit, unsigned eligible, bool check, FastRandom& random) {
    --deal.waiting[eligible];
    for (unsigned open = eligible; open != 0;) {
        int total = 0;
        for (int seat = 0; seat < 4; ++seat) {
            if ((open >> seat) & 1) total += deal.need[static_cast<std::size_t>(seat)];
        }
        if (total == 0) break;
        int pick = random.Below(total);
        int seat = 0;
        for (; seat < 4; ++seat) {
            if (((open >> seat) & 1) == 0) continue;
            pick -= deal.need[static_cast<std::size_t>(seat)];
            if (pick < 0) break;
        }
        const auto s = static_cast<std::size_t>(seat);
        --deal.need[s];
        if (!check || CanFinish(deal)) {
            deal.state.Hands[s] |= BitSet(bit);
            return;
        }
        ++deal.need[s];
        open &= ~(1U << seat);
    }
    // No seat leaves the deal possible: the knowledge contradicts itself.
    // The card goes to any seat with room so the deal stays whole.
    for (std::size_t s = 0; s < 4; ++s) {
        if (deal.need[s] > 0) {
            --deal.need[s];
            deal.state.Hands[s] |= BitSet(bit);
            return;
        }
    }
}

unsigned SeatsHolding(const DealKnowledge& knowledge, int suit) {
    unsigned seats = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const bool lacks = (knowledge.Voids[static_cast<std::size_t>(seat)] >> suit) & 1;
        if (seat != knowledge.Me && !lacks) seats |= 1U << seat;
    }
    return seats;
}

}  // namespace

SearchState SampleDeal(const DealKnowledge& knowledge, FastRandom& random) {
    Dealing deal{knowledge.Public, {}, {}};
    CardSet pool = knowledge.Unseen;
    for (int seat = 0; seat < 4; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        if (seat == knowledge.Me) continue;
        deal.state.Hands[s] |= knowledge.Known[s];
        pool &= ~knowledge.Known[s];
        deal.need[s] = knowledge.Counts[s] - Count(knowledge.Known[s] & knowledge.Unseen);
    }
    std::array<unsigned, 4> eligible{};
    for (int suit = 0; suit < 4; ++suit) {
        eligible[static_cast<std::size_t>(suit)] = SeatsHolding(knowledge, suit);
        deal.waiting[eligible[static_cast<std::size_t>(suit)]] += Count(pool & SuitMask(suit));
    }
    const bool voids = knowledge.Voids != std::array<std::uint8_t, 4>{};
    for (int suit = 0; suit < 4; ++suit) {
        for (CardSet cards = pool & SuitMask(suit); cards != 0; cards &= cards - 1)
            Place(deal, LowestBit(cards), eligible[static_cast<std::size_t>(suit)], voids, random);
    }
    return deal.state;
}

}  // namespace trumbello::expert
