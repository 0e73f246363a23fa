#include "lobby/public_address.h"

#include "net/public_ipv4.h"

namespace trumbello {

std::optional<std::string> AddressInWelcome(std::string_view welcome) {
    const auto at = welcome.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view host = welcome.substr(at + 1);
    if (!IsPublicIPv4(host)) return std::nullopt;
    return std::string(host);
}

}  // namespace trumbello
