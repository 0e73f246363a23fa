/*
 * Draws a random unused name by trying again whenever the drawn one is taken.
 */
#include "engine/computer_names.h"

#include <string_view>

#include "engine/random.h"

namespace trumbello {
namespace {

constexpr std::array<std::string_view, 12> kNames{"Number5", "C3P0",    "Mr. Bits", "Dipswitch",
                                                  "64Megs",  "Bitwise", "Sprocket", "PCbytes",
                                                  "Relay42", "R2D2",    "CrazyNil", "OverTrik"};

}  // namespace

std::string ComputerNames::Draw(Random& random) {
    int tries = 0;
    std::size_t n = 0;
    while (true) {
        // Thirteen taken draws in a row free the whole set, so the loop can end once all names are
        // out.
        if (tries > 12) {
            FreeAll();
            tries = 0;
        }
        // A Uniform of 0.5 gives 7, then index 6, "Sprocket".
        n = static_cast<std::size_t>(1.0f + 12.0f * random.Uniform()) - 1;
        if (n >= kNames.size()) n = kNames.size() - 1;
        if (!used_[n]) break;
        ++tries;
    }
    used_[n] = true;
    return std::string(kNames[n]);
}

}  // namespace trumbello
