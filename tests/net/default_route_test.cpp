/*
 * Checks how the interface of the default route is picked from the text of the Linux routing
 * tables, once for IPv4 and once for IPv6. Route and IPv6Route each build one line in the table's
 * own layout, and the tests join such lines and compare the chosen interface, or nullopt when no
 * line qualifies. The two formats differ in more than their addresses: the IPv4 text has a header
 * line and decimal metrics, the IPv6 text has no header and writes its metrics in hexadecimal.
 */
#include "net/default_route.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trumbello {
namespace {

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Fields are split by tabs. The gateway is the same in every line, so a case can turn only on
// interface, destination, flags, metric and mask.
std::string Route(const char* iface, const char* destination, const char* flags, int metric,
                  const char* mask) {
    return std::string(iface) + "\t" + destination + "\t010200C0\t" + flags + "\t0\t0\t" +
           std::to_string(metric) + "\t" + mask + "\t0\t0\t0\n";
}

TEST(DefaultRouteInterface, IsTheUpRouteToEverywhereOfLowestMetric) {
    // A line counts when destination and mask are both zero and the lowest flag bit, which means
    // up, is set: 0003 has it, 0002 does not. Metric 100 beats 600 although its line comes second,
    // and the bridge's line is passed over despite coming first. Short or unreadable lines are
    // skipped without an error.
    const struct {
        const char* name;
        std::string routes;
        std::optional<std::string> expected;
    } cases[] = {
        {"one default route",
         Route("eth0", "00000000", "0003", 0, "00000000") +
             Route("eth0", "000200C0", "0001", 0, "00FFFFFF"),
         "eth0"},
        {"a bridge's network listed first",
         Route("docker0", "000011AC", "0001", 0, "0000FFFF") +
             Route("wlan0", "00000000", "0003", 600, "00000000"),
         "wlan0"},
        {"the lower metric wins",
         Route("wlan0", "00000000", "0003", 600, "00000000") +
             Route("eth0", "00000000", "0003", 100, "00000000"),
         "eth0"},
        {"a route that is down", Route("tun0", "00000000", "0002", 0, "00000000"), std::nullopt},
        {"no default route", Route("eth0", "000200C0", "0001", 0, "00FFFFFF"), std::nullopt},
        {"a line cut short", "eth0\t00000000\t010200C0\t0003\n", std::nullopt},
        {"fields that are not numbers", Route("eth0", "zz", "0003", 0, "00000000"), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultRouteInterface(kHeader + c.routes), c.expected) << c.name;
    }
    // Empty text and a header with no routes both give nullopt, so the header is never taken for a
    // route.
    EXPECT_EQ(DefaultRouteInterface(""), std::nullopt);
    EXPECT_EQ(DefaultRouteInterface(kHeader), std::nullopt);
}

// Destination, length, source, length, next hop, metric, counts, flags, interface.
std::string IPv6Route(const char* destination, const char* length, const char* metric,
                      const char* flags, const char* iface) {
    // The length is the prefix length in hexadecimal: "00" covers everywhere, "40" is a network of
    // 64 bits.
    return std::string(destination) + " " + length +
           " 00000000000000000000000000000000 00 fe800000000000000000000000000001 " + metric +
           " 00000001 00000000 " + flags + "     " + iface + "\n";
}

constexpr const char* kEverywhere = "00000000000000000000000000000000";

TEST(DefaultIPv6RouteInterface, IsTheUpRouteToEverywhereThatRejectsNothing) {
    // This line does lead everywhere, but its flags lack the up bit and carry the reject bit, so
    // it must not count even when it stands alone.
    const std::string unreachable = IPv6Route(kEverywhere, "00", "ffffffff", "00200200", "lo");
    // The hexadecimal case needs letters in the metric: 000000ff is 255 and wins over 00000400,
    // which is 1024.
    const struct {
        const char* name;
        std::string routes;
        std::optional<std::string> expected;
    } cases[] = {
        {"the kernel's unreachable route alone", unreachable, std::nullopt},
        {"a gateway beside it",
         IPv6Route("20010db8000000000000000000000000", "40", "00000100", "00000001", "wg0") +
             IPv6Route(kEverywhere, "00", "00000400", "00000003", "eth0") + unreachable,
         "eth0"},
        {"the lower metric wins (hexadecimal)",
         IPv6Route(kEverywhere, "00", "00000400", "00000003", "eth0") +
             IPv6Route(kEverywhere, "00", "000000ff", "00000003", "wlan0"),
         "wlan0"},
        {"a route that is down", IPv6Route(kEverywhere, "00", "00000400", "00000002", "eth0"),
         std::nullopt},
        {"a line cut short", std::string(kEverywhere) + " 00 x\n", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultIPv6RouteInterface(c.routes), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace trumbello
