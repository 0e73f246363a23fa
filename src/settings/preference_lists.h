#pragma once

#include <array>
#include <string_view>

#include "engine/user_text.h"

namespace trumbello {

// A colour by its red, green and blue parts, each 0..255.
struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    bool operator==(const Rgb&) const = default;
};

// A table colour the player may choose, stored by its name.
struct TableColour {
    std::string_view Name;
    Rgb Colour;

    bool operator==(const TableColour&) const = default;
};

// A card back the player may choose, stored by its name; Picture is its number
// in the table's picture list.
struct CardBack {
    std::string_view Name;
    int Picture = 0;
};

// Both lists are in the order the Options dialog shows them. Each entry is
// stored by its English name; the dialog shows it translated.
inline constexpr std::array<TableColour, 9> kTableColours{{
    {USER_TEXT("Options", "Black"), {0, 0, 0}},
    {USER_TEXT("Options", "Blue"), {0, 0, 128}},
    {USER_TEXT("Options", "Charcoal"), {110, 40, 50}},
    {USER_TEXT("Options", "Gray"), {128, 128, 128}},
    {USER_TEXT("Options", "Green"), {0, 128, 0}},
    {USER_TEXT("Options", "Green Grass"), {0, 50, 0}},
    {USER_TEXT("Options", "Lavender"), {150, 0, 190}},
    {USER_TEXT("Options", "Red"), {128, 0, 0}},
    {USER_TEXT("Options", "White"), {255, 255, 255}},
}};

inline constexpr std::array<CardBack, 3> kCardBacks{{
    {USER_TEXT("Options", "Colorful"), 57},
    {"Velmora", 59},
    {"Trumbello", 58},
}};

// What stands for a stored name that is not in its list.
inline constexpr std::string_view kFallbackTableColour = "Black";
inline constexpr std::string_view kFallbackCardBack = "Trumbello";

// The listed colour of that exact name; "Black" for any other name.
const TableColour& TableColourNamed(std::string_view name);

// The listed card back of that exact name; "Trumbello" for any other name.
const CardBack& CardBackNamed(std::string_view name);

}  // namespace trumbello
