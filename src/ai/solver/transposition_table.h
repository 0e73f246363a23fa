#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace trumbello::solver {

// A position at the start of a trick, reduced to what decides its value: each
// seat's cards by their rank among the cards still out (so that hands that
// differ only in cards already played meet), the leader and whether spades
// are broken.
using PositionKey = std::array<std::uint64_t, 4>;

// What is known of the tricks the counted seats take from a position on.
struct TrickBounds {
    int Lower = 0;
    int Upper = 13;
};

// Bounds found by earlier searches, in a table of fixed size: two entries a
// bucket, the one holding fewer cards given up when both are in use. Entries
// of an earlier search are forgotten by raising the search number, without
// touching the memory.
class TranspositionTable {
  public:
    explicit TranspositionTable(int sizeBits);

    void StartSearch() { ++search_; }
    // The bounds stored for the key, or nothing known (0 .. cardsLeft).
    TrickBounds Find(const PositionKey& key, int cardsLeft) const;
    void Store(const PositionKey& key, int cardsLeft, TrickBounds bounds);

  private:
    struct Entry {
        PositionKey Key{};
        std::uint32_t Search = 0;
        std::int8_t Lower = 0;
        std::int8_t Upper = 0;
        std::int8_t Cards = 0;
    };
    std::size_t BucketOf(const PositionKey& key) const;

    std::vector<Entry> entries_;
    std::size_t mask_;
    std::uint32_t search_ = 1;
};

}  // namespace trumbello::solver
