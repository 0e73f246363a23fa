#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// The network interface that carries the default IPv4 route, read from the
// text of Linux's /proc/net/route: among the routes that are up with
// destination and mask 0, the one of lowest metric (the first of equals).
// Nothing when there is none or the text cannot be read.
std::optional<std::string> DefaultRouteInterface(std::string_view routeTable);

}  // namespace trumbello
