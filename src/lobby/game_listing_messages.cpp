/*
 * Writes the text messages that advertise tables, reads them back, and converts the addresses they
 * carry. ListingMessage appends a check value computed over the rest of the message;
 * ReadListingMessage computes it again and refuses the message when the two differ. Both go
 * through ListingTagOf, so a change there makes messages from programs with the old formula
 * unreadable.
 */
#include "lobby/game_listing_messages.h"

#include <array>
#include <charconv>
#include <cmath>

#include "net/host_address.h"

namespace trumbello {
namespace {

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: an empty text or anything left over, as in "0.5x",
    // gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsListingMarker(std::string_view marker) {
    return marker == kNewGameMarker || marker == kGameInfoMarker || marker == kRemoveGameMarker;
}

}  // namespace

std::string ListingTagOf(std::string_view text) {
    long long sum = 0;
    // The cast makes bytes above 127 count as positive on platforms where char is signed, so all
    // copies get the same sum.
    for (const char c : text) sum += static_cast<unsigned char>(c);
    std::array<char, 32> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(),
                      std::cos(static_cast<double>(sum)), std::chars_format::general, 15);
    return std::string(digits.data(), result.ptr);
}

std::string ListingMessage(std::string_view marker, std::string_view address,
                           std::string_view text) {
    std::string body(marker);
    body.append("~").append(address).append("~").append(text);
    return body + "~" + ListingTagOf(body);
}

std::optional<ListingMessageParts> ReadListingMessage(std::string_view message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.remove_suffix(1);
    }
    const auto start = message.find('&');
    if (start == std::string_view::npos) return std::nullopt;
    message.remove_prefix(start);
    const auto first = message.find('~');
    const auto second = first == std::string_view::npos ? first : message.find('~', first + 1);
    const auto third = second == std::string_view::npos ? second : message.find('~', second + 1);
    if (third == std::string_view::npos) return std::nullopt;
    const std::string_view body = message.substr(0, third);
    const auto received = Number(message.substr(third + 1));
    const auto expected = Number(ListingTagOf(body));
    // Compared as numbers, so "0.50" and "0.5" would agree.
    if (!received || !expected || *received != *expected) return std::nullopt;
    ListingMessageParts parts{std::string(message.substr(0, first)),
                              std::string(message.substr(first + 1, second - first - 1)),
                              std::string(message.substr(second + 1, third - second - 1))};
    if (!IsListingMarker(parts.Marker) || parts.Address.empty() || parts.Text.empty()) {
        return std::nullopt;
    }
    return parts;
}

std::string ListedAddress(std::string_view ip, std::uint16_t port) {
    const bool ipv6 = ip.find(':') != std::string_view::npos;
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    std::string address = ipv6 ? "[" + std::string(ip) + "]" : std::string(ip);
    if (port != kListedTablePort) address += ":" + std::to_string(port);
    return address;
}

std::optional<std::string> ListedTableAddress(std::string_view listed) {
    const auto table = ParseHostAddress(listed, kListedTablePort);
    if (!table) return std::nullopt;
    return HostAddressText(*table);
}

}  // namespace trumbello
