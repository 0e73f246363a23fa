/*
 * Turns what is known of the router's port mapping into settings values and sentences for the
 * host. LeaseOf reads the stored lease, and RenewalSeconds derives from a lease the time to ask
 * again. MappedPublicAddress decides whether the mapping leads anywhere from the internet, and
 * ReachabilityNotice builds on that to choose one of four texts. Nothing here talks to the router
 * or keeps state.
 */
#include "net/router_mapping.h"

#include <charconv>

#include "engine/user_text.h"
#include "net/public_ipv4.h"

namespace trumbello {
namespace {}  // namespace

int LeaseOf(std::string_view stored) {
    int seconds = 0;
    const auto [end, error] =
        std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
    // The number must fill the whole text: "600s" stops at the "s" and gives the default, as do an
    // empty text, a number too large for int and "5", which is below the shortest lease.
    if (error != std::errc{} || end != stored.data() + stored.size() ||
        seconds < kShortestLeaseSeconds || seconds > kLongestLeaseSeconds) {
        return kDefaultLeaseSeconds;
    }
    return seconds;
}

int RenewalSeconds(int leaseSeconds) {
    // Whole division: 3600 gives 1800, the shortest lease 10 gives 5, and 0 stays 0.
    return leaseSeconds / 2;
}

std::optional<std::string> MappedPublicAddress(const std::optional<RouterMapping>& mapping) {
    if (!mapping || !IsPublicIPv4(mapping->OutsideAddress)) return std::nullopt;
    return mapping->OutsideAddress;
}

std::string ReachabilityNotice(const std::optional<RouterMapping>& mapping, bool asked,
                               std::string_view insideAddress, std::uint16_t port) {
    const std::string number = std::to_string(port);
    if (!asked) {
        return ComposeText("Table",
                           USER_TEXT("Table",
                                     "Players outside your network can join only if you "
                                     "forward TCP port %1 to %2 on your router."),
                           {number, insideAddress});
    }
    if (!mapping) {
        return ComposeText("Table",
                           USER_TEXT("Table",
                                     "Your router did not open the port. Players outside "
                                     "your network can join only if you forward TCP port "
                                     "%1 to %2 on your router."),
                           {number, insideAddress});
    }
    // The order of the tests matters: the mapping exists from here on, so the last text can read
    // its address without a check.
    if (const auto address = MappedPublicAddress(mapping)) {
        return ComposeText("Table",
                           USER_TEXT("Table",
                                     "Players on the internet can join at %1:%2 (the "
                                     "port is open on your router)."),
                           {*address, std::to_string(mapping->OutsidePort)});
    }
    return ComposeText("Table",
                       USER_TEXT("Table",
                                 "Your router's outside address %1 is not public (your "
                                 "provider shares it). Players outside cannot reach this "
                                 "table over IPv4."),
                       {mapping->OutsideAddress});
}

}  // namespace trumbello
