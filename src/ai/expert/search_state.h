#pragma once

#include <array>
#include <cstdint>

#include "ai/expert/card_bits.h"

namespace trumbello::expert {

// Seats in the search are 0..3 for the table's seats 1..4.
constexpr int SearchSeat(int seat) {
    return seat - 1;
}
// Turns go 1, 3, 2, 4 around the table.
constexpr int NextSearchSeat(int seat) {
    constexpr std::array<int, 4> kNext{2, 3, 1, 0};
    return kNext[static_cast<std::size_t>(seat)];
}
// Seats 1+2 and 3+4 are partners.
constexpr int PartnerSearchSeat(int seat) {
    return seat ^ 1;
}

// One hand being played, as the search sees it: every seat's cards as a set,
// the trick so far, tricks taken and whether spades are broken. A plain value
// of a few dozen bytes: copied for every playout, never allocating.
struct SearchState {
    std::array<CardSet, 4> Hands{};
    std::array<std::int8_t, 4> TrickBits{kNoBit, kNoBit, kNoBit, kNoBit};  // by seat
    CardSet TrickCards = 0;                                                // the same as a set
    std::array<std::uint8_t, 4> Tricks{};                                  // taken by seat
    std::int8_t Leader = 0;
    std::int8_t ToPlay = 0;
    std::int8_t InTrick = 0;       // cards on the table
    std::int8_t BestBit = kNoBit;  // the card winning the trick so far
    std::int8_t BestSeat = 0;
    std::int8_t TricksDone = 0;
    std::int8_t Led = 0;  // the suit led to the trick (while a card is on the table)
    bool SpadesBroken = false;
    bool SpadeInTrick = false;

    int LedSuit() const { return Led; }
    bool HandOver() const {
        return TricksDone == 13 || Hands[static_cast<std::size_t>(ToPlay)] == 0;
    }

    // The cards the seat to play may play: follow the led suit when it can;
    // lead no spade before spades are broken unless it holds only spades.
    CardSet LegalMoves() const {
        const CardSet hand = Hands[static_cast<std::size_t>(ToPlay)];
        const CardSet nonSpades = hand & ~kSpades;
        const CardSet leads = SpadesBroken || nonSpades == 0 ? hand : nonSpades;
        const CardSet following = hand & SuitMask(Led);
        const CardSet follows = following != 0 ? following : hand;
        return InTrick == 0 ? leads : follows;
    }

    // Whether `bit` would take the lead of the trick now (without branches:
    // in random play they would be mispredicted half the time).
    bool Beats(int bit) const {
        const bool sameSuit = SuitOfBit(bit) == SuitOfBit(BestBit);
        return (InTrick == 0) | (sameSuit & (bit > BestBit)) |
               (!sameSuit & (SuitOfBit(bit) == kSpadeSuit));
    }

    // The seat to play plays `bit` (which it holds); a fourth card settles
    // the trick: its winner takes it and leads the next.
    void Play(int bit) {
        const auto seat = static_cast<std::size_t>(ToPlay);
        Hands[seat] &= ~BitSet(bit);
        TrickBits[seat] = static_cast<std::int8_t>(bit);
        TrickCards |= BitSet(bit);
        Led = InTrick == 0 ? static_cast<std::int8_t>(SuitOfBit(bit)) : Led;
        const bool beats = Beats(bit);
        BestBit = beats ? static_cast<std::int8_t>(bit) : BestBit;
        BestSeat = beats ? ToPlay : BestSeat;
        SpadeInTrick |= SuitOfBit(bit) == kSpadeSuit;
        if (++InTrick < 4) {
            ToPlay = static_cast<std::int8_t>(NextSearchSeat(ToPlay));
            return;
        }
        ++Tricks[static_cast<std::size_t>(BestSeat)];
        ++TricksDone;
        SpadesBroken |= SpadeInTrick;
        SpadeInTrick = false;
        Leader = ToPlay = BestSeat;
        InTrick = 0;
        BestBit = kNoBit;
        TrickBits = {kNoBit, kNoBit, kNoBit, kNoBit};
        TrickCards = 0;
    }
};

}  // namespace trumbello::expert
