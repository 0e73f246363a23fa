#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/game_listing_messages.h"

namespace trumbello {

// The tables a lobby window has heard advertised: the entries of the game
// list with the time of their last refresh, the host address of each entry
// and the game information of each address. Every copy of the program builds
// it from the channel's messages; an entry not refreshed for 120 seconds
// expires. The address and information records stay when their entry goes,
// for as long as there is room. Caps on the number and length of entries and
// records keep a flood of messages from growing it without bound; a full
// table of records makes room by forgetting those of entries no longer listed.
class GameListing {
  public:
    static constexpr double kExpirySeconds = 120;
    static constexpr std::size_t kMostEntries = 200;
    static constexpr std::size_t kMostTextBytes = 400;
    static constexpr std::size_t kMostAddressBytes = 64;

    struct Entry {
        std::string Text;
        double Refreshed = 0;
    };

    // A checked message (`ReadListingMessage`) heard at time `now` (seconds).
    // Returns the entry text when a new entry waiting for players was added,
    // which the chat log announces.
    std::optional<std::string> Apply(const ListingMessageParts& message, double now);
    // Removes the entries last refreshed more than 120 seconds before `now`;
    // returns whether any went.
    bool Expire(double now);
    void Clear();

    // The entries, sorted by text.
    std::vector<std::string> Entries() const;
    std::optional<std::string> AddressOf(std::string_view entry) const;
    std::optional<std::string> GameInfoOf(std::string_view entry) const;

  private:
    std::optional<std::string> NewGame(const ListingMessageParts& message, double now);
    void RemoveGame(const ListingMessageParts& message);
    void ForgetUnlisted();

    std::vector<Entry> entries_;
    std::map<std::string, std::string, std::less<>> addressByEntry_;
    std::map<std::string, std::string, std::less<>> infoByAddress_;
};

// The game-information popup's lines for an entry's information: the text
// after the four rule digits and their space, as received; a line of
// underscores; and the four rules, each "ON" for a digit 1 and "OFF"
// otherwise, composed for the window to translate.
std::vector<std::string> GameInfoPopupLines(std::string_view information);

}  // namespace trumbello
