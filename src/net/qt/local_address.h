#pragma once

#include <QString>

#include "net/table_address.h"

namespace trumbello {

// This machine's addresses that a table may be reached at, read from the
// kernel's routing tables (/proc/net/route, /proc/net/ipv6_route) and the
// network interfaces that are up.
LocalAddresses ReadLocalAddresses();

// The IPv4 address others on the local network type to reach this machine:
// that of the interface carrying the default route; without one, the first
// IPv4 address that is neither loopback nor link-local; the loopback address
// when there is none.
QString LocalAddressText();

}  // namespace trumbello
