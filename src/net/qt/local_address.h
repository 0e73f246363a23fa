#pragma once

#include <QString>

namespace trumbello {

// The address others type to reach this machine: its first IPv4 address that
// is not loopback, or the loopback address when it has none.
QString LocalAddressText();

}  // namespace trumbello
