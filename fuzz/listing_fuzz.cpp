// The game listing heard in the lobby's channel: the three listing messages
// (new game, game information, removal) from the room's members and from
// strangers, with the right check value or any text, and the own table's
// advertising and withdrawal, with time passing and old entries expiring.
// Each step is one byte that picks what happens, then its chunks. The
// listing stays within its caps and sorted, and a table heard for the first
// time can be joined (its address is known).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "lobby/game_listing.h"
#include "lobby/game_listing_messages.h"
#include "lobby/lobby_protocol.h"
#include "lobby_output_check.h"

namespace {

using namespace trumbello;

// Three members of the room and one who is not in it.
constexpr std::array<std::string_view, 4> kSenders = {"ann", "cy", "@dee", "mallory"};
constexpr std::array<std::string_view, 3> kMarkers = {kNewGameMarker, kGameInfoMarker,
                                                      kRemoveGameMarker};

std::string ChannelLine(std::string_view sender, std::string_view text) {
    std::string nick(sender);
    if (nick.starts_with('@')) nick.erase(0, 1);
    return ":" + nick + "!~" + nick + "@10.0.0.7 PRIVMSG #trumbello : " + std::string(text);
}

void CheckListing(const GameListing& games) {
    const std::vector<std::string> entries = games.Entries();
    if (entries.size() > GameListing::kMostEntries) std::abort();
    if (!std::is_sorted(entries.begin(), entries.end())) std::abort();
    for (const std::string& entry : entries) {
        if (entry.empty() || entry.size() > GameListing::kMostTextBytes) std::abort();
        if (const auto info = games.GameInfoOf(entry)) GameInfoPopupLines(*info);
    }
}

// A new-game message from a member that added an entry must leave it joinable.
void CheckNewEntry(const GameListing& games, std::size_t before, std::string_view text) {
    const std::vector<std::string> entries = games.Entries();
    if (entries.size() <= before) return;
    if (std::find(entries.begin(), entries.end(), text) == entries.end()) return;
    if (!games.AddressOf(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    fuzzing::CheckedLobbyOutput out;
    fuzzing::SetClock clock;
    LobbyProtocol protocol(out, clock, LobbySettings{});
    protocol.Begin("bob", false);
    protocol.HandleLine(":irc.local 353 bob = #trumbello :bob ann cy @dee\r");
    while (!input.Empty()) {
        const int step = input.Choice(8);
        const std::size_t before = protocol.Games().Entries().size();
        if (step < 3) {
            const std::string_view sender = kSenders[static_cast<std::size_t>(input.Choice(4))];
            const std::string address(input.Chunk());
            const std::string text(input.Chunk());
            protocol.HandleLine(ChannelLine(
                sender, ListingMessage(kMarkers[static_cast<std::size_t>(step)], address, text)));
            if (step == 0) CheckNewEntry(protocol.Games(), before, text);
        } else if (step == 3) {
            protocol.HandleLine(ChannelLine(kSenders[0], input.Chunk()));
        } else if (step == 4) {
            clock.now += input.Choice(256);
            protocol.ExpireGames();
        } else if (step == 5) {
            const std::string address(input.Chunk());
            const std::string entry(input.Chunk());
            protocol.AdvertiseTable(address, entry, input.Chunk());
        } else if (step == 6) {
            protocol.WithdrawTable();
        } else {
            protocol.HandleLine(input.Chunk());
        }
        CheckListing(protocol.Games());
    }
    return 0;
}
