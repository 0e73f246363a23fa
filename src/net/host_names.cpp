/*
 * Cleans text from clients so that it cannot break the packet format, and picks newcomers' names.
 * CleanField removes offending characters, while CleanChatLine replaces them.
 */
#include "net/host_names.h"

#include <algorithm>

#include "engine/game_state.h"
#include "wire/text_cuts.h"

namespace trumbello {
namespace {

bool IsControl(char c) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could count as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool EndsPacketAt(std::string_view text, std::size_t at) {
    return text.substr(at, 3) == "^96";
}

}  // namespace

std::string CleanField(std::string_view text, std::size_t limit) {
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (c == '~' || IsControl(c)) continue;
        // "^^9696" shrinks to "^" after the first "96" and to nothing after the second.
        clean.push_back(c);
        // Removing "^96" may bring a "^" and a "96" together: remove again.
        while (clean.size() >= 3 && clean.ends_with("^96")) clean.resize(clean.size() - 3);
    }
    // Cut last, so removed characters do not count towards the limit.
    return std::string(FirstCharacters(clean, limit));
}

std::string CleanChatLine(std::string_view text) {
    std::string clean(FirstCharacters(text, kMaxRelayedChatCharacters));
    for (std::size_t at = 0; at < clean.size(); ++at) {
        char& c = clean[at];
        // Only the "^" changes: "a^96b" becomes "a+96b".
        if (c == '~' || (c == '^' && EndsPacketAt(clean, at))) {
            c = '+';
        } else if (IsControl(c)) {
            c = ' ';
        }
    }
    return clean;
}

bool NameInUse(const GameState& state, std::string_view name) {
    const std::string wanted = AsciiUpper(name);
    for (int seat = 1; seat <= kMaxSeats; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        if (IsHuman(info) && AsciiUpper(info.Name) == wanted) return true;
    }
    return false;
}

std::string NewcomerName(const GameState& state, std::string_view asked, int seat) {
    if (!NameInUse(state, asked)) return std::string(asked);
    const std::string number = std::to_string(seat);
    const std::size_t length = CharacterCount(asked);
    const std::size_t room = kMaxNameCharacters - number.size();
    // Drops at least one character: a second "Bob" in seat 5 becomes "Bo5".
    const std::size_t kept = length == 0 ? 0 : std::min(length - 1, room);
    return std::string(FirstCharacters(asked, kept)) + number;
}

}  // namespace trumbello
