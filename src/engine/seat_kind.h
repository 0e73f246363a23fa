#pragma once

#include <optional>
#include <string_view>

namespace trumbello {

// Who holds a seat: nobody, a person, or a computer player.
enum class SeatKind { Free, Human, Computer };

// The kind as "PTYPE" and the saved game write it: "", "Human" or "Computer".
constexpr std::string_view SeatKindText(SeatKind kind) {
    switch (kind) {
        case SeatKind::Human:
            return "Human";
        case SeatKind::Computer:
            return "Computer";
        case SeatKind::Free:
            break;
    }
    return "";
}

// The kind a text names, none for any other text.
constexpr std::optional<SeatKind> SeatKindOf(std::string_view text) {
    for (const SeatKind kind : {SeatKind::Free, SeatKind::Human, SeatKind::Computer})
        if (SeatKindText(kind) == text) return kind;
    return std::nullopt;
}

}  // namespace trumbello
