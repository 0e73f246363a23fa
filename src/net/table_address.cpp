/*
 * Chooses the host address under which a table is announced. PickLocalAddresses first reduces the
 * machine's interface list to at most one address of each sort, using the interfaces of the
 * default routes. TableHost then weighs these against the router's and the lobby's view and
 * returns the first that qualifies. Both work only on their arguments, and an empty string means
 * "none" throughout.
 */
#include "net/table_address.h"

#include <algorithm>

#include "net/public_ipv4.h"

namespace trumbello {
namespace {

using Family = InterfaceAddress::Family;

// The first address of `family` on `interface` (any interface when it is
// empty) that `fits`.
template <typename Fits>
std::string FirstOf(const std::vector<InterfaceAddress>& addresses, const std::string& interface,
                    Family family, Fits fits) {
    // The list's order decides among several matches, so the caller's order carries through to the
    // result.
    const auto found = std::find_if(addresses.begin(), addresses.end(), [&](const auto& address) {
        return address.Kind == family && (interface.empty() || address.Interface == interface) &&
               fits(address);
    });
    return found == addresses.end() ? std::string() : found->Text;
}

std::string RouteIPv6(const std::vector<InterfaceAddress>& addresses,
                      const std::string& interface) {
    // A temporary address is taken only if the interface has no stable one, since it would change
    // sooner.
    const std::string stable =
        FirstOf(addresses, interface, Family::IPv6, [](const auto& a) { return !a.Temporary; });
    if (!stable.empty()) return stable;
    return FirstOf(addresses, interface, Family::IPv6, [](const auto&) { return true; });
}

}  // namespace

LocalAddresses PickLocalAddresses(const std::optional<std::string>& ipv4RouteInterface,
                                  const std::optional<std::string>& ipv6RouteInterface,
                                  const std::vector<InterfaceAddress>& addresses) {
    const auto any = [](const auto&) { return true; };
    LocalAddresses local;
    // AnyIPv4 is filled only without a default IPv4 route. If the route's interface has no IPv4
    // address in the list, both IPv4 fields stay empty.
    if (ipv4RouteInterface && !ipv4RouteInterface->empty()) {
        local.RouteIPv4 = FirstOf(addresses, *ipv4RouteInterface, Family::IPv4, any);
    } else {
        // Interfaces with a card behind them come first; the second search accepts a bridge or
        // tunnel rather than nothing.
        local.AnyIPv4 =
            FirstOf(addresses, {}, Family::IPv4, [](const auto& a) { return !a.Virtual; });
        if (local.AnyIPv4.empty()) local.AnyIPv4 = FirstOf(addresses, {}, Family::IPv4, any);
    }
    if (ipv6RouteInterface && !ipv6RouteInterface->empty()) {
        local.RouteIPv6 = RouteIPv6(addresses, *ipv6RouteInterface);
    }
    return local;
}

std::string TableHost(const AddressSources& sources) {
    const LocalAddresses& local = sources.Local;
    if (IsPublicIPv4(sources.Mapped)) return sources.Mapped;
    // A public mapped address has already returned, so any text left here is one that is not
    // public, and the lobby's view is then skipped.
    const bool outsideShared = !sources.Mapped.empty();
    if (!outsideShared && IsPublicIPv4(sources.LobbySeen)) return sources.LobbySeen;
    if (IsPublicIPv4(local.RouteIPv4)) return local.RouteIPv4;
    // At this point the route's IPv4 address is known not to be public, so a global IPv6 address
    // reaches further and goes first.
    if (!local.RouteIPv6.empty()) return local.RouteIPv6;
    if (!local.RouteIPv4.empty()) return local.RouteIPv4;
    if (!local.AnyIPv4.empty()) return local.AnyIPv4;
    return "127.0.0.1";
}

}  // namespace trumbello
