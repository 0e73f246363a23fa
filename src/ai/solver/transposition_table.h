#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/solver/position_shape.h"

namespace trumbello::solver {

// Results of earlier searches at trick starts: "the counted seats take at
// least N and at most M tricks from here", each valid for every position of
// the same lengths, leader and spades broken whose highest cards of each suit
// are held as the stored owners say, down to the lowest card the result
// rested on. The results of one set of lengths, leader and spades broken are
// lists of small blocks, newest first, found through an open-addressed table
// of heads: one for each holder of the top spade of the results that rest on
// it, one for each two holders of the two top spades, one for the rest; the blocks, side by side in
// memory so that a list reads quickly, share one pool of fixed size. A new search forgets every
// result by raising the search number and emptying the pool, without
// touching the memory; so does a full pool, and the search goes on (every
// result is proven, so forgetting any is safe).
class TranspositionTable {
  public:
    // 2^sizeBits heads and room for four times as many results.
    explicit TranspositionTable(int sizeBits);

    void StartSearch() {
        ++search_;
        used_ = 0;
    }

    // What a stored result says of "at least `needed` tricks", with the mask
    // of the owners it rested on; nothing when none decides it.
    struct Answer {
        bool Reached = false;
        OwnerMask Mask{};
    };
    std::optional<Answer> Find(const PositionShape& shape, int needed) const;
    // `reached`: at least `needed` tricks; else at most `needed` - 1.
    void Store(const PositionShape& shape, const OwnerMask& mask, bool reached, int needed);

  private:
    static constexpr int kNoBlock = -1;
    static constexpr std::size_t kProbes = 16;
    static constexpr std::size_t kBlockEntries = 4;
    struct Head {
        std::uint64_t Lengths = 0;
        std::uint32_t Search = 0;
        std::uint8_t Extra = 0;
        std::int32_t First = kNoBlock;
    };
    struct Entry {
        OwnerMask Owners{};
        OwnerMask Mask{};
        std::int8_t Lower = 0;   // the counted seats take at least this many
        std::int8_t Upper = 99;  // and at most this many
        bool Matches(const OwnerMask& owners) const {
            return ((Owners[0] ^ owners[0]) & Mask[0]) == 0 &&
                   ((Owners[1] ^ owners[1]) & Mask[1]) == 0;
        }
    };
    struct Block {
        std::array<Entry, kBlockEntries> Entries{};
        std::int32_t Next = kNoBlock;
        std::uint32_t Size = 0;
    };
    // The place of the head of the shape's lengths, leader and spades broken,
    // or of the free one to take for them; the number of heads when neither
    // is within reach.
    std::size_t HeadOf(const PositionShape& shape, std::uint8_t extra) const;
    // Results resting on the top spade are listed apart by its holder, and
    // those resting on the two top spades by both holders; the others in one
    // list for any holder. `spades`: how many top spades the result rests on.
    static std::uint8_t ListOf(const PositionShape& shape, int spades) {
        const auto top = static_cast<unsigned>(shape.Owners[0] & 3U);
        const auto second = static_cast<unsigned>((shape.Owners[0] >> 2) & 3U);
        const unsigned list = spades == 0 ? 0 : spades == 1 ? 1 + top : 5 + 4 * top + second;
        return static_cast<std::uint8_t>(shape.Extra | list << 3);
    }
    // The entry of the head's list with exactly these owners and mask, or a
    // new one at its front (the pool has room for a block).
    Entry* EntryFor(Head& head, const OwnerMask& owners, const OwnerMask& mask);

    std::vector<Head> heads_;
    std::vector<Block> blocks_;
    std::size_t mask_;
    std::size_t used_ = 0;
    std::uint32_t search_ = 1;
};

}  // namespace trumbello::solver
