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

// The same for IPv6, from the text of /proc/net/ipv6_route (no header): the
// up route to ::/0 of lowest metric that does not reject its traffic (the
// kernel keeps an "unreachable" one on the loopback interface).
std::optional<std::string> DefaultIPv6RouteInterface(std::string_view routeTable);

}  // namespace trumbello
