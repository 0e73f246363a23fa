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

// How the Expert weighs a card on its sampled deals: by rollouts to the end
// of the hand, or, once few tricks are left, by solving each deal exactly.
enum class CardSearch { Rollout, Solver };

// "rollout" or "solver", as the self-play tool names them.
constexpr std::string_view SearchName(CardSearch search) {
    return search == CardSearch::Solver ? "solver" : "rollout";
}

constexpr std::optional<CardSearch> SearchNamed(std::string_view name) {
    if (name == "rollout") return CardSearch::Rollout;
    if (name == "solver") return CardSearch::Solver;
    return std::nullopt;
}

using SeatSearches = std::array<CardSearch, 4>;  // seats 1..4

}  // namespace trumbello
