#include "net/router_mapping.h"

#include <charconv>

#include "net/public_ipv4.h"

namespace trumbello {
namespace {

std::string HandForwarding(std::string_view insideAddress, std::uint16_t port) {
    return "Players outside your network can join only if you forward TCP port " +
           std::to_string(port) + " to " + std::string(insideAddress) + " on your router.";
}

}  // namespace

int LeaseOf(std::string_view stored) {
    int seconds = 0;
    const auto [end, error] =
        std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
    if (error != std::errc{} || end != stored.data() + stored.size() ||
        seconds < kShortestLeaseSeconds || seconds > kLongestLeaseSeconds) {
        return kDefaultLeaseSeconds;
    }
    return seconds;
}

int RenewalSeconds(int leaseSeconds) {
    return leaseSeconds / 2;
}

std::optional<std::string> MappedPublicAddress(const std::optional<RouterMapping>& mapping) {
    if (!mapping || !IsPublicIPv4(mapping->OutsideAddress)) return std::nullopt;
    return mapping->OutsideAddress;
}

std::string ReachabilityNotice(const std::optional<RouterMapping>& mapping, bool asked,
                               std::string_view insideAddress, std::uint16_t port) {
    if (!asked) return HandForwarding(insideAddress, port);
    if (!mapping)
        return "Your router did not open the port. " + HandForwarding(insideAddress, port);
    if (const auto address = MappedPublicAddress(mapping)) {
        return "Players on the internet can join at " + *address + ":" +
               std::to_string(mapping->OutsidePort) + " (the port is open on your router).";
    }
    return "Your router's outside address " + mapping->OutsideAddress +
           " is not public (your provider shares it). Players outside cannot reach this table "
           "over IPv4.";
}

}  // namespace trumbello
