/*
 * Picks the host out of server replies and passes it on only when IsPublicIPv4 accepts it, so a
 * host name or private address gives nothing.
 */
#include "lobby/public_address.h"

#include "net/public_ipv4.h"

namespace trumbello {

std::optional<std::string> PublicAddress(std::string_view host) {
    if (!IsPublicIPv4(host)) return std::nullopt;
    return std::string(host);
}

std::optional<std::string> AddressInWelcome(std::string_view welcome) {
    const auto at = welcome.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    return PublicAddress(welcome.substr(at + 1));
}

std::optional<std::string> AddressConnectingFrom(std::string_view text) {
    const auto space = text.rfind(' ');
    // Without a space the whole text is the word; a word without "@" is tested as it stands.
    std::string_view word = space == std::string_view::npos ? text : text.substr(space + 1);
    const auto at = word.rfind('@');
    if (at != std::string_view::npos) word.remove_prefix(at + 1);
    return PublicAddress(word);
}

}  // namespace trumbello
