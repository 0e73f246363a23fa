/*
 * Builds the record of one hand in `state.Hand` and turns records into text and back. At a host,
 * KeepDeal replaces the record, the bid, pass and play keepers fill it in, and KeepScoredHand
 * copies it to PastHands. At a joined table StartHeardHand begins it without cards, and
 * KeepHeardHand works the hands out from the plays. The text reader refuses more passes or plays
 * than the keepers store, so those limits bind both sides.
 */
#include "engine/hand_record.h"

#include <algorithm>
#include <charconv>

#include "engine/game_state.h"

namespace trumbello {
namespace {

// Flags, deal, four bids, four passes and plays: 1 + 1 + 4 + 4 + 1.
constexpr std::size_t kFields = 11;
constexpr std::size_t kBidLimit = 64;
constexpr std::size_t kMostPassed = 6;
constexpr std::size_t kMostPlays = 4 * kHandSize;

// Empty parts are kept, so "a||b" gives three parts and an empty text gives one. The views point
// into `text`, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(mark);
        parts.push_back(text.substr(0, end));
        if (end == text.npos) return parts;
        text.remove_prefix(end + 1);
    }
}

// The numbers of a field, each from `lo` to `hi`; nothing when any is not.
std::optional<std::vector<int>> Numbers(std::string_view field, int lo, int hi) {
    std::vector<int> numbers;
    // Split would give one empty part here, which from_chars refuses; a seat that passed nothing
    // has to read back as an empty list.
    if (field.empty()) return numbers;
    for (const std::string_view part : Split(field, ' ')) {
        int value = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be used up, so "12x" and the empty part between two spaces are
        // refused.
        if (error != std::errc() || stop != part.data() + part.size() || value < lo || value > hi)
            return std::nullopt;
        numbers.push_back(value);
    }
    return numbers;
}

template <typename Range>
std::string Joined(const Range& numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += ' ';
        text += std::to_string(number);
    }
    return text;
}

// A '|' in a bid would shift the later fields, and a line break would cut the record in two.
bool ValidBid(std::string_view bid) {
    return bid.size() <= kBidLimit && bid.find_first_of("|\r\n") == bid.npos;
}

}  // namespace

// Each seat keeps its dealt cards in order, less those it passed, followed by its partner's
// passes. Entries of zero or less are no cards and are left out.
std::array<std::vector<Card>, kPlayerSeats + 1> PlayedHands(const HandRecord& record) {
    std::array<std::vector<Card>, kPlayerSeats + 1> hands;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const std::vector<Card>& given = record.Passed[static_cast<std::size_t>(seat)];
        const int partner = PartnerOf(seat, record.Partners);
        for (const Card card : record.Dealt[static_cast<std::size_t>(seat)]) {
            if (card > 0 && std::find(given.begin(), given.end(), card) == given.end())
                hands[static_cast<std::size_t>(seat)].push_back(card);
        }
        const std::vector<Card>& received = record.Passed[static_cast<std::size_t>(partner)];
        if (partner != seat)
            hands[static_cast<std::size_t>(seat)].insert(
                hands[static_cast<std::size_t>(seat)].end(), received.begin(), received.end());
    }
    return hands;
}

// Has to run while `state.Hands` still holds the cards as dealt; replacing the whole record also
// drops the last hand's bids, passes and plays.
void KeepDeal(GameState& state) {
    HandRecord record;
    record.Partners = state.Partners();
    record.Jokers = state.Rules.UseJokers == 1;
    for (int seat = 1; seat <= kPlayerSeats; ++seat) record.Dealt[seat] = state.Hands[seat];
    state.Hand = std::move(record);
}

void KeepBid(GameState& state, int seat) {
    if (seat >= 1 && seat <= kPlayerSeats) state.Hand.Bids[seat] = state.Tally[seat].Bid;
}

// A second call for a seat replaces its earlier pass, and cards past the sixth are dropped.
void KeepPass(GameState& state, int seat, std::span<const Card> cards) {
    if (seat < 1 || seat > kPlayerSeats) return;
    std::vector<Card>& passed = state.Hand.Passed[static_cast<std::size_t>(seat)];
    passed.assign(cards.begin(),
                  cards.begin() + static_cast<std::ptrdiff_t>(std::min(cards.size(), kMostPassed)));
}

