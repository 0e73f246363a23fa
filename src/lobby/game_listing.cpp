/*
 * Turns checked listing messages into a list of advertised games and answers lookups on it. Apply
 * adds, refreshes or removes an entry, or records game information; Expire drops entries that have
 * gone quiet. An entry's text leads to its address, and the address to its information, so
 * GameInfoOf needs both records. The entries stay sorted by text, which the insertion in NewGame
 * relies on.
 */
#include "lobby/game_listing.h"

#include <algorithm>
#include <set>

#include "engine/user_text.h"

namespace trumbello {
namespace {

constexpr std::string_view kWaiting = "[Waiting]";

bool Fits(const ListingMessageParts& message) {
    return message.Address.size() <= GameListing::kMostAddressBytes &&
           message.Text.size() <= GameListing::kMostTextBytes;
}

}  // namespace

std::optional<std::string> GameListing::Apply(const ListingMessageParts& message, double now) {
    if (!Fits(message)) return std::nullopt;
    if (message.Marker == kNewGameMarker) return NewGame(message, now);
    if (message.Marker == kRemoveGameMarker) RemoveGame(message);
    if (message.Marker == kGameInfoMarker) {
        const bool known = infoByAddress_.contains(message.Address);
        // Room is made only for an address not seen before. If the table is still full afterwards
        // the new information is dropped, while a known address is overwritten even in a full
        // table.
        if (!known && infoByAddress_.size() >= kMostEntries) ForgetUnlisted();
        if (known || infoByAddress_.size() < kMostEntries) {
            infoByAddress_[message.Address] = message.Text;
        }
    }
    return std::nullopt;
}

// An entry that contains the text is refreshed; otherwise the text is a new entry.
std::optional<std::string> GameListing::NewGame(const ListingMessageParts& message, double now) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.Text.find(message.Text) != std::string::npos;
    });
    if (found != entries_.end()) {
        found->Refreshed = now;
        return std::nullopt;
    }
    if (entries_.size() >= kMostEntries) return std::nullopt;
    // The first entry not less than the new text marks the place that keeps the list sorted, so
    // Entries needs no sort of its own.
    const auto place = std::lower_bound(
        entries_.begin(), entries_.end(), message.Text,
        [](const Entry& entry, const std::string& text) { return entry.Text < text; });
    entries_.insert(place, Entry{message.Text, now});
    // The entry is already in the list here, so an address remembered for the same text from an
    // earlier listing counts as listed and survives the clearing.
    if (addressByEntry_.size() >= kMostEntries) ForgetUnlisted();
    if (addressByEntry_.size() < kMostEntries) {
        addressByEntry_.try_emplace(message.Text, message.Address);
    }
    if (message.Text.find(kWaiting) == std::string::npos) return std::nullopt;
    return message.Text;
}

void GameListing::RemoveGame(const ListingMessageParts& message) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.Text.find(message.Text) != std::string::npos;
    });
    // A removal that matches no entry leaves the address and information records alone too.
    if (found == entries_.end()) return;
    entries_.erase(found);
    infoByAddress_.erase(message.Address);
    addressByEntry_.erase(message.Text);
}

// Both tables are trimmed together, whichever was full. The addresses in use are collected first,
// because AddressOf reads addressByEntry_, which is trimmed next. Information whose address
// belongs to no listed entry goes as well, even if it arrived ahead of its entry.
void GameListing::ForgetUnlisted() {
    std::set<std::string, std::less<>> listed;
    std::set<std::string, std::less<>> addresses;
    for (const Entry& entry : entries_) {
        listed.insert(entry.Text);
        if (const auto address = AddressOf(entry.Text)) addresses.insert(*address);
    }
    std::erase_if(addressByEntry_,
                  [&](const auto& record) { return !listed.contains(record.first); });
    std::erase_if(infoByAddress_,
                  [&](const auto& record) { return !addresses.contains(record.first); });
}

bool GameListing::Expire(double now) {
    // An entry exactly 120 seconds old stays. remove_if keeps the order of the remaining entries,
    // so the list is still sorted.
    const auto old = std::remove_if(entries_.begin(), entries_.end(), [now](const Entry& entry) {
        return now - entry.Refreshed > kExpirySeconds;
    });
    const bool any = old != entries_.end();
    entries_.erase(old, entries_.end());
    return any;
}

void GameListing::Clear() {
    entries_.clear();
    addressByEntry_.clear();
    infoByAddress_.clear();
}

std::vector<std::string> GameListing::Entries() const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries_) texts.push_back(entry.Text);
    return texts;
}

std::optional<std::string> GameListing::AddressOf(std::string_view entry) const {
    const auto found = addressByEntry_.find(entry);
    if (found == addressByEntry_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> GameListing::GameInfoOf(std::string_view entry) const {
    const auto address = AddressOf(entry);
    if (!address) return std::nullopt;
    const auto found = infoByAddress_.find(*address);
    if (found == infoByAddress_.end()) return std::nullopt;
    return found->second;
}

// A missing digit counts as off. For example "1001 Table" gives "Table", the underscores, Partners
// ON (digit 3), Sandbags ON (digit 0), Passing OFF and Jokers OFF. Information of five characters
// or fewer gives an empty first line.
std::vector<std::string> GameInfoPopupLines(std::string_view information) {
    const auto on = [&](std::size_t digit) {
        return digit < information.size() && information[digit] == '1';
    };
    const auto rule = [](bool set, const char* onText, const char* offText) {
        return ComposeText("Lobby", set ? onText : offText);
    };
    return {std::string(information.size() > 5 ? information.substr(5) : std::string_view()),
            "___________________________",
            rule(on(3), USER_TEXT("Lobby", "Partners: ON"), USER_TEXT("Lobby", "Partners: OFF")),
            rule(on(0), USER_TEXT("Lobby", "Sandbags : ON"), USER_TEXT("Lobby", "Sandbags : OFF")),
            rule(on(1), USER_TEXT("Lobby", "Passing: ON"), USER_TEXT("Lobby", "Passing: OFF")),
            rule(on(2), USER_TEXT("Lobby", "Jokers: ON"), USER_TEXT("Lobby", "Jokers: OFF"))};
}

}  // namespace trumbello
