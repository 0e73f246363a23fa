#include "ai/solver/transposition_table.h"

#include <algorithm>

namespace trumbello::solver {

TranspositionTable::TranspositionTable(int sizeBits)
    : heads_(std::size_t{1} << sizeBits),
      entries_(std::size_t{4} << sizeBits),
      mask_((std::size_t{1} << sizeBits) - 1) {}

std::size_t TranspositionTable::HeadOf(const PositionShape& shape, std::uint8_t extra) const {
    const std::uint64_t hash =
        (shape.Lengths ^ (std::uint64_t{extra} * 0xD6E8FEB86659FD93ULL)) * 0x9E3779B97F4A7C15ULL;
    const auto start = static_cast<std::size_t>(hash >> 32);
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
        const std::size_t place = (start + probe) & mask_;
        const Head& head = heads_[place];
        if (head.Search != search_) return place;
        if (head.Lengths == shape.Lengths && head.Extra == extra) return place;
    }
    return heads_.size();
}

std::optional<TranspositionTable::Answer> TranspositionTable::Find(const PositionShape& shape,
                                                                   int needed) const {
    for (const std::uint8_t extra : {ListOf(shape, false), ListOf(shape, true)}) {
        const std::size_t place = HeadOf(shape, extra);
        if (place == heads_.size() || heads_[place].Search != search_) continue;
        for (std::int32_t at = heads_[place].First; at != kNoEntry;) {
            const Entry& entry = entries_[static_cast<std::size_t>(at)];
            at = entry.Next;
            if (((entry.Owners[0] ^ shape.Owners[0]) & entry.Mask[0]) != 0 ||
                ((entry.Owners[1] ^ shape.Owners[1]) & entry.Mask[1]) != 0)
                continue;
            if (entry.Lower >= needed) return Answer{true, entry.Mask};
            if (entry.Upper < needed) return Answer{false, entry.Mask};
        }
    }
    return std::nullopt;
}

void TranspositionTable::Store(const PositionShape& shape, const OwnerMask& mask, bool reached,
                               int needed) {
    const std::uint8_t extra = ListOf(shape, (mask[0] & 3U) != 0);
    if (used_ == entries_.size()) StartSearch();
    const std::size_t place = HeadOf(shape, extra);
    if (place == heads_.size()) return;
    Head* head = &heads_[place];
    if (head->Search != search_) *head = {shape.Lengths, search_, extra, kNoEntry};
    const OwnerMask owners{shape.Owners[0] & mask[0], shape.Owners[1] & mask[1]};
    Entry* entry = SamePattern(head->First, owners, mask);
    if (entry == nullptr) {
        const auto at = static_cast<std::int32_t>(used_++);
        entry = &entries_[static_cast<std::size_t>(at)];
        *entry = {owners, mask, head->First};
        head->First = at;
    }
    if (reached)
        entry->Lower = std::max(entry->Lower, static_cast<std::int8_t>(needed));
    else
        entry->Upper = std::min(entry->Upper, static_cast<std::int8_t>(needed - 1));
}

TranspositionTable::Entry* TranspositionTable::SamePattern(std::int32_t first,
                                                           const OwnerMask& owners,
                                                           const OwnerMask& mask) {
    for (std::int32_t at = first; at != kNoEntry;) {
        Entry& entry = entries_[static_cast<std::size_t>(at)];
        if (entry.Mask == mask && entry.Owners == owners) return &entry;
        at = entry.Next;
    }
    return nullptr;
}

}  // namespace trumbello::solver
