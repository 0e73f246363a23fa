#include "ai/solver/transposition_table.h"

namespace trumbello::solver {

TranspositionTable::TranspositionTable(int sizeBits)
    : entries_(std::size_t{2} << sizeBits), mask_((std::size_t{1} << sizeBits) - 1) {}

std::size_t TranspositionTable::BucketOf(const PositionKey& key) const {
    std::uint64_t hash = key[0] * 0x9E3779B97F4A7C15ULL;
    hash = (hash ^ key[1]) * 0xC2B2AE3D27D4EB4FULL;
    hash = (hash ^ key[2]) * 0x165667B19E3779F9ULL;
    hash = (hash ^ key[3]) * 0x9E3779B97F4A7C15ULL;
    return 2 * static_cast<std::size_t>((hash >> 29) & mask_);
}

TrickBounds TranspositionTable::Find(const PositionKey& key, int cardsLeft) const {
    const std::size_t bucket = BucketOf(key);
    for (std::size_t i = bucket; i < bucket + 2; ++i) {
        const Entry& entry = entries_[i];
        if (entry.Search == search_ && entry.Key == key) return {entry.Lower, entry.Upper};
    }
    return {0, cardsLeft};
}

void TranspositionTable::Store(const PositionKey& key, int cardsLeft, TrickBounds bounds) {
    const std::size_t bucket = BucketOf(key);
    Entry* target = &entries_[bucket];
    for (std::size_t i = bucket; i < bucket + 2; ++i) {
        Entry& entry = entries_[i];
        if (entry.Search == search_ && entry.Key == key) {
            target = &entry;
            break;
        }
        if (entry.Search != search_)
            target = &entry;
        else if (target->Search == search_ && entry.Cards < target->Cards)
            target = &entry;
    }
    *target = {key, search_, static_cast<std::int8_t>(bounds.Lower),
               static_cast<std::int8_t>(bounds.Upper), static_cast<std::int8_t>(cardsLeft)};
}

}  // namespace trumbello::solver
