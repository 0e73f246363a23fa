#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trumbello::sim_test {

// Reads the flat JSON objects of the game log: a text value, or every whole
// number of a value (arrays of arrays flattened, in order).
std::string TextOf(std::string_view line, std::string_view key);
std::vector<int> NumbersOf(std::string_view line, std::string_view key);
std::vector<std::string> TextsOf(std::string_view line, std::string_view key);

}  // namespace trumbello::sim_test
