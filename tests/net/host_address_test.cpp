#include "net/host_address.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

constexpr std::uint16_t kTablePort = 702;

TEST(ParseHostAddress, ReadsEveryFormThePlayerMayType) {
    const struct {
        const char* typed;
        HostAddress expected;
    } cases[] = {
        {"192.168.1.20", {"192.168.1.20", kTablePort}},
        {"192.168.1.20:7020", {"192.168.1.20", 7020}},
        {"  example.org:1  ", {"example.org", 1}},
        {"localhost:65535", {"localhost", 65535}},
        {"[::1]:7020", {"::1", 7020}},
        {"[fe80::1%eth0]", {"fe80::1%eth0", kTablePort}},
        {"::1", {"::1", kTablePort}},
        {"2001:db8::7", {"2001:db8::7", kTablePort}},
        {"127.0.0.1:007020", {"127.0.0.1", 7020}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseHostAddress(c.typed, kTablePort), c.expected) << c.typed;
    }
}

TEST(ParseHostAddress, RefusesWhatNamesNoHostOrNoPort) {
    for (const char* typed :
         {"", "   ", ":7020", "host:", "host:0", "host:65536", "host:70x", "host:-1", "host:+5",
          "host: 80", "[::1", "[]:7020", "[::1]7020", "[::1]:", "[::1]:99999"}) {
        EXPECT_EQ(ParseHostAddress(typed, kTablePort), std::nullopt) << typed;
    }
}

}  // namespace
}  // namespace trumbello
