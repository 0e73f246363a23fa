/*
 * Keeps a room's names in a sorted vector, spelled as they were given, and compares them in upper
 * case with the "@" or "+" mark left out.
 */
#include "lobby/names_list.h"

#include <algorithm>

#include "wire/text_cuts.h"

namespace trumbello {

std::string_view WithoutMark(std::string_view name) {
    if (name.starts_with('@') || name.starts_with('+')) name.remove_prefix(1);
    return name;
}

bool SameNick(std::string_view a, std::string_view b) {
    return AsciiUpper(a) == AsciiUpper(b);
}

void NamesList::Add(std::string_view name) {
    // Contains ignores marks, so "@ann" is not added beside "ann"; the form that came first stays.
    if (WithoutMark(name).empty() || Contains(name)) return;
    // The mark is part of the sort key, which puts "+zed" and "@zed" before "Ann".
    const std::string upper = AsciiUpper(name);
    const auto place = std::lower_bound(
        names_.begin(), names_.end(), upper,
        [](const std::string& entry, const std::string& key) { return AsciiUpper(entry) < key; });
    names_.insert(place, std::string(name));
}

void NamesList::Remove(std::string_view name) {
    // The search is linear because the order includes the mark and this comparison does not.
    const auto found = std::find_if(names_.begin(), names_.end(), [&](const std::string& entry) {
        return SameNick(WithoutMark(entry), WithoutMark(name));
    });
    if (found != names_.end()) names_.erase(found);
}

bool NamesList::Contains(std::string_view name) const {
    return std::any_of(names_.begin(), names_.end(), [&](const std::string& entry) {
        return SameNick(WithoutMark(entry), WithoutMark(name));
    });
}

}  // namespace trumbello
