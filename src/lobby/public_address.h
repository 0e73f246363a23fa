#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// Whether `text` is an IPv4 address in dotted decimal that others on the
// internet can reach: not in 0/8, 10/8, 100.64/10, 127/8, 169.254/16,
// 172.16/12 or 192.168/16.
bool IsPublicIPv4(std::string_view text);

// The address the lobby's server sees this program at, from the last word of
// its welcome ("Welcome ... NICK!USER@HOST"): HOST when it is a public IPv4
// address, else nothing.
std::optional<std::string> AddressInWelcome(std::string_view welcome);

}  // namespace trumbello
