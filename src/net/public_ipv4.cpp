/*
 * Decides whether a text is an IPv4 address outside the listed non-public networks. ParseIPv4
 * turns the text into one 32-bit number, first part highest, and IsPublicIPv4 compares that with
 * each network; text that doesn't parse counts as not public.
 */
#include "net/public_ipv4.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace trumbello {
namespace {

// A network, as its first address and its prefix length.
struct Network {
    std::uint32_t first;
    int bits;
};

constexpr std::uint32_t Address(std::uint32_t a, std::uint32_t b) {
    return (a << 24U) | (b << 16U);
}

// Each first address must have zeros beyond its prefix, or Within could never match it.
constexpr std::array<Network, 7> kNotPublic{{
    {Address(0, 0), 8},
    {Address(10, 0), 8},
    {Address(100, 64), 10},
    {Address(127, 0), 8},
    {Address(169, 254), 16},
    {Address(172, 16), 12},
    {Address(192, 168), 16},
}};

// Four decimal numbers 0..255 joined by dots, nothing else.
std::optional<std::uint32_t> ParseIPv4(std::string_view text) {
    std::uint32_t address = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (!text.starts_with('.')) return std::nullopt;
            text.remove_prefix(1);
        }
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const auto digits = static_cast<std::size_t>(end - text.data());
        // A sign, a blank or an empty part yields no digits and fails here. Leading zeros stay
        // decimal, so "010" is 10, but "0010" is too long.
        if (error != std::errc{} || digits == 0 || digits > 3 || value > 255) return std::nullopt;
        address = (address << 8U) | value;
        text.remove_prefix(digits);
    }
    if (!text.empty()) return std::nullopt;
    return address;
}

bool Within(std::uint32_t address, const Network& network) {
    const std::uint32_t mask = ~std::uint32_t{0} << static_cast<unsigned>(32 - network.bits);
    return (address & mask) == network.first;
}

}  // namespace

bool IsPublicIPv4(std::string_view text) {
    const auto address = ParseIPv4(text);
    if (!address) return false;
    for (const Network& network : kNotPublic) {
        if (Within(*address, network)) return false;
    }
    return true;
}

}  // namespace trumbello
