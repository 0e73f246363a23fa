#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trumbello {

// One address of one of this machine's network interfaces, as the system
// writes it. Only addresses others might reach are listed: IPv4 addresses
// that are neither loopback nor link-local, and global unicast IPv6
// addresses (2000::/3) that are not deprecated; a temporary (privacy) IPv6
// address is marked so.
struct InterfaceAddress {
    enum class Family { IPv4, IPv6 };

    std::string Interface;
    std::string Text;
    Family Kind = Family::IPv4;
    bool Temporary = false;
    // The interface has no network card behind it: a bridge, a VPN's tunnel,
    // a container's virtual pair.
    bool Virtual = false;
};

// This machine's own addresses that a table may be reached at, each empty
// when there is none:
// - RouteIPv4: the first IPv4 address of the interface that carries the
//   default IPv4 route (so not a container's or a VPN's bridge);
// - RouteIPv6: a global IPv6 address of the interface that carries the
//   default IPv6 route, a stable one before a temporary one;
// - AnyIPv4: without a default IPv4 route (a network without a gateway), the
//   first IPv4 address of an interface with a network card behind it, else
//   the first of any interface.
struct LocalAddresses {
    std::string RouteIPv4;
    std::string RouteIPv6;
    std::string AnyIPv4;

    bool operator==(const LocalAddresses&) const = default;
};

LocalAddresses PickLocalAddresses(const std::optional<std::string>& ipv4RouteInterface,
                                  const std::optional<std::string>& ipv6RouteInterface,
                                  const std::vector<InterfaceAddress>& addresses);

// What is known of the address others reach this program's table at, one
// field per source, each empty while the source knows nothing:
// - Mapped: the router's outside address, from a port mapping that succeeded;
// - LobbySeen: the address the lobby's IRC server sees this program at;
// - Local: this machine's own addresses.
struct AddressSources {
    std::string Mapped;
    std::string LobbySeen;
    LocalAddresses Local;

    bool operator==(const AddressSources&) const = default;
};

// The host part of the table's address, by the first rule that gives one:
// 1. the mapped outside address, when it is a public IPv4 address;
// 2. the lobby's view, when it is a public IPv4 address and the router's
//    outside address (when known) is public too (an outside address that is
//    not public means the provider shares it, and the lobby then sees the
//    provider's address, which leads to no table);
// 3. the default route's IPv4 address, when it is public;
// 4. the default route's global IPv6 address (no public IPv4 address);
// 5. the default route's IPv4 address (reachable on the local network only);
// 6. any IPv4 address when there is no default route;
// 7. the loopback address "127.0.0.1".
std::string TableHost(const AddressSources& sources);

}  // namespace trumbello
