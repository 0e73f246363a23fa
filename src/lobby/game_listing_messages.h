#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// The three messages that advertise tables in the lobby's channel. Each is
// marker "~" host address "~" text "~" check value; the check value is
// `ListingTagOf` of everything before the last "~".
inline constexpr std::string_view kNewGameMarker = "&!NEWGAME!&";
inline constexpr std::string_view kGameInfoMarker = "&!GAMEINFO!&";
inline constexpr std::string_view kRemoveGameMarker = "&!REMOVEGAME!&";
inline constexpr std::string_view kBroadcastMarker = "&!MESSAGE!&";

// The port a table is joined on when its listed address names none.
inline constexpr std::uint16_t kListedTablePort = 702;

// The check value of a listing message: the cosine of the sum of the text's
// byte values, as decimal text with up to 15 significant digits.
std::string ListingTagOf(std::string_view text);

// marker~address~text~tag.
std::string ListingMessage(std::string_view marker, std::string_view address,
                           std::string_view text);

// A received listing message, read and checked.
struct ListingMessageParts {
    std::string Marker;
    std::string Address;
    std::string Text;
};

// Reads a message as it arrives in the channel (a leading space and a closing
// CR LF are allowed). Nothing when a field is missing, the marker is not one
// of the three or the check value, read as a number, differs from the one of
// the text.
std::optional<ListingMessageParts> ReadListingMessage(std::string_view message);

// The address a listing gives for a table on `ip`: the bare address on the
// usual table port, "ip:port" on any other; an IPv6 address in brackets
// ("[2001:db8::5]:7020").
std::string ListedAddress(std::string_view ip, std::uint16_t port);

// The address a listed table is joined at, its port written out: the one the
// listing names, or 702 when it names none ("10.0.0.5" is joined at
// "10.0.0.5:702"), whatever the joiner's own table port. Nothing for an
// address that cannot be read.
std::optional<std::string> ListedTableAddress(std::string_view listed);

}  // namespace trumbello