void KeepPlay(GameState& state, int seat, Card card) {
    if (state.Hand.Plays.size() < kMostPlays) state.Hand.Plays.push_back({seat, card});
}

void KeepScoredHand(GameState& state) {
    state.PastHands.push_back(state.Hand);
}

void StartHeardHand(GameState& state) {
    state.Hand = HandRecord{};
    state.Hand.Partners = state.Partners();
    state.Hand.Jokers = state.Rules.UseJokers == 1;
}

void KeepHeardHand(GameState& state) {
    HandRecord& hand = state.Hand;
    if (hand.Plays.size() == kMostPlays) {
        std::array<std::size_t, kPlayerSeats + 1> held{};
        for (const PlayedCard& play : hand.Plays) {
            const auto seat = static_cast<std::size_t>(play.Seat);
            if (seat >= 1 && seat <= kPlayerSeats && held[seat] < kHandSize)
                hand.Dealt[seat][held[seat]++] = play.Played;
        }
        // Dealt now holds the hands after passing, so a pass left here would make PlayedHands move
        // cards a second time.
        for (auto& passed : hand.Passed) passed.clear();
        state.PastHands.push_back(hand);
    }
    hand.Plays.clear();  // a summary heard again keeps nothing more
}

std::string HandRecordText(const HandRecord& record) {
    std::string text =
        std::to_string(record.Partners ? 1 : 0) + " " + std::to_string(record.Jokers ? 1 : 0) + "|";
    std::vector<int> dealt;
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        dealt.insert(dealt.end(), record.Dealt[seat].begin(), record.Dealt[seat].end());
    text += Joined(dealt);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) text += "|" + record.Bids[seat];
    for (int seat = 1; seat <= kPlayerSeats; ++seat)
        text += "|" + Joined(record.Passed[static_cast<std::size_t>(seat)]);
    std::vector<int> plays;
    for (const PlayedCard& play : record.Plays) {
        plays.push_back(play.Seat);
        plays.push_back(play.Played);
    }
    return text + "|" + Joined(plays);
}

std::optional<HandRecord> HandRecordFromText(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, '|');
    if (fields.size() != kFields) return std::nullopt;
    const auto flags = Numbers(fields[0], 0, 1);
    const auto dealt = Numbers(fields[1], kGoneCard, kHighJoker);
    // Seats and cards share this list and so one wide range; the loop over the plays narrows each
    // of them.
    const auto plays = Numbers(fields[10], kGoneCard, kHighJoker);
    if (!flags || flags->size() != 2 || !dealt || dealt->size() != kPlayerSeats * kHandSize ||
        !plays || plays->size() % 2 != 0 || plays->size() > 2 * kMostPlays)
        return std::nullopt;
    HandRecord record;
    record.Partners = (*flags)[0] == 1;
    record.Jokers = (*flags)[1] == 1;
    // Thirteen cards a seat: i = 0 is seat 1's first card, i = 13 seat 2's first, i = 51 seat 4's
    // last.
    for (std::size_t i = 0; i < dealt->size(); ++i)
        record.Dealt[1 + i / kHandSize][i % kHandSize] = (*dealt)[i];
    for (std::size_t seat = 1; seat <= kPlayerSeats; ++seat) {
        // Bids of seats 1 to 4 stand in fields 2 to 5, their passes in 6 to 9.
        const auto passed = Numbers(fields[5 + seat], 1, kHighJoker);
        if (!ValidBid(fields[1 + seat]) || !passed || passed->size() > kMostPassed)
            return std::nullopt;
        record.Bids[seat] = std::string(fields[1 + seat]);
        record.Passed[seat] = *passed;
    }
    for (std::size_t i = 0; i < plays->size(); i += 2) {
        const int seat = (*plays)[i];
        const Card card = (*plays)[i + 1];
        if (seat < 1 || seat > kPlayerSeats || card < 1) return std::nullopt;
        record.Plays.push_back({seat, card});
    }
    return record;
}

}  // namespace trumbello
