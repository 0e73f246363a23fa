/*
 * Turns one line of text into a checked question. The line is split into words, options are taken
 * out, and the remaining words must be four disjoint hands. The trick's cards are then added to
 * the deal, the hand sizes compared, and the trick replayed card by card to see that it was legal.
 * Each step returns a message, empty for success, and a later step runs only when the earlier ones
 * found nothing, because it relies on what they established.
 */
#include "position_line.h"

#include <array>
#include <vector>

#include "card_text.h"

namespace trumbello::solve {
namespace {

using expert::BitSet;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // Treating \r as a blank keeps a CRLF line ending out of the last word.
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // At the last word find_first_of returns npos, which min cuts down to the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::string SeatText(std::size_t seat) {
    return "seat " + std::to_string(seat + 1);
}

// The four hands, or the problem with one of them.
std::string ReadHands(const std::vector<std::string_view>& words, std::array<CardSet, 4>& hands) {
    if (words.size() != 4) return "expected four hands, found " + std::to_string(words.size());
    // Union of the hands read so far; a card shared with it is held twice across the table.
    CardSet seen = 0;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const ParsedHand hand = ParseHand(words[seat]);
        if (!hand.Error.empty()) return SeatText(seat) + "'s hand: " + hand.Error;
        if ((hand.Cards & seen) != 0)
            return CardText(expert::LowestBit(hand.Cards & seen)) + " is in two hands";
        seen |= hand.Cards;
        hands[seat] = hand.Cards;
    }
    return "";
}

// Whether every seat holds one card for each trick still to play, counting
// the cards it has put on the current trick.
std::string CheckSizes(const solver::Deal& deal) {
    std::array<int, 4> cards{};
    for (std::size_t seat = 0; seat < 4; ++seat) cards[seat] = expert::Count(deal.Hands[seat]);
    // Cards on the trick have already left the hands, so they are counted back in play order from
    // the leader: a leader with 12 cards and one on the trick has 13, like the three others.
    int seat = deal.Leader;
    for (int i = 0; i < deal.TrickSize; ++i, seat = expert::NextSearchSeat(seat))
        ++cards[static_cast<std::size_t>(seat)];
    for (std::size_t other = 1; other < 4; ++other) {
        if (cards[other] != cards[0])
            return "the hands do not fit one deal: seat 1 has " + std::to_string(cards[0]) +
                   " cards to play, " + SeatText(other) + " " + std::to_string(cards[other]);
    }
    if (cards[0] == 0) return "no cards to play";
    if (cards[0] > 13) return "more than 13 cards a hand";
    return "";
}

// Plays the trick's cards in turn, as the rules allow them.
std::string CheckTrick(const solver::Deal& deal) {
    // The replay begins with an empty trick, so that each card is judged against only those played
    // before it.
    solver::SearchState state =
        solver::StartState({deal.Hands, deal.Leader, {}, 0, deal.SpadesBroken});
    for (int i = 0; i < deal.TrickSize; ++i) {
        const int bit = deal.Trick[static_cast<std::size_t>(i)];
        const auto seat = static_cast<std::size_t>(state.ToPlay);
        // The card has to be back in the hand before LegalMoves is asked, or it could not be among
        // the moves. Play then moves the state on, so the next pass sees the next seat.
        state.Hands[seat] |= BitSet(bit);
        if ((state.LegalMoves() & BitSet(bit)) == 0)
            return SeatText(seat) + " may not play " + CardText(bit) + " to this trick";
        state.Play(bit);
    }
    return "";
}

// Expects a fresh `deal` with TrickSize 0, as trick cards are appended to it. The hands must hold
// only unplayed cards, so a card both on the trick and in a hand is refused.
std::string BuildDeal(const std::array<CardSet, 4>& hands, const SolveOptions& options,
                      solver::Deal& deal) {
    deal.Hands = hands;
    deal.Leader = options.Leader - 1;
    deal.SpadesBroken = options.Broken;
    CardSet onTrick = 0;
    for (const int bit : options.Trick) {
        const CardSet card = BitSet(bit);
        if ((onTrick & card) != 0) return CardText(bit) + " is on the trick twice";
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if ((hands[seat] & card) != 0)
                return CardText(bit) + " is on the trick and in " + SeatText(seat) + "'s hand";
        }
        onTrick |= card;
        // ParseTrick accepts at most three cards, which bounds this index.
        deal.Trick[static_cast<std::size_t>(deal.TrickSize++)] = bit;
    }
    std::string problem = CheckSizes(deal);
    return problem.empty() ? CheckTrick(deal) : problem;
}

}  // namespace

ParsedLine ParseLine(std::string_view line, const SolveOptions& defaults) {
    // The defaults are copied, so a line's own options do not carry over to the next line.
    Question question{{}, defaults};
    std::vector<std::string_view> handWords;
    // Since options are taken out first, they may stand before, between or after the hands.
    std::string problem = ApplyOptions(Words(line), question.Options, handWords);
    std::array<CardSet, 4> hands{};
    if (problem.empty()) problem = ReadHands(handWords, hands);
    if (problem.empty()) problem = BuildDeal(hands, question.Options, question.Deal);
    if (!problem.empty()) return {std::nullopt, problem};
    return {question, ""};
}

}  // namespace trumbello::solve
