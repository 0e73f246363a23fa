/*
 * Converts between typed addresses, invitation links and a host with its port. Parsing trims the
 * text, then chooses by brackets and the number of colons how to split it; each form ends in one
 * check that there is a host and a valid port. A link is stripped of its scheme and goes through
 * the same parser.
 */
#include "net/host_address.h"

#include <algorithm>
#include <charconv>

namespace trumbello {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<std::uint16_t> ReadPort(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too long for the type fails here; "70000" is read and fails the range below.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<HostAddress> Made(std::string_view host, std::optional<std::uint16_t> port) {
    if (host.empty() || !port) return std::nullopt;
    return HostAddress{std::string(host), *port};
}

// "[IPv6]" or "[IPv6]:PORT".
std::optional<HostAddress> Bracketed(std::string_view text, std::uint16_t defaultPort) {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // In "[::1]:7020" the bracket closes at 4, so the host is the 3 characters from 1 and the rest
    // is ":7020".
    const std::string_view host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (rest.empty()) return Made(host, defaultPort);
    if (rest.front() != ':') return std::nullopt;
    return Made(host, ReadPort(rest.substr(1)));
}

constexpr std::string_view kScheme = "trumbello://";

bool StartsWithScheme(std::string_view text) {
    // The comparison below reads as many characters as the scheme has, so shorter text must leave
    // first.
    if (text.size() < kScheme.size()) return false;
    return std::equal(kScheme.begin(), kScheme.end(), text.begin(), [](char wanted, char c) {
        return wanted == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    });
}

}  // namespace

std::string HostAddressText(const HostAddress& address) {
    // Only an IPv6 address has a colon in it; without brackets its port would read as part of the
    // address.
    const bool v6 = address.Host.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + address.Host + "]" : address.Host;
    return host + ":" + std::to_string(address.Port);
}

std::string InvitationLink(const HostAddress& table) {
    return std::string(kScheme) + HostAddressText(table);
}

std::optional<std::string> InvitationAddress(std::string_view link) {
    if (!StartsWithScheme(link)) return std::nullopt;
    std::string_view address = link.substr(kScheme.size());
    if (address.ends_with('/')) address.remove_suffix(1);
    // Blanks are refused here because the parser would trim them. A second slash at the end is
    // refused too.
    if (address.find_first_of(" \t/?#@") != std::string_view::npos) return std::nullopt;
    // Only the check matters: the port 1 lets a link without a port pass and is not returned.
    if (!ParseHostAddress(address, 1)) return std::nullopt;
    return std::string(address);
}

std::optional<HostAddress> ParseHostAddress(std::string_view text, std::uint16_t defaultPort) {
    text = Trimmed(text);
    if (text.starts_with('[')) return Bracketed(text, defaultPort);
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return Made(text, defaultPort);
    // With two or more colons nothing marks a port, so "2001:db8::5:7020" is all host.
    if (text.find(':', colon + 1) != std::string_view::npos) return Made(text, defaultPort);
    // A colon with nothing after it is a bad port; the default does not step in.
    return Made(text.substr(0, colon), ReadPort(text.substr(colon + 1)));
}

}  // namespace trumbello
