#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace trumbello {

// Which computer player holds a seat: the classic one or the Expert.
enum class ComputerKind { Classic, Expert };

// "classic" or "expert", as the self-play tool and its log name them.
constexpr std::string_view KindName(ComputerKind kind) {
    return kind == ComputerKind::Expert ? "expert" : "classic";
}

constexpr std::optional<ComputerKind> KindNamed(std::string_view name) {
    if (name == "classic") return ComputerKind::Classic;
    if (name == "expert") return ComputerKind::Expert;
    return std::nullopt;
}

using SeatKinds = std::array<ComputerKind, 4>;  // seats 1..4

}  // namespace trumbello
