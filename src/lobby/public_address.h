#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// The address the lobby's server sees this program at, from the last word of
// its welcome ("Welcome ... NICK!USER@HOST"): HOST when it is a public IPv4
// address, else nothing.
std::optional<std::string> AddressInWelcome(std::string_view welcome);

}  // namespace trumbello
