/*
 * Keeps proven trick bounds in linked blocks reached through hashed heads. Find looks through the
 * lists that could hold a result for the position and stops at the first entry that decides the
 * question; Store picks one list and tightens a matching entry or adds one. Both compare a head's
 * search number with the current one, which is how a raised number empties the table.
 */
#include "ai/solver/transposition_table.h"

#include <algorithm>

namespace trumbello::solver {

TranspositionTable::TranspositionTable(int sizeBits)
    : heads_(std::size_t{1} << sizeBits),
      blocks_((std::size_t{4} << sizeBits) / kBlockEntries + 1),
      mask_((std::size_t{1} << sizeBits) - 1) {}

std::size_t TranspositionTable::HeadOf(const PositionShape& shape, std::uint8_t extra) const {
    const std::uint64_t hash =
        (shape.Lengths ^ (std::uint64_t{extra} * 0xD6E8FEB86659FD93ULL)) * 0x9E3779B97F4A7C15ULL;
    const auto start = static_cast<std::size_t>(hash >> 32);
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
        const std::size_t place = (start + probe) & mask_;
        const Head& head = heads_[place];
        // A head from an earlier search counts as free and ends the probing: heads are not given
        // up during a search, so a match cannot lie beyond it.
        if (head.Search != search_) return place;
        if (head.Lengths == shape.Lengths && head.Extra == extra) return place;
    }
    return heads_.size();
}

std::optional<TranspositionTable::Answer> TranspositionTable::Find(const PositionShape& shape,
                                                                   int needed) const {
    for (const std::uint8_t extra : {ListOf(shape, 0), ListOf(shape, 1), ListOf(shape, 2)}) {
        const std::size_t place = HeadOf(shape, extra);
        if (place == heads_.size() || heads_[place].Search != search_) continue;
        for (std::int32_t at = heads_[place].First; at != kNoBlock;) {
            const Block& block = blocks_[static_cast<std::size_t>(at)];
            at = block.Next;
            for (std::size_t i = 0; i < block.Size; ++i) {
                const Entry& entry = block.Entries[i];
                if (!entry.Matches(shape.Owners)) continue;
                // With bounds 3 and 5, needing 3 is a yes, needing 6 a no, and needing 4 leaves
                // the scan going on.
                if (entry.Lower >= needed) return Answer{true, entry.Mask};
                if (entry.Upper < needed) return Answer{false, entry.Mask};
            }
        }
    }
    return std::nullopt;
}

void TranspositionTable::Store(const PositionShape& shape, const OwnerMask& mask, bool reached,
                               int needed) {
    const std::uint8_t extra = ListOf(shape, (mask[0] & 0xCU) != 0 ? 2
                                             : (mask[0] & 3U) != 0 ? 1
                                                                   : 0);
    // Must come before HeadOf, as it frees every head; it also assures EntryFor of a block.
    if (used_ == blocks_.size()) StartSearch();
    const std::size_t place = HeadOf(shape, extra);
    if (place == heads_.size()) return;
    Head& head = heads_[place];
    if (head.Search != search_) head = {shape.Lengths, search_, extra, kNoBlock};
    // Owners outside the mask are cleared so that EntryFor can find the same reason by plain
    // comparison.
    Entry* entry = EntryFor(head, {shape.Owners[0] & mask[0], shape.Owners[1] & mask[1]}, mask);
    if (reached)
        entry->Lower = std::max(entry->Lower, static_cast<std::int8_t>(needed));
    else
        entry->Upper = std::min(entry->Upper, static_cast<std::int8_t>(needed - 1));
}

TranspositionTable::Entry* TranspositionTable::EntryFor(Head& head, const OwnerMask& owners,
                                                        const OwnerMask& mask) {
    for (std::int32_t at = head.First; at != kNoBlock;) {
        Block& block = blocks_[static_cast<std::size_t>(at)];
        at = block.Next;
        for (std::size_t i = 0; i < block.Size; ++i) {
            Entry& entry = block.Entries[i];
            if (entry.Owners[0] == owners[0] && entry.Owners[1] == owners[1] &&
                entry.Mask[0] == mask[0] && entry.Mask[1] == mask[1])
                return &entry;
        }
    }
    // Only the front block can have room, since a new one goes before it just when it is full.
    if (head.First == kNoBlock ||
        blocks_[static_cast<std::size_t>(head.First)].Size == kBlockEntries) {
        const auto at = static_cast<std::int32_t>(used_++);
        // A reused block still holds its old link and size.
        blocks_[static_cast<std::size_t>(at)].Next = head.First;
        blocks_[static_cast<std::size_t>(at)].Size = 0;
        head.First = at;
    }
    Block& front = blocks_[static_cast<std::size_t>(head.First)];
    Entry& entry = front.Entries[front.Size++];
    // Also resets the bounds to 0 and 99, which earlier use of the slot may have changed.
    entry = {owners, mask};
    return &entry;
}

}  // namespace trumbello::solver
