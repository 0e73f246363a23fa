/*
 * Keeps the room's nicknames in two forms that must change together: names_ holds the sorted
 * entries for display, and byNick_ finds an entry by its folded nickname. Add and Remove update
 * both, and the map decides whether a name is present.
 */
#include "lobby/names_list.h"

#include <algorithm>

#include "wire/text_cuts.h"

namespace trumbello {
namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The order of the shown list: entries compared without regard to case,
// marks included, without copying them.
bool ShownBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return UpperAscii(x) < UpperAscii(y);
    });
}

}  // namespace

std::string_view WithoutMark(std::string_view name) {
    if (name.starts_with('@') || name.starts_with('+')) name.remove_prefix(1);
    return name;
}

namespace {

// A nickname as nicknames compare: without its mark, ASCII letters in upper case.
std::string FoldedNick(std::string_view name) {
    return AsciiUpper(WithoutMark(name));
}

}  // namespace

bool SameNick(std::string_view a, std::string_view b) {
    return AsciiUpper(a) == AsciiUpper(b);
}

void NamesList::Add(std::string_view name) {
    if (WithoutMark(name).empty() || names_.size() >= kMostNames) return;
    // A nickname already present keeps its first entry: adding "@Ann" after "Ann" changes nothing,
    // mark included.
    const auto [entry, added] = byNick_.try_emplace(FoldedNick(name), name);
    if (!added) return;
    names_.insert(std::upper_bound(names_.begin(), names_.end(), name, ShownBefore), entry->second);
}

void NamesList::Remove(std::string_view name) {
    const auto found = byNick_.find(FoldedNick(name));
    if (found == byNick_.end()) return;
    const std::string& entry = found->second;
    // The list is sorted with marks, so the search uses the stored entry rather than `name`:
    // Remove("ann") must look for "@Ann" where "@" sorts it.
    const auto [first, last] = std::equal_range(names_.begin(), names_.end(), entry, ShownBefore);
    const auto shown = std::find(first, last, entry);
    if (shown != last) names_.erase(shown);
    // Erased last, because `entry` refers to the text inside this map element.
    byNick_.erase(found);
}

bool NamesList::Contains(std::string_view name) const {
    return byNick_.contains(FoldedNick(name));
}

void NamesList::Clear() {
    names_.clear();
    byNick_.clear();
}

}  // namespace trumbello
