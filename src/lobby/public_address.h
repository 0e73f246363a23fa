#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// The address the lobby's server sees this program at, from the last word of
// its welcome ("Welcome ... NICK!USER@HOST"): HOST when it is a public IPv4
// address, else nothing.
std::optional<std::string> AddressInWelcome(std::string_view welcome);

// The same from the server's WHOIS reply about this program: the host of its
// 311 line, or the last word of its 378 line ("is connecting from *@HOST
// IP", the part after an "@" when there is one), when it is a public IPv4
// address.
std::optional<std::string> PublicAddress(std::string_view host);
std::optional<std::string> AddressConnectingFrom(std::string_view text);

}  // namespace trumbello
