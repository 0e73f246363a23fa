/*
 * Checks the two steps that find the address a host gives to others. PickLocalAddresses reduces
 * the machine's interface list to a few candidates, and TableHost chooses between those, the
 * router's mapping and the lobby's view. Both run over tables of cases, and a mismatch prints the
 * name of its case.
 */
#include "net/table_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace trumbello {
namespace {

using Family = InterfaceAddress::Family;

// The address others are told, by source: the router's mapping, the lobby
// server's view, this machine's own addresses.
TEST(TableHost, ThePublicAddressOfTheSurestSourceComesFirst) {
    // The three fields are the default route's IPv4 address, its IPv6 address, and an IPv4 address
    // of some interface for when there is no IPv4 route; empty text means there is none.
    const LocalAddresses home{"192.168.1.10", "", ""};
    const LocalAddresses homeWithIPv6{"192.168.1.10", "2001:db8::5", ""};
    const struct {
        const char* name;
        AddressSources sources;
        std::string expected;
    } cases[] = {
        {"the mapping first", {"203.0.113.1", "198.51.100.7", home}, "203.0.113.1"},
        {"the lobby's view without a mapping", {"", "198.51.100.7", homeWithIPv6}, "198.51.100.7"},
        {"the lobby sees a local address", {"", "192.168.1.10", home}, "192.168.1.10"},
        {"a provider's shared outside address passes over the lobby's view to IPv6",
         {"100.64.3.7", "198.51.100.7", homeWithIPv6},
         "2001:db8::5"},
        {"a shared outside address without IPv6 leaves the local network",
         {"100.64.3.7", "198.51.100.7", home},
         "192.168.1.10"},
        {"a machine on the internet itself",
         {"", "", {"198.51.100.20", "2001:db8::5", ""}},
         "198.51.100.20"},
        {"IPv6 when no IPv4 address is public", {"", "", homeWithIPv6}, "2001:db8::5"},
        {"IPv6 alone", {"", "", {"", "2001:db8::5", ""}}, "2001:db8::5"},
        {"the local network alone", {"", "", home}, "192.168.1.10"},
        {"no default route", {"", "", {"", "", "10.1.2.3"}}, "10.1.2.3"},
        {"nothing at all", {"", "", {}}, "127.0.0.1"},
        {"text that is no address", {"router", "host.example.net", home}, "192.168.1.10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableHost(c.sources), c.expected) << c.name;
    }
}

TEST(PickLocalAddresses, TakesTheDefaultRoutesInterfacesAndNoBridgeListedFirst) {
    // The first flag marks a temporary address, the second a virtual interface. The IPv6 route on
    // wlan0 therefore yields 2001:db8::5 although the temporary 2001:db8::99 stands earlier in the
    // list.
    const std::vector<InterfaceAddress> addresses = {
        {"docker0", "172.17.0.1", Family::IPv4, false, true},
        {"tun0", "2001:db8:ffff::2", Family::IPv6, false},
        {"wlan0", "2001:db8::99", Family::IPv6, true},
        {"wlan0", "192.168.1.10", Family::IPv4, false},
        {"eth1", "10.9.0.2", Family::IPv4, false},
        {"wlan0", "2001:db8::5", Family::IPv6, false},
    };
    const struct {
        const char* name;
        std::optional<std::string> route4, route6;
        LocalAddresses expected;
    } cases[] = {
        {"both routes on the wireless card", "wlan0", "wlan0", {"192.168.1.10", "2001:db8::5", ""}},
        {"no IPv6 route", "wlan0", std::nullopt, {"192.168.1.10", "", ""}},
        {"no IPv4 route: a network card's address, not the bridge's listed first",
         std::nullopt,
         "wlan0",
         {"", "2001:db8::5", "192.168.1.10"}},
        {"a route on an interface without addresses", "eth2", "eth2", {"", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PickLocalAddresses(c.route4, c.route6, addresses), c.expected) << c.name;
    }
    // Temporary addresses and virtual interfaces are only ranked lower, not excluded, so they are
    // still taken when nothing better is listed.
    const std::vector<InterfaceAddress> temporaryOnly = {
        {"wlan0", "2001:db8::99", Family::IPv6, true}};
    EXPECT_EQ(PickLocalAddresses("wlan0", "wlan0", temporaryOnly).RouteIPv6, "2001:db8::99");
    const std::vector<InterfaceAddress> virtualOnly = {
        {"br-a", "172.17.0.1", Family::IPv4, false, true},
        {"wg0", "10.8.0.2", Family::IPv4, false, true}};
    EXPECT_EQ(PickLocalAddresses(std::nullopt, std::nullopt, virtualOnly).AnyIPv4, "172.17.0.1");
}

}  // namespace
}  // namespace trumbello
