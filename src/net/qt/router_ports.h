#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "net/router_mapping.h"

namespace trumbello {

// Asks the home router to forward a TCP port to this machine, by UPnP IGD
// (miniupnpc) or, when no IGD answers, by NAT-PMP (libnatpmp). Every call
// blocks (UPnP discovery takes about two seconds, a NAT-PMP router that does
// not answer about as long): it belongs on a worker thread. An IGD that calls
// itself "not connected" is used all the same, since miniupnpc says so of any
// outside address it counts as reserved; the caller judges the address.
class RouterPorts {
  public:
    RouterPorts();
    ~RouterPorts();
    RouterPorts(const RouterPorts&) = delete;
    RouterPorts& operator=(const RouterPorts&) = delete;

    // Forwards `port` of the router's outside address to `port` here for
    // `leaseSeconds`; nothing when no router agreed. A mapping made before is
    // removed first.
    std::optional<RouterMapping> Open(std::uint16_t port, int leaseSeconds);
    // Asks for the mapping made by `Open` again, for a new lease; false when
    // the router refused or did not answer (the mapping is then forgotten).
    bool Renew();
    // Removes the mapping made by `Open`, if any.
    void Close();

  private:
    struct Upnp;
    std::optional<RouterMapping> OpenByUpnp(std::uint16_t port, int leaseSeconds);
    std::optional<RouterMapping> OpenByNatPmp(std::uint16_t port, int leaseSeconds);

    std::unique_ptr<Upnp> upnp_;
    std::optional<RouterMapping> mapping_;
};

}  // namespace trumbello
