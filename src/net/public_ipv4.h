#pragma once

#include <string_view>

namespace trumbello {

// Whether `text` is an IPv4 address in dotted decimal that others on the
// internet can reach: not in 0/8, 10/8, 100.64/10, 127/8, 169.254/16,
// 172.16/12 or 192.168/16.
bool IsPublicIPv4(std::string_view text);

}  // namespace trumbello
