#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trumbello {

// A forwarding of the table port that the home router agreed to: by UPnP IGD
// or by NAT-PMP, from `OutsidePort` of its outside address to this machine's
// `InsideAddress` and `InsidePort` (the table port), for `LeaseSeconds`
// unless renewed; a lease of 0 is one without an end, which some routers
// insist on.
struct RouterMapping {
    enum class Protocol { Upnp, NatPmp };
    Protocol Via = Protocol::Upnp;
    std::string OutsideAddress;
    std::uint16_t OutsidePort = 0;
    std::string InsideAddress;
    std::uint16_t InsidePort = 0;
    int LeaseSeconds = 0;

    bool operator==(const RouterMapping&) const = default;
};

// The lease asked for when the settings name none: an hour, so that the
// forwarding of a program that crashed lapses by itself.
inline constexpr int kDefaultLeaseSeconds = 3600;
inline constexpr int kShortestLeaseSeconds = 10;
inline constexpr int kLongestLeaseSeconds = 86400;

// The lease stored in the settings ("PortMappingLease", seconds) when it is
// a number from 10 to 86400; the default for anything else.
int LeaseOf(std::string_view stored);

// How long after the router granted `leaseSeconds` the mapping is asked for
// again: half the lease, so that one lost renewal still leaves time for the
// next; 0 (never) for a lease without an end.
int RenewalSeconds(int leaseSeconds);

// The address players on the internet reach the table at through the
// mapping: its outside address when that is public, else nothing.
std::optional<std::string> MappedPublicAddress(const std::optional<RouterMapping>& mapping);

// What the host is told once the router has answered (or did not):
//  - a mapping to a public outside address: players on the internet can join there;
//  - a mapping to a shared or private outside address: they cannot over IPv4;
//  - no mapping: they can only if the player forwards the port by hand to
//    `insideAddress` (the machine's own address);
//  - mapping turned off (`asked` false): only the hand-forwarding sentence.
std::string ReachabilityNotice(const std::optional<RouterMapping>& mapping, bool asked,
                               std::string_view insideAddress, std::uint16_t port);

}  // namespace trumbello
