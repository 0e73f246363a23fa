#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// Where a client connects: a host name or address and a TCP port.
struct HostAddress {
    std::string Host;
    std::uint16_t Port = 0;

    bool operator==(const HostAddress&) const = default;
};

// Reads what the player typed to join a table: "ADDRESS", "ADDRESS:PORT",
// "[IPv6]" or "[IPv6]:PORT", or a bare IPv6 address (two or more colons, no
// port). Blanks around the text are ignored. Without a port the table port
// `defaultPort` is used. A port is 1..65535 in decimal digits; an empty host,
// a bad port or a bracket left open gives nothing.
std::optional<HostAddress> ParseHostAddress(std::string_view text, std::uint16_t defaultPort);

// "HOST:PORT", an IPv6 address in brackets ("[2001:db8::5]:7020"): the form
// `ParseHostAddress` reads back whatever its default port.
std::string HostAddressText(const HostAddress& address);

// An invitation to a table: "trumbello://ADDRESS:PORT", an IPv6 address in
// brackets. `InvitationAddress` gives the "ADDRESS[:PORT]" of such a link (a
// slash may end it, the scheme may be in any case), checked as a typed
// address is; nothing for any other text.
std::string InvitationLink(const HostAddress& table);
std::optional<std::string> InvitationAddress(std::string_view link);

}  // namespace trumbello
