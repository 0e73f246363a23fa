/*
 * Checks what a host is told about being reachable from outside, and the arithmetic of port leases
 * on the router. The notice and the public address are derived from the same optional mapping, so
 * each case checks both together. The lease tests cover reading a stored text and choosing when to
 * renew.
 */
#include "net/router_mapping.h"

#include "engine/user_text.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

// The inside address and port stay fixed, so cases differ by what lies outside. An outside port of
// 702 shows that the notice quotes the router's port, not the table's 7020.
RouterMapping Mapping(const char* outside, std::uint16_t outsidePort = 7020) {
    return {RouterMapping::Protocol::Upnp, outside, outsidePort, "192.168.1.10", 7020, 3600};
}

// What the host is told, by what the router answered and which outside
// address it has: only a public one is claimed reachable.
TEST(ReachabilityNotice, ClaimsOnlyWhatTheRouterEstablished) {
    const struct {
        std::optional<RouterMapping> mapping;
        // Without a mapping, this separates a router that did not open the port from one that was
        // never asked.
        bool asked;
        const char* notice;
        std::optional<std::string> publicAddress;
    } cases[] = {
        {Mapping("203.0.113.1"), true,
         "Players on the internet can join at 203.0.113.1:7020 (the port is open on your router).",
         "203.0.113.1"},
        {Mapping("203.0.113.1", 702), true,
         "Players on the internet can join at 203.0.113.1:702 (the port is open on your router).",
         "203.0.113.1"},
        {Mapping("100.64.3.7"), true,
         "Your router's outside address 100.64.3.7 is not public (your provider shares it). "
         "Players outside cannot reach this table over IPv4.",
         std::nullopt},
        {Mapping("192.168.0.2"), true,
         "Your router's outside address 192.168.0.2 is not public (your provider shares it). "
         "Players outside cannot reach this table over IPv4.",
         std::nullopt},
        {Mapping("0.0.0.0"), true,
         "Your router's outside address 0.0.0.0 is not public (your provider shares it). "
         "Players outside cannot reach this table over IPv4.",
         std::nullopt},
        {std::nullopt, true,
         "Your router did not open the port. Players outside your network can join only if you "
         "forward TCP port 7020 to 192.168.1.10 on your router.",
         std::nullopt},
        {std::nullopt, false,
         "Players outside your network can join only if you forward TCP port 7020 to "
         "192.168.1.10 on your router.",
         std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishText(ReachabilityNotice(c.mapping, c.asked, "192.168.1.10", 7020)),
                  c.notice);
        EXPECT_EQ(MappedPublicAddress(c.mapping), c.publicAddress) << c.notice;
    }
}

TEST(LeaseOf, TakesTenSecondsToADayInDigitsAndAnHourForAnythingElse) {
    // The whole text must be digits, so "120 s" falls back to 3600 while "120" is taken. Both
    // limits, 10 and 86400, are themselves accepted.
    const struct {
        const char* stored;
        int lease;
    } cases[] = {{"", 3600},    {"10", 10},  {"9", 3600},     {"86400", 86400}, {"86401", 3600},
                 {"-60", 3600}, {"x", 3600}, {"120 s", 3600}, {"120", 120}};
    for (const auto& c : cases) EXPECT_EQ(LeaseOf(c.stored), c.lease) << c.stored;
}

TEST(RenewalSeconds, IsHalfTheLeaseAndNeverForALeaseWithoutEnd) {
    EXPECT_EQ(RenewalSeconds(3600), 1800);
    // Whole seconds, rounded down: 11 / 2 gives 5.
    EXPECT_EQ(RenewalSeconds(11), 5);
    // A lease of 0 has no end, and the result 0 means no renewal.
    EXPECT_EQ(RenewalSeconds(0), 0);
}

}  // namespace
}  // namespace trumbello
