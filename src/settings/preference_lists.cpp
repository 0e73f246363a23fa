/*
 * Looks up table colours and card backs by exact, case-sensitive name, with a fallback entry for
 * unknown names. The references returned point into the constant lists.
 */
#include "settings/preference_lists.h"

#include <algorithm>

namespace trumbello {
namespace {

// The entry of `list` named `name`, else `fallback`.
template <typename Entry, std::size_t N>
const Entry& Named(const std::array<Entry, N>& list, std::string_view name,
                   std::string_view fallback) {
    const auto by = [](std::string_view wanted) {
        return [wanted](const Entry& entry) { return entry.Name == wanted; };
    };
    const auto found = std::find_if(list.begin(), list.end(), by(name));
    // The fallback name must itself be in the list, because the second search is used without a
    // check.
    return found != list.end() ? *found : *std::find_if(list.begin(), list.end(), by(fallback));
}

}  // namespace

const TableColour& TableColourNamed(std::string_view name) {
    return Named(kTableColours, name, kFallbackTableColour);
}

const CardBack& CardBackNamed(std::string_view name) {
    return Named(kCardBacks, name, kFallbackCardBack);
}

}  // namespace trumbello
