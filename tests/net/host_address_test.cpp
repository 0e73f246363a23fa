/*
 * Checks how a typed host address is split into host and port, and how a table's address becomes
 * an invitation link and is read back. InvitationAddress returns text, which then goes through
 * ParseHostAddress like a typed address.
 */
#include "net/host_address.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

constexpr std::uint16_t kTablePort = 702;

// A bare IPv6 address is full of colons, so it is taken whole as the host and gets the default
// port. Brackets are needed to add a port and are not kept in the host.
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

// A port must be plain digits from 1 to 65535. A colon with nothing after it is refused and does
// not fall back to the default.
TEST(ParseHostAddress, RefusesWhatNamesNoHostOrNoPort) {
    for (const char* typed :
         {"", "   ", ":7020", "host:", "host:0", "host:65536", "host:70x", "host:-1", "host:+5",
          "host: 80", "[::1", "[]:7020", "[::1]7020", "[::1]:", "[::1]:99999"}) {
        EXPECT_EQ(ParseHostAddress(typed, kTablePort), std::nullopt) << typed;
    }
}

// The link puts an IPv6 host in brackets, or its last group would run into the port.
TEST(Invitation, ALinkNamesTheTableAndReadsBackAsItsAddress) {
    const struct {
        HostAddress table;
        const char* link;
    } cases[] = {
        {{"203.0.113.1", 7020}, "trumbello://203.0.113.1:7020"},
        {{"2001:db8::5", 702}, "trumbello://[2001:db8::5]:702"},
        {{"example.org", 65535}, "trumbello://example.org:65535"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvitationLink(c.table), c.link);
        const auto address = InvitationAddress(c.link);
        ASSERT_TRUE(address.has_value()) << c.link;
        EXPECT_EQ(ParseHostAddress(*address, kTablePort), c.table) << c.link;
    }
    // The scheme is matched in either case, and a single closing slash is dropped.
    EXPECT_EQ(InvitationAddress("TRUMBELLO://host:7020/"), "host:7020");
    EXPECT_EQ(InvitationAddress("trumbello://host"), "host");
}

// A path, a query or a user name is refused, not cut off.
TEST(Invitation, AnythingButATableAddressIsRefused) {
    for (const char* link :
         {"", "trumbello://", "trumbello:///", "http://host:7020", "host:7020", "trumbello:host",
          "trumbello://host:0", "trumbello://host:7020/path", "trumbello://user@host:7020",
          "trumbello://host:7020?x=1", "trumbello://[::1", "trumbello://ho st"}) {
        EXPECT_EQ(InvitationAddress(link), std::nullopt) << link;
    }
}

}  // namespace
}  // namespace trumbello
