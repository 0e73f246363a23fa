/*
 * Finds the card whose simulated hands pay best for the seat. Every legal card is tried on each
 * sampled deal, so the totals cover equally many playouts and can be compared as plain sums.
 */
#include "ai/expert/card_search.h"

namespace trumbello::expert {

int BestTotalCard(CardSet legal, const CardTotals& totals) {
    int card = LowestBit(legal);
    // Low enough that a negative total can still win the first comparison.
    double best = -1e300;
    for (CardSet moves = legal; moves != 0; moves &= moves - 1) {
        const double total = totals[static_cast<std::size_t>(LowestBit(moves))];
        if (total > best) {
            best = total;
            card = LowestBit(moves);
        }
    }
    return card;
}

CardChoice SearchCard(const DealKnowledge& knowledge, const HandValue& value, TableShape shape,
                      int playouts, std::uint64_t seed, const std::atomic<bool>* stop) {
    const CardSet legal = knowledge.Public.LegalMoves();
    CardChoice choice{LowestBit(legal), 0};
    if ((legal & (legal - 1)) == 0) return choice;
    FastRandom random(seed);
    CardTotals totals{};
    // The limit is tested only between whole deals: with 5 legal cards and a limit of 12, the loop
    // ends at 15 playouts.
    do {
        const SearchState deal = SampleDeal(knowledge, random);
        for (CardSet moves = legal; moves != 0; moves &= moves - 1) {
            SearchState play = deal;
            play.Play(LowestBit(moves));
            PlayOut(play, shape, random);
            totals[static_cast<std::size_t>(LowestBit(moves))] +=
                value.Utility(play.Tricks, knowledge.Me);
            ++choice.Playouts;
        }
    } while (choice.Playouts < playouts && !(stop != nullptr && *stop));
    choice.Bit = BestTotalCard(legal, totals);
    return choice;
}

}  // namespace trumbello::expert
