#pragma once

#include <QString>

namespace trumbello {

// The address others type to reach this machine: the IPv4 address of the
// interface that carries the default route (so not a container's or a VPN's
// bridge); without one, the first IPv4 address that is neither loopback nor
// link-local; the loopback address when there is none.
QString LocalAddressText();

}  // namespace trumbello
